#pragma once
// The videos of the phone's video site: a video of the catalogue, and one of today's videos with
// whether it has been watched. Both are saved whole with the hub's record.
#include <cereal/types/string.hpp>
#include <cstdint>
#include <string>

#include "engine/RecordCheck.h"

namespace game {

// A video's kind. The value is what watching it costs in action points; the member name is what
// the site shows and what the catalogue writes.
enum class VideoType { 技术 = 40, 舞蹈 = 20, 游戏 = 25, 番剧 = 30, 鬼畜 = 15, Brellow = 24 };

std::string videoTypeName(VideoType type);
// By exact member name; false for any other text.
bool parseVideoType(const std::string& name, VideoType& out);
// Whether the value is one of the six kinds (a saved value is checked with it).
bool isVideoType(int value);
inline int videoCost(VideoType type) { return static_cast<int>(type); }

struct Video {
  VideoType videoType = VideoType::技术;
  std::string VideoName;
  // The quality: "1" the best, "2", "3" the worst. Kept as the catalogue writes it.
  std::string VideoLevel;

  Video() = default;
  Video(VideoType type, std::string name, std::string level)
      : videoType(type), VideoName(std::move(name)), VideoLevel(std::move(level)) {}

  template <class A>
  void serialize(A& a) {
    int type = static_cast<int>(videoType);
    a(type, VideoName, VideoLevel);
    videoType = static_cast<VideoType>(type);
  }
  void checkRange(engine::RecordCheck& c) const {
    c.within("videoType is a kind", isVideoType(static_cast<int>(videoType)), true, true);
  }
};

// One of today's videos.
struct DisplayVideo {
  Video video;
  bool IsWatched = false;

  DisplayVideo() = default;
  explicit DisplayVideo(Video v) : video(std::move(v)) {}

  bool GetIsWatch() const { return IsWatched; }
  void WatchThis() { IsWatched = true; }

  template <class A>
  void serialize(A& a) {
    a(video, IsWatched);
  }
  void checkRange(engine::RecordCheck& c) const { c.record("video", video); }
};

}  // namespace game
