#pragma once
// The ad offer box: it offers action points, mood, health or cash for the school year's
// advertising counter, and its watch button grants the offer at once, silently, without
// playing an advert and without lowering the counter; only the box's own count of grants
// (reset at every school-year start) goes up. The hub opens it with an offer (OpenAdsPanel)
// and scales it in and out.
#include <string>

#include "core/Types.h"
#include "engine/Component.h"

namespace engine {
class GameObject;
namespace ui {
class Button;
class Text;
}  // namespace ui
}  // namespace engine

namespace game {

class AdsBox : public engine::Component {
 public:
  static constexpr int kActionPoints = 100;
  static constexpr float kHappiness = 15;
  static constexpr float kHealth = 10;
  static constexpr int kMoney = 350;
  static constexpr const char* kNoneLeftText = "本学年已无广告播放次数";
  static constexpr const char* kLeftPrefix = "本学年还可播放";
  static constexpr const char* kLeftSuffix = "次";

  AdsBoxType adsBoxType = AdsBoxType::行动力;
  // The box's own count of grants this school year.
  int ShowAdsTimeThisSemester = 0;
  engine::ui::Text* RewardText = nullptr;
  engine::ui::Text* HadShowAds = nullptr;
  engine::ui::Text* tips = nullptr;
  engine::ui::Button* AdsButton = nullptr;

  // The offer of that kind, and the watch button by the advertising counter.
  void SetAdsBox(AdsBoxType type);
  // The same counter test, written to tips.
  void SetAdsPanel();
  // The watch button: the offer granted, the box's count + 1, the box closed.
  void ShowAds();
  void Close();
  void ReSetShowAdsTimeThisSemester() { ShowAdsTimeThisSemester = 0; }

  // "你可以通过观看广告获得100行动力" and the others.
  static const char* RewardLine(AdsBoxType type);
  // What the box says of the counter.
  static std::string CounterLine(int adsHasShow);

  void start() override;

 private:
  // The world's counter; 0 (logged) without a game manager.
  static int AdsHasShow();
};

// The box under `parent`, hidden; the hub's AdsPanel.
engine::GameObject* buildAdsBox(engine::GameObject* parent);

}  // namespace game
