/*
 * Shows one offer at a time and pays it out when the watch button is pressed. SetAdsBox stores the
 * kind of offer, writes its text and sets the button by the game manager's counter; ShowAds later
 * grants whatever kind was stored. Closing goes through the hub where there is one, and start
 * hooks the yearly reset of the box's own count.
 */
#include "platform/AdsBox.h"

#include "core/calendar/Timer.h"
#include "core/hub/InteractiveManager.h"
#include "core/interface/SceneWidgets.h"
#include "core/interface/UIAnimation.h"
#include "core/player/Player.h"
#include "core/run/GameManager.h"
#include "core/scenes/Authored.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace game {

// The amounts are written out in the texts, apart from kActionPoints, kHappiness, kHealth and
// kMoney, so a change to one of those needs the same change here. A value outside the four kinds
// gives an empty line.
const char* AdsBox::RewardLine(AdsBoxType type) {
  switch (type) {
    case AdsBoxType::行动力:
      return "你可以通过观看广告获得100行动力";
    case AdsBoxType::心情:
      return "你可以通过观看广告获得15心情";
    case AdsBoxType::健康:
      return "你可以通过观看广告获得10健康";
    case AdsBoxType::现金:
      return "你可以通过观看广告获得350现金";
  }
  return "";
}

// 3 gives "本学年还可播放3次"; zero and negative counts both give the none-left text.
std::string AdsBox::CounterLine(int adsHasShow) {
  if (adsHasShow <= 0) return kNoneLeftText;
  return kLeftPrefix + std::to_string(adsHasShow) + kLeftSuffix;
}

int AdsBox::AdsHasShow() {
  if (GameManager* gm = GameManager::Instance.get()) return gm->AdsHasShow;
  engine::Log::warning("AdsBox: no game manager; no advertising counter");
  // Zero makes both callers disable the watch button and show the none-left text.
  return 0;
}

// Without a game manager at this moment nothing is hooked, and the box's count simply runs on.
void AdsBox::start() {
  // Through a handle: the year's hook outlives the box.
  if (GameManager* gm = GameManager::Instance.get()) {
    engine::Handle<AdsBox> self(this);
    gm->AddSchoolYearBegginEvent([self] {
      if (self) self->ReSetShowAdsTimeThisSemester();
    });
  }
}

void AdsBox::SetAdsBox(AdsBoxType type) {
  // Remembered for ShowAds, so this must be called before the box opens; otherwise the previous
  // kind, or 行动力 at first, is granted.
  adsBoxType = type;
  if (RewardText) RewardText->text = RewardLine(type);
  const int left = AdsHasShow();
  if (AdsButton) AdsButton->interactable = left > 0;
  if (HadShowAds) HadShowAds->text = CounterLine(left);
}

// Leaves the stored offer and its text alone, so it can refresh the counter while an offer is
// showing.
void AdsBox::SetAdsPanel() {
  const int left = AdsHasShow();
  if (AdsButton) AdsButton->interactable = left > 0;
  if (tips) tips->text = CounterLine(left);
}

// The counter is not read here: the button's interactable flag, set by the two methods above, is
// what holds a press back. If the Timer or Player is missing the grant is skipped, but the count
// and the close still follow.
void AdsBox::ShowAds() {
  switch (adsBoxType) {
    case AdsBoxType::行动力:
      if (Timer* t = Timer::Instance.get()) t->ActionPointGainAndNoDisplay(kActionPoints);
      break;
    case AdsBoxType::心情:
      if (Player* p = Player::Instance.get())
        p->playerPropertise.HappinessRecoverAndDontTalk(kHappiness);
      break;
    case AdsBoxType::健康:
      if (Player* p = Player::Instance.get()) p->playerPropertise.HealthRecoverAndNoTalk(kHealth);
      break;
    case AdsBoxType::现金:
      if (Player* p = Player::Instance.get()) p->GainMoney(kMoney);
      break;
  }
  ++ShowAdsTimeThisSemester;
  Close();
}

// With a hub the closing is left to it; without one the whole box is hidden at once.
void AdsBox::Close() {
  if (InteractiveManager* hub = InteractiveManager::Instance.get())
    hub->CloseAdsPanel();
  else
    gameObject().setActive(false);
}

engine::GameObject* buildAdsBox(engine::GameObject* parent) {
  namespace w = widgets;
  using engine::GameObject;
  const Authored& a = Authored::get("AdsBox");
  const engine::Color ink = a.getColor("TextColor", {0.15f, 0.15f, 0.15f, 1});
  GameObject* root = w::fullScreen("AdsPanel", parent);
  w::box(root, a.getColor("Backdrop", {0, 0, 0, 0.45f}));  // keeps taps off the world
  GameObject* panel = w::rect("AdsBoxPanel", root, {0, 0}, {600, 380});
  w::box(panel, a.getColor("Background", {0.95f, 0.93f, 0.88f, 1}));
  w::label("AdsTitle", panel, {0, 140}, {560, 60}, a.getText("Title"), 34,
           engine::ui::TextAnchor::MiddleCenter, ink);
  // The component sits on the full-screen root, not on the inner panel, so hiding its object in
  // Close takes the backdrop away too.
  auto* box = root->addComponent<AdsBox>();
  box->RewardText = w::label("RewardText", panel, {0, 60}, {560, 50}, "", 28,
                             engine::ui::TextAnchor::MiddleCenter, ink);
  box->HadShowAds = w::label("HadShowAds", panel, {0, 5}, {560, 44}, "", 24,
                             engine::ui::TextAnchor::MiddleCenter, ink);
  box->tips = w::label("AdsTips", panel, {0, -40}, {560, 36}, "", 22,
                       engine::ui::TextAnchor::MiddleCenter, ink);
  // Both buttons hold a handle, so a press after the box is gone does nothing.
  engine::Handle<AdsBox> self(box);
  box->AdsButton = w::button("AdsButton", panel, {-130, -130}, {220, 66}, a.getText("WatchText"),
                             a.getColor("WatchColor", {0.3f, 0.6f, 0.35f, 1}), [self] {
                               if (self) self->ShowAds();
                             });
  w::button("AdsClose", panel, {130, -130}, {220, 66}, a.getText("CloseText"),
            a.getColor("CloseColor", {0.6f, 0.3f, 0.25f, 1}), [self] {
              if (self) self->Close();
            });
  root->addComponent<UIAnimation>();  // the hub scales the box in and out
  root->setActive(false);
  return root;
}

}  // namespace game
