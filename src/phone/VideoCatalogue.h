#pragma once
// The phone's video apps: the catalogue of videos and the four of today. The hub keeps one for
// the world. STAND-IN: the catalogue and today's draw come with the video apps and only leave a
// trace in the log.
namespace game {

class VideoCatalogue {
 public:
  // Reads the catalogue (a new game).
  void LoadVideoInfo();
  // Draws today's videos (a new game, every day pass and every school-year start).
  void SelectTodayVideo();
};

}  // namespace game
