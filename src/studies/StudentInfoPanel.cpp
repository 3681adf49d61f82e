/*
 * Fills the career card from the student record and the player's attributes, and slides it in and
 * out. ShowIn and ShowOut each start a sequence built on Slide, which holds sliding_ while the
 * card moves so that further calls are ignored. The pull-back button is hidden during a slide and
 * fades in once the card has arrived. Sliding out ends by deactivating the card and then the work
 * panel above it.
 */
#include "studies/StudentInfoPanel.h"

#include <algorithm>
#include <cmath>

#include "core/interface/UIAnimation.h"
#include "core/player/Player.h"
#include "engine/GameObject.h"
#include "engine/Numbers.h"
#include "engine/ui/Text.h"
#include "studies/OfficeManager.h"
#include "studies/WorkPanel.h"

namespace game {

// The resting place must be read before the first slide, since both slide targets are worked out
// from it.
void StudentInfoPanel::awake() { hiddenX_ = gameObject().transform().anchoredPosition.x; }

void StudentInfoPanel::Reset() {
  gameObject().transform().anchoredPosition = {hiddenX_, 0};
  gameObject().setActive(false);
  sliding_ = false;
}

std::string StudentInfoPanel::ClassLine(const StudentInformation& r) {
  return "级别：" + unionClassName(r.UnionClass);
}

std::string StudentInfoPanel::ContributionLine(const StudentInformation& r) {
  return "贡献值：" + engine::shortest(r.Contribution) + "(每日+" +
         engine::shortest(r.PeopleRelationship) + ")";
}

std::string StudentInfoPanel::PeopleshipLine(const StudentInformation& r) {
  return "人脉：" + engine::shortest(r.PeopleRelationship) + "(每日增加贡献值)";
}

// The top rank returns early because no rank follows it. From rank 0 the line names rank 1 and
// asks for 100.
std::string StudentInfoPanel::NextClassLine(const StudentInformation& r) {
  if (r.UnionClass == StudentUnionClass::会长) return kTopRank;
  const auto next = static_cast<StudentUnionClass>(static_cast<int>(r.UnionClass) + 1);
  return "2、下一级别:" + unionClassName(next) + "，需要贡献值" +
         std::to_string(r.GetNextClassContribution());
}

// A shown value of 11.6 against a raw 12 gives a red 11; at or above the raw value it is printed
// uncut and without colour.
std::string StudentInfoPanel::AttributeLine(const char* caption, float shown, float raw) {
  if (shown < raw)
    return std::string(caption) + "<color=#FF0000>" + std::to_string(engine::truncToInt(shown)) +
           "</color>";
  return std::string(caption) + engine::shortest(shown);
}

// A missing record or player leaves its own lines unchanged and does not stop the other's.
void StudentInfoPanel::SetStudentInfo() {
  auto set = [](const engine::Handle<engine::ui::Text>& t, const std::string& s) {
    if (t) t->text = s;
  };
  if (const StudentInformation* r = CurrentStudentInformation()) {
    set(ClassText, ClassLine(*r));
    set(Contribution, ContributionLine(*r));
    set(Peopleship, PeopleshipLine(*r));
    set(NextClass, NextClassLine(*r));
  }
  if (Player::Instance) {
    const PlayerPropertise& p = Player::Instance->playerPropertise;
    set(Wisdom, AttributeLine("智商：", p.GetDisplayWisdom(), p.GetWisdom()));
    set(Memery, AttributeLine("记忆力：", p.GetDisplayMenmery(), p.GetMenmery()));
    set(Imaginary, AttributeLine("想象力：", p.GetDisplayImaginary(), p.GetImaginary()));
  }
}

// The card is activated and filled before the slide starts, so it comes into sight with current
// texts.
void StudentInfoPanel::ShowIn() {
  if (sliding_) return;
  gameObject().setActive(true);
  SetStudentInfo();
  if (PullBackButton) PullBackButton->gameObject().setActive(false);
  startSequence(DoShowIn());
}

void StudentInfoPanel::ShowOut() {
  if (sliding_) return;
  if (PullBackButton) PullBackButton->gameObject().setActive(false);
  startSequence(DoShowOut());
}

engine::Sequence StudentInfoPanel::Slide(float targetX) {
  sliding_ = true;
  engine::Vec2& at = gameObject().transform().anchoredPosition;
  while (at.x != targetX) {
    // At least one pixel per frame, so a Speed of zero or less still reaches the target.
    const float step = std::max(Speed, 1.0f);
    // The last step lands exactly on the target, which the loop's exact comparison needs. With
    // step 40, a distance of 100 goes 40, 80, 100.
    at.x = std::abs(targetX - at.x) <= step ? targetX : at.x + (targetX > at.x ? step : -step);
    at.y = 0;
    co_await engine::Wait::frame();
  }
  sliding_ = false;
}

engine::Sequence StudentInfoPanel::DoShowIn() {
  co_await Slide(hiddenX_ + gameObject().transform().sizeDelta.x);
  if (PullBackButton) co_await PullBackButton->FadeIn(ButtonFadeSeconds);
}

engine::Sequence StudentInfoPanel::DoShowOut() {
  co_await Slide(hiddenX_);
  // The last steps: deactivating ends this sequence once it returns.
  WorkPanel* panel = gameObject().getComponentInParent<WorkPanel>();
  gameObject().setActive(false);
  if (panel) panel->gameObject().setActive(false);
}

}  // namespace game
