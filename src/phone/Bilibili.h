#pragma once
// The phone's video site: today's four videos on four tiles. Watching one costs action points
// by its kind and, after the long-action cover "看视频", gives what its kind and quality give,
// told by the protagonist and an event pop-up. A video watched today is refused with a line.
// The window is built afresh at every opening; what lasts lives on the hub.
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"

namespace engine {
class GameObject;
}

namespace game {

class BiliBiliVideo;
class PhonePanel;
struct DisplayVideo;

class Bilibili : public engine::Component {
 public:
  // The name of the site's window (the phone's app slot holds it under PhonePanel::kBala).
  static constexpr const char* kTemplateName = "Bilibili";
  static constexpr const char* kWatchedLine = "这个视频今天看过了呀，再看就没有意思了。";
  static constexpr const char* kCoverText = "看视频";

  // The tiles, one per video of the day.
  std::vector<engine::Handle<BiliBiliVideo>> BilibiliVideoList;

  // Fills the tiles with today's videos in order; a tile without a video is hidden.
  void SetBilibili();
  // The click sound; a video watched today only gets the refusal line. Otherwise its cost is
  // checked (the calendar's red notice when short, and nothing more) and spent, the video is
  // watched, and its effect follows the long-action cover. A level the site does not know
  // gives nothing and shows no cover.
  void WacthVideo(DisplayVideo& displayVideo);

  void onEnable() override;
};

// The site's window (its root "Bilibili", with four tiles "BiliBiliVideo0" to "3" and the close
// button "CloseApp"), filled as it is shown.
engine::GameObject* buildBilibili(engine::GameObject* parent);

}  // namespace game
