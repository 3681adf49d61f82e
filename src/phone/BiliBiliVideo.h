#pragma once
// One tile of the video site: the video's thumbnail, name, kind, cost, quality badge and the
// "new" mark of a video not yet watched today. The whole tile is its button.
#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

namespace game {

struct DisplayVideo;

class BiliBiliVideo : public engine::Component {
 public:
  // The folder of the thumbnails: the picture of a video is its kind's member name followed by
  // its level ("舞蹈2").
  static constexpr const char* kPictureFolder = "xiaohu/Phone/bilibiliPic/";

  engine::Handle<engine::ui::Image> VideoImg;
  engine::Handle<engine::ui::Text> VideoName;
  engine::Handle<engine::ui::Text> VideoType;
  engine::Handle<engine::ui::Text> ActionComsum;
  engine::Handle<engine::ui::Text> IsNew;
  engine::Handle<engine::ui::Image> Level;
  engine::Handle<engine::ui::Button> Button;
  // The quality badges: level3 is shown for the best videos (level "1"), level1 for the worst.
  std::string level1, level2, level3;

  // Shows the video, and makes `action` the one thing the tile's button does. The action gives
  // back the video as it stands afterwards (null when it is gone), whose watched flag then
  // shows or hides the "new" mark.
  void SetVideo(const DisplayVideo& displayVideo, std::function<const DisplayVideo*()> action);
  // The "new" mark by the video's watched flag; hidden when there is no video.
  void WatchThis(const DisplayVideo* displayVideo);
};

}  // namespace game
