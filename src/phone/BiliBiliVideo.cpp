/*
 * Fills a tile from a video without keeping a reference to it; after a click, the "new" mark is
 * set from whatever the action returns.
 */
#include "phone/BiliBiliVideo.h"

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "phone/Video.h"

namespace game {

void BiliBiliVideo::SetVideo(const DisplayVideo& displayVideo,
                             std::function<const DisplayVideo*()> action) {
  const Video& v = displayVideo.video;
  const std::string type = videoTypeName(v.videoType);
  // Kind and level are joined with no separator, so both must match the picture's file name
  // exactly.
  if (VideoImg) VideoImg->sprite = kPictureFolder + type + v.VideoLevel;
  if (VideoName) VideoName->text = v.VideoName;
  if (VideoType) VideoType->text = type;
  if (ActionComsum) ActionComsum->text = std::to_string(videoCost(v.videoType)) + "行动力";
  if (Level) {
    // A level the site does not know shows no badge.
    const std::string* badge = v.VideoLevel == "1"   ? &level3
                               : v.VideoLevel == "2" ? &level2
                               : v.VideoLevel == "3" ? &level1
                                                     : nullptr;
    if (badge) Level->sprite = *badge;
    Level->gameObject().setActive(badge != nullptr);
  }
  // Done before the button check, so a tile without a button still gets its mark.
  WatchThis(&displayVideo);
  if (!Button) return;
  // A refilled tile never runs what an earlier filling gave it.
  Button->onClick.removeAllListeners();
  engine::Handle<BiliBiliVideo> self(this);
  Button->onClick.addListener([self, action = std::move(action)] {
    // The tile may be destroyed while the action runs, hence the handle check before the mark is
    // touched. An empty action hides the mark, as null does.
    const DisplayVideo* after = action ? action() : nullptr;
    if (self) self->WatchThis(after);
  });
}

void BiliBiliVideo::WatchThis(const DisplayVideo* displayVideo) {
  if (IsNew) IsNew->gameObject().setActive(displayVideo && !displayVideo->GetIsWatch());
}

}  // namespace game
