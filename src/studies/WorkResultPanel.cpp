/*
 * Fills the office's result panel for a finished job or a promotion, then runs its showing.
 * Filling is more than display: the colleague's extra reward and the promotion's charm and
 * achievements are given there, so one result should be filled once. It also clears the click
 * state, so it has to come before ShowUP. During the showing, update() turns a press into
 * waitForClick, which ShowUP checks frame by frame before it scales the panel out and closes the
 * work panel.
 */
#include "studies/WorkResultPanel.h"

#include "characters/Character.h"
#include "characters/CharacterManager.h"
#include "characters/DialogueManager.h"
#include "core/interface/UIAnimation.h"
#include "core/player/Player.h"
#include "core/run/GameManager.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "studies/AchivementSystem.h"
#include "studies/OfficeManager.h"
#include "studies/OfficeTask.h"
#include "studies/WorkPanel.h"

namespace game {

namespace {

void SetText(const engine::Handle<engine::ui::Text>& t, const std::string& s) {
  if (t) t->text = s;
}

void Show(const engine::Handle<engine::GameObject>& o, bool shown) {
  if (o) o->setActive(shown);
}

// A missing manager or character is logged and skipped, so the rest of the colleague's reward is
// still given.
void RaiseFavour(const char* name, int n) {
  Character* c =
      CharacterManager::Instance ? CharacterManager::Instance->GetCharacter(name) : nullptr;
  if (c)
    c->relationshipAndFavorite.FavoriteDegreeIncreaseAndNoDisplay(n);
  else
    engine::Log::error(std::string("SomethingWrong: no character ") + name + " for the office");
}

}  // namespace

void WorkResultPanel::update() {
  // Presses count only once the continue marker has faded in. waitForClick turns true when the
  // press has come, not while waiting for it.
  if (ClickerContinueIsReady && engine::Input::getMouseButtonDown(0)) waitForClick = true;
}

// ShowUP leaves waitForClick true at its end, so without this reset the next result would close
// without a press. The marker goes back to invisible for its next fade.
void WorkResultPanel::ClearClicks() {
  ClickerContinueIsReady = false;
  waitForClick = false;
  if (ClickContinue) ClickContinue->Group(0)->alpha = 0;
}

void WorkResultPanel::SetWorkResultPanel(const OfficeTask& info) {
  Show(FinishWork, true);
  Show(Promote, false);
  ClearClicks();
  // A line per effect; lines left from an earlier job are cleared, and effects beyond the
  // panel's lines join its last line.
  for (const auto& t : NormalResultTextList) SetText(t, "");
  const std::vector<std::string>& effects = info.GetTaskEffects();
  // The check for an empty list also protects the call of back() below.
  for (size_t i = 0; i < effects.size() && !NormalResultTextList.empty(); ++i) {
    const std::string line = GameManager::Instance
                                 ? GameManager::Instance->GetNewTaskEffectStr(effects[i])
                                 : office::GetNewTaskEffectStr(effects[i]);
    // With 3 lines and 5 effects, effects 0 to 2 get a line each, and effects 3 and 4 are added to
    // the third line after a line break.
    if (i < NormalResultTextList.size()) {
      SetText(NormalResultTextList[i], line);
    } else if (auto& last = NormalResultTextList.back()) {
      last->text += "\n" + line;
    }
  }

  const bool forColleague = info.GetTaskType() == TaskType::Character;
  const StudentUnionDepartment d = info.GetStudentUnionDepartment();
  if (!forColleague) {
    Show(NomalText, true);
    Show(ExReward, false);
    return;
  }
  PlayerPropertise* p = Player::Instance ? &Player::Instance->playerPropertise : nullptr;
  // Swaps the plain text for the colleague's portrait, words and two reward lines; a line is
  // written only if the list has a text for it.
  auto extra = [&](const char* portrait, const char* word, const char* favour, const char* reward) {
    if (Portrait) Portrait->sprite = portrait;
    Show(NomalText, false);
    Show(ExReward, true);
    SetText(CharacterWord, word);
    if (ExResultTextList.size() > 0) SetText(ExResultTextList[0], favour);
    if (ExResultTextList.size() > 1) SetText(ExResultTextList[1], reward);
  };
  if (d == StudentUnionDepartment::宣传部) {
    extra(kXiaoweiPortrait, kXiaoweiWord, kXiaoweiFavour, kXiaoweiReward);
    // The amounts here and the figures in the shown texts are separate constants, so a change to
    // one needs the same change in the other.
    RaiseFavour("小伟", kColleagueFavour);
    if (p) p->GainMenmery(kXiaoweiMemory);
  } else if (d == StudentUnionDepartment::体育部) {
    extra(kAchengPortrait, kAchengWord, kAchengFavour, kAchengReward);
    RaiseFavour("阿成", kColleagueFavour);
    if (Player::Instance) Player::Instance->GainMoney(kAchengMoney);
  }
}

void WorkResultPanel::SetPromoteResult() {
  Show(FinishWork, false);
  Show(Promote, true);
  ClearClicks();
  // Given before the record is looked up, so the charm comes even when there is no record to name
  // the rank from.
  if (Player::Instance) Player::Instance->playerPropertise.GainCharm(kPromotionCharm);
  const StudentInformation* record = CurrentStudentInformation();
  if (!record) return;
  const StudentUnionClass now = record->UnionClass;
  // The record must already hold the new rank: the old one is taken as the value just below it,
  // which relies on the ranks being numbered in order without gaps.
  const auto before = static_cast<StudentUnionClass>(static_cast<int>(now) - 1);
  SetText(PromoteText, "恭喜你晋升了，你从“" + unionClassName(before) + "”晋升成为了“" +
                           unionClassName(now) + "”");
  if (AchivementSystem* a = AchivementSystem::Instance.get()) {
    if (now == StudentUnionClass::会长) a->MakeAchivement(kPresidentAchievement);
    if (now == StudentUnionClass::副会长) a->MakeAchivement(kVicePresidentAchievement);
  }
}

// The panel can be destroyed during the fade, so the handle is tested again after the wait.
engine::Sequence WorkResultPanel::ShowContinue(engine::Handle<WorkResultPanel> self) {
  if (!self) co_return;
  if (self->ClickContinue) co_await self->ClickContinue->FadeIn(ContinueFadeSeconds);
  if (self) self->ClickerContinueIsReady = true;
}

engine::Sequence WorkResultPanel::ShowUP(engine::Handle<WorkResultPanel> self) {
  if (!self) co_return;
  // Looked up at the first showing if nobody has set it. Without a UIAnimation the scaling is
  // skipped and the wait for a press still happens.
  if (!self->animator) self->animator = self->gameObject().getComponent<UIAnimation>();
  if (self->animator) co_await self->animator->ScaleIn(ScaleSeconds);
  if (!self) co_return;
  co_await ShowContinue(self);
  while (self && !self->waitForClick) co_await engine::Wait::frame();
  if (!self) co_return;
  // Presses during the scaling out no longer count.
  self->ClickerContinueIsReady = false;
  if (self->animator) co_await self->animator->ScaleOut(ScaleSeconds);
  if (!self) co_return;
  // Has to come before the work panel is closed, since nothing after that is sure to run.
  if (DialogueManager::Instance) DialogueManager::Instance->CheckBecomeFriend();
  // The work panel holds the result; closing it ends whatever runs on it, this included.
  if (auto* panel = self->gameObject().getComponentInParent<WorkPanel>())
    panel->gameObject().setActive(false);
}

}  // namespace game
