#include "engine/Tween.h"

#include "engine/Time.h"

namespace engine {

Sequence Tween(float seconds, std::function<void(float)> apply) {
  if (!apply) co_return;
  if (!(seconds > 0)) {
    apply(1.0f);
    co_return;
  }
  const double start = Time::time();
  apply(0.0f);
  for (;;) {
    co_await Wait::frame();
    const double passed = Time::time() - start;
    // The same tolerance as a wait of seconds, so sums of fixed steps meet round lengths.
    if (passed + 1e-7 >= seconds) break;
    apply(static_cast<float>(passed / seconds));
  }
  apply(1.0f);
}

}  // namespace engine
