#!/usr/bin/env python3
"""The coroutine rules of src/engine/Sequence.h, over every source of the game that holds a
coroutine: no capturing lambda is a coroutine, and no coroutine takes a reference parameter.

With a clang-tidy that knows cppcoreguidelines-avoid-capturing-lambda-coroutines and
cppcoreguidelines-avoid-reference-coroutine-parameters, it runs them as .clang-tidy names them.
Debian's clang-tidy 14 knows neither, so it then runs the same two checks as AST matchers in
clang-query (clang-tools), which the same Debian release ships.

Usage: check-coroutines.py BUILD_DIR   (the build folder with compile_commands.json)
Exits 1 and names each place when a rule is broken, 2 when the check cannot run.
"""
import concurrent.futures
import json
import os
import re
import shutil
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
FOLDERS = ("src", "tests", "bench")
CHECKS = ("cppcoreguidelines-avoid-capturing-lambda-coroutines",
          "cppcoreguidelines-avoid-reference-coroutine-parameters")
# A statement of a coroutine body, in the callable it belongs to.
CO_STMT = "stmt(anyOf(coreturnStmt(), coawaitExpr(), coyieldExpr()), forCallable({}))"
MATCHERS = {
    "a capturing lambda is a coroutine":
        CO_STMT.format("cxxMethodDecl(ofClass(cxxRecordDecl(isLambda(), "
                       "hasParent(lambdaExpr(hasAnyCapture(lambdaCapture()))))))"),
    "a coroutine takes a reference parameter":
        CO_STMT.format("functionDecl(hasAnyParameter(hasType(referenceType())))"),
}
CO_TOKEN = re.compile(r"\bco_(await|return|yield)\b")
COMMENT = re.compile(r"//[^\n]*|/\*.*?\*/", re.S)
JOBS = int(os.environ.get("JOBS", "5"))


def holds_coroutine(path):
    with open(path, encoding="utf-8", errors="replace") as f:
        return CO_TOKEN.search(COMMENT.sub("", f.read())) is not None


def sources_with_coroutines(build):
    """The translation units and the headers of the game whose code (not comments) uses co_."""
    with open(os.path.join(build, "compile_commands.json")) as f:
        units = sorted({os.path.realpath(e["file"]) for e in json.load(f)})
    units = [u for u in units if holds_coroutine(u)]
    headers = []
    for folder in FOLDERS:
        for dirpath, _, names in os.walk(os.path.join(ROOT, folder)):
            headers += [os.path.join(dirpath, n) for n in names
                        if n.endswith(".h") and holds_coroutine(os.path.join(dirpath, n))]
    return units, sorted(headers)


def ours(path):
    path = os.path.realpath(path)
    return any(path.startswith(os.path.join(ROOT, d) + os.sep) for d in FOLDERS)


def run(cmd):
    return subprocess.run(cmd, capture_output=True, text=True)


def clang_tidy_knows_the_checks(tidy):
    listed = run([tidy, "--list-checks", "--checks=-*," + ",".join(CHECKS)]).stdout
    return all(c in listed for c in CHECKS)


def header_flags():
    flags = ["-x", "c++", "-std=c++20", "-I" + os.path.join(ROOT, "src"),
             "-I" + os.path.join(ROOT, "tests"), "-Wno-pragma-once-outside-header"]
    cflags = run(["pkg-config", "--cflags", "sdl2", "SDL2_ttf", "SDL2_mixer", "fontconfig"])
    return flags + cflags.stdout.split()


def query(clang_query, build, path, is_header):
    cmd = [clang_query, "-c", "set output diag"]
    for matcher in MATCHERS.values():
        cmd += ["-c", "match " + matcher]
    cmd += [path] + (["--"] + header_flags() if is_header else ["-p", build])
    return path, run(cmd)


def main():
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    build = os.path.abspath(sys.argv[1])
    units, headers = sources_with_coroutines(build)
    tidy = shutil.which("clang-tidy")
    if tidy and clang_tidy_knows_the_checks(tidy):
        result = run([tidy, "-p", build, "--quiet"] + units)
        print(result.stdout, end="")
        return 0 if result.returncode == 0 else 1
    clang_query = shutil.which("clang-query") or shutil.which("clang-query-14")
    if not clang_query:
        print("check-coroutines: neither a clang-tidy with the coroutine checks nor clang-query "
              "is installed (Debian: clang-tidy, clang-tools)")
        return 2
    broken = set()
    failed = []
    jobs = [(u, False) for u in units] + [(h, True) for h in headers]
    with concurrent.futures.ThreadPoolExecutor(JOBS) as pool:
        for path, result in pool.map(lambda j: query(clang_query, build, *j), jobs):
            output = result.stdout + result.stderr
            if result.returncode != 0 or re.search(r"\berror:", output):
                failed.append(path + "\n" + output)
                continue
            # The matchers' reports come in their order, each closed by "N match(es).", and
            # each match notes its place as "file:line:col: note: "root" binds here".
            reports = re.split(r"^\d+ match(?:es)?\.$", result.stdout, flags=re.M)
            for rule, report in zip(MATCHERS, reports):
                for m in re.finditer(r"^(.+?):(\d+):\d+: note: \"root\" binds here", report,
                                     re.M):
                    if ours(m.group(1)):
                        broken.add((os.path.relpath(os.path.realpath(m.group(1)), ROOT),
                                    int(m.group(2)), rule))
    for f in failed:
        print("check-coroutines: could not parse " + f)
    for file, line, rule in sorted(broken):
        print(f"{file}:{line}: {rule} (see the rules at the top of src/engine/Sequence.h)")
    print(f"check-coroutines: {len(units)} units and {len(headers)} headers with coroutines "
          f"({', '.join(os.path.relpath(h, ROOT) for h in headers)}) "
          f"checked by clang-query (this clang-tidy does not know {', '.join(CHECKS)})")
    if failed:
        return 2
    return 1 if broken else 0


if __name__ == "__main__":
    sys.exit(main())
