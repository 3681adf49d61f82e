# Two entry points for a fresh machine: `make run` and `make test`.
BUILD ?= build
JOBS ?= $(shell nproc)

FUZZ_SECONDS ?= 60

.PHONY: deps build run test bench sanitize fuzz clean

deps:
	@bash tools/install-deps.sh

build: deps
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/campus

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

bench: build
	@for b in $(BUILD)/bench_*; do echo "== $$b"; $$b --benchmark_min_time=0.2; done

sanitize: deps
	@cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCAMPUS_SANITIZE=ON -DCAMPUS_BENCH=OFF >/dev/null
	@cmake --build build-asan -j $(JOBS)
	cd build-asan && LSAN_OPTIONS=suppressions=$(CURDIR)/tools/lsan.supp ctest --output-on-failure -j $(JOBS)

# The readers of save files, settings and scene numbers under libFuzzer (clang only). New inputs
# go to build-fuzz/corpus; an input that crashes is kept in fuzz/crashes/, which `make test`
# replays with the seeds of fuzz/corpus/.
fuzz:
	@bash tools/install-deps.sh --fuzz
	@cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER=clang++-14 \
		-DCAMPUS_FUZZ=ON -DCAMPUS_TESTS=OFF -DCAMPUS_BENCH=OFF >/dev/null
	@cmake --build build-fuzz -j $(JOBS) --target campus_fuzz
	@mkdir -p build-fuzz/corpus fuzz/crashes
	./build-fuzz/campus_fuzz -max_total_time=$(FUZZ_SECONDS) -rss_limit_mb=512 -timeout=5 \
		-artifact_prefix=fuzz/crashes/ build-fuzz/corpus fuzz/corpus

clean:
	rm -rf $(BUILD) build-asan build-fuzz
