#include "phone/VideoCatalogue.h"

#include "engine/Log.h"

namespace game {

void VideoCatalogue::LoadVideoInfo() {
  engine::Log::debug("VideoCatalogue: the video catalogue comes with the video apps");
}

void VideoCatalogue::SelectTodayVideo() {
  engine::Log::debug("VideoCatalogue: today's videos come with the video apps");
}

}  // namespace game
