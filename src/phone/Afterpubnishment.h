#pragma once
// The coding app's figures screen of a published project: its points, the last day's downloads
// and income and the totals, and maintenance: action points, the long-action cover and
// tiredness for a chance of raising the points by a tenth.
#include <cstddef>
#include <optional>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"

namespace engine {
class GameObject;
namespace ui {
class Text;
}
}  // namespace engine

namespace game {

class Afterpubnishment : public engine::Component {
 public:
  static constexpr const char* kCover = "维护中";
  static constexpr const char* kSuccessLine =
      "似乎找到了一些可以改进的地方，代码的运行效率更高了。；真是不容易。";
  static constexpr const char* kSuccessEvent = "你维护代码获得了一些成效，软件总分提高了。";
  static constexpr const char* kFailureLine =
      "明明感觉有很大的提升空间，却没找到地方下手。。。；好郁闷。";
  static constexpr const char* kFailureEvent = "你维护代码没有获得成效。";

  std::optional<size_t> project;  // its index in the hub's list
  engine::Handle<engine::ui::Text> TotalPoint, LastDayDownload, LastDayIncome, TotalDownload,
      TotalIncome;
  int DebugActionPoint = 0;
  int DebugHapinessLose = 0;
  int DebughealthLose = 0;
  // A draw from 0 to 1 above it succeeds.
  float DebugSuccessRate = 0.5f;
  engine::Handle<engine::GameObject> Cover;

  void SetThis(size_t index);
  void MaintainProject();
};

// The screen (hidden) under `parent`.
engine::GameObject* buildAfterpubnishment(engine::GameObject* parent, engine::Vec2 pos,
                                          engine::Vec2 size);

}  // namespace game
