#pragma once
// The phone's streaming app: a variety show and a drama, one of the two a day. Each costs its
// action points and runs under its long-action cover; one time in five the protagonist also
// learns something from it, told with an event pop-up, otherwise a line of three is said with
// the gains. The day's marker "看剧了" is shared, so watching either uses both up.
#include "engine/Component.h"

namespace engine {
class GameObject;
}

namespace game {

class TencentVideo : public engine::Component {
 public:
  // The name of the app's window (the app slot holds it under PhonePanel::kTencentVideo).
  static constexpr const char* kTemplateName = "TencentVideo";
  static constexpr const char* kWatchedMarker = "看剧了";
  static constexpr const char* kWatchedLine = "今天已经看过这些了，看太多还是不太好哦。";

  // The two programmes (the panel's buttons).
  void 看综艺();
  void 看韩剧();
};

// The app's window (its root "TencentVideo", the buttons "看综艺" and "看韩剧" and the close
// button "CloseApp").
engine::GameObject* buildTencentVideo(engine::GameObject* parent);

}  // namespace game
