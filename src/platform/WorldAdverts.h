#pragma once
// The advertising part of the world's game manager: the daily rewarded video, which gives 100
// action points once a day and lowers the school year's advertising counter, and the shop's
// advertisement button. The game manager forwards its operations of the same names here; the
// counter itself (AdsHasShow) stays on the game manager, which saves it.
namespace game {

class GameManager;

class WorldAdverts {
 public:
  WorldAdverts() = delete;

  static constexpr const char* kVideoMarker = "今日已获得体力";
  static constexpr const char* kAlreadyRewardedText = "今日已经获得过体力辣！";
  static constexpr int kVideoActionPoints = 100;

  // Refused with a red notice once today's video has been rewarded; otherwise a rewarded
  // video, whose reward (only) grants the action points, silently and within the day's maximum.
  static void ShowVideo();
  // The counter one lower and today's marker set.
  static void VideoComplete(GameManager& gm);
  // The shop's advertisement button: one view is credited at once to the goods the open shop's
  // detail pane shows (DetailBox::GetCommodyByAds). No advert is played for it.
  static void ShowGetGoodsVideo();
};

}  // namespace game
