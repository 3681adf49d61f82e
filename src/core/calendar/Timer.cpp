/*
 * Keeps the day and the action points, spends and restores them, and runs the steps of a day pass.
 * Long actions and trips are sequences that wait under a cover, run the caller's callback and then
 * raise UpdateDisplayEvent. Day, year and money texts are refreshed by polling in update instead.
 * A day pass depends on its order: attributes, maximum, refill, hooks, save.
 */
#include "core/calendar/Timer.h"

#include "core/calendar/RollingText.h"
#include "core/interface/MessageManager.h"
#include "core/interface/Templates.h"
#include "core/player/Player.h"
#include "core/run/GameManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Numbers.h"
#include "engine/ui/Text.h"

namespace game {

namespace {

constexpr const char* kShortOfPoints = "行动力不足啦。";

void ShowShortOfPoints() {
  if (MessageManager::Instance)
    MessageManager::Instance->ShowMessageImmediate(kShortOfPoints, MessageColor::Red);
  else
    engine::Log::warning(std::string("no message service for the notice ") + kShortOfPoints);
}

// Queues the line, unlike ShowShortOfPoints, which shows its notice immediately.
void Report(const std::string& text) {
  if (MessageManager::Instance)
    MessageManager::Instance->PushMessageInStack(text);
  else
    engine::Log::warning("no message service for the gain line " + text);
}

int Clamp(int v, int lo, int hi) { return v < lo ? lo : v > hi ? hi : v; }

engine::Sequence RunLongAction(engine::Handle<Timer> self, AfterAction after) {
  co_await engine::Wait::seconds(Timer::LongActionSeconds);
  // Runs before the display event so that listeners see its changes. The handle is tested
  // afterwards because the callback may have removed the timer.
  if (after) after();
  if (self) self->UpdateDisplayEvent.invoke();
}

}  // namespace

void Timer::awake() {
  Instance.claim(this);
  // Fills in the default only when no template has been set, so one assigned earlier is kept.
  if (!BlackCover) BlackCover = [](engine::GameObject* parent) { return buildBlackCover(parent); };
}

void Timer::update() {
  if (DayText) {
    std::string s = "Day" + std::to_string(day);
    // Written only on a difference, which spares the text a new assignment in every frame.
    if (DayText->text != s) DayText->text = std::move(s);
  }
  if (YearDisplay && GameManager::Instance) {
    std::string s = schoolYearName(GameManager::Instance->CurrentSchoolYear);
    if (YearDisplay->text != s) YearDisplay->text = std::move(s);
  }
  MoneyDisplay();
}

void Timer::MoneyDisplay() {
  if (!moneyDisplay || !Player::Instance) return;
  std::string s = std::to_string(Player::Instance->GetMoney());
  if (moneyDisplay->text != s) moneyDisplay->text = std::move(s);
}

// More than a test: a shortage also shows the red notice, so calling it twice shows the notice
// twice.
bool Timer::IsActionPointEnough(int value) {
  if (ActionPoint >= value) return true;
  ShowShortOfPoints();
  return false;
}

// Spends the whole amount or nothing. It returns no result, so a caller is not told of a refusal.
void Timer::ActionPointComsume(int howManyActionPoint) {
  if (!IsActionPointEnough(howManyActionPoint)) return;
  ActionPoint -= howManyActionPoint;
  UpdateDisplayEvent.invoke();
}

// A cover is optional: without a template or canvas this logs and returns null, and the callers
// carry on with their waits.
engine::GameObject* Timer::MakeCover(const std::string& caption) {
  if (!BlackCover || !Canvas) {
    engine::Log::warning("Timer: no cover template or interface root; \"" + caption +
                         "\" passes without a cover");
    return nullptr;
  }
  engine::GameObject* cover = BlackCover(Canvas.get());
  if (!cover) return nullptr;
  if (auto* rolling = cover->getComponentInChildren<RollingText>(true))
    rolling->SetRollingText(caption);
  return cover;
}

// Takes no cost and changes no points; it only makes the cover, waits and runs the callback.
void Timer::ActionPointComsumeLong(AfterAction AfterTimePass, std::string CoverText) {
  // Runs on the calendar, so the callback comes even when the caller is gone by then.
  startSequence(DoActionPointComsumeLong(std::move(AfterTimePass), std::move(CoverText)));
}

engine::Sequence Timer::DoActionPointComsumeLong(AfterAction AfterTimePass, std::string CoverText) {
  // The cover appears when the sequence starts, not when it is made.
  struct Starter {
    // The callback and caption are taken by value, so they live in the sequence and outlast the
    // arguments of the function that made it.
    static engine::Sequence Run(engine::Handle<Timer> self, AfterAction after,
                                std::string caption) {
      if (self) self->MakeCover(caption);
      co_await RunLongAction(self, std::move(after));
    }
  };
  return Starter::Run(this, std::move(AfterTimePass), std::move(CoverText));
}

// False means nothing changed and the callback will not run: with 8 points and a cost of 10, the
// balance stays 8.
bool Timer::ActionPointComsumeWhenTravel(int howManyActionPoint, AfterAction WhenTimePass,
                                         std::string CoverText) {
  if (ActionPoint < howManyActionPoint) {
    ShowShortOfPoints();
    return false;
  }
  // Charged before the wait, so another request made during the trip is checked against the
  // reduced balance.
  ActionPoint -= howManyActionPoint;
  MakeCover(CoverText);
  startSequence(DoTravel(std::move(WhenTimePass)));
  return true;
}

engine::Sequence Timer::DoTravel(AfterAction WhenTimePass) {
  co_await engine::Wait::seconds(TravelHalfSeconds);
  // Runs halfway through, leaving a second wait before the display event is raised.
  if (WhenTimePass) WhenTimePass();
  co_await engine::Wait::seconds(TravelHalfSeconds);
  UpdateDisplayEvent.invoke();
}

// Raises the display event all the same; what it leaves out is the gain line that
// ActionPointRecover reports.
void Timer::ActionPointGainAndNoDisplay(int howManyActionPoint) {
  ActionPoint += howManyActionPoint;
  engine::Log::debug("action points before the clamp: max " + std::to_string(MaxActionPoint) +
                     ", balance " + std::to_string(ActionPoint));
  // With a maximum of 100, a balance of 95 and a gain of 10 reach 105 and are cut to 100; a
  // negative gain stops at 0.
  ActionPoint = Clamp(ActionPoint, 0, MaxActionPoint);
  engine::Log::debug("action points after the clamp: max " + std::to_string(MaxActionPoint) +
                     ", balance " + std::to_string(ActionPoint));
  UpdateDisplayEvent.invoke();
}

void Timer::ActionPointRecover(int value) {
  ActionPoint = Clamp(ActionPoint + value, 0, MaxActionPoint);
  // Reports the requested value, not the change after the clamp: 95 plus 10 under a maximum of 100
  // still reads +10.
  Report("行动点+" + std::to_string(value));
  UpdateDisplayEvent.invoke();
}

void Timer::ActionPointLose(int value) {
  ActionPoint = Clamp(ActionPoint - value, 0, MaxActionPoint);
  Report("行动点-" + std::to_string(value));
  UpdateDisplayEvent.invoke();
}

void Timer::ActionPointRecoverAll() {
  ActionPoint = MaxActionPoint;
  UpdateDisplayEvent.invoke();
}

// Sets the maximum without looking at health and raises no display event; DeterminMaxActionPoint
// applies health later.
void Timer::SetActionPointAtBegginning(int startDay) {
  MaxActionPointAddition = 0;
  ActionPoint = MaxActionPointConst;
  MaxActionPoint = MaxActionPointConst;
  day = startDay;
}

void Timer::DeterminMaxActionPoint() {
  if (!Player::Instance) {
    engine::Log::warning("Timer: no player to take the health from; the maximum stays " +
                         std::to_string(MaxActionPoint));
    return;
  }
  const int health = engine::truncToInt(Player::Instance->playerPropertise.GetHealth());
  // Both steps drop the fraction. If HealthInfluece were 0.5, health 75.8 would count as 75 and
  // the missing 25 would cost 12 points, not 12.5.
  const int missing = engine::truncToInt(static_cast<float>(100 - health) * HealthInfluece);
  // Changes only the maximum. The balance may stand above it until a refill or a clamp.
  MaxActionPoint = MaxActionPointAddition + MaxActionPointConst - missing;
}

void Timer::DayPass() {
  // Only a warning: the day still advances and the remaining steps still run.
  if (day >= GameManager::SemesterDayLong - 1)
    engine::Log::warning("Timer: a day pass on day " + std::to_string(day) +
                         "; the last played day ends in the exam instead");
  ++day;
  if (Player::Instance)
    Player::Instance->playerPropertise.PropertiseChangeWithDay();
  else
    engine::Log::warning("Timer: no player; the day's attribute changes are skipped");
  // Must follow the attribute changes, since it reads the health they leave, and precede the
  // refill, which copies the new maximum. Unspent points are not carried over.
  DeterminMaxActionPoint();
  ActionPoint = MaxActionPoint;
  UpdateDisplayEvent.invoke();
  if (Player::Instance) Player::Instance->NewDay();
  AfterDayPassEarlyEvent.invoke();
  AfterDayPassEvent.invoke();
  // Raised a second time because the hooks above may have changed what is displayed.
  UpdateDisplayEvent.invoke();
  // Saved after the hooks so that their changes are in the record; anything an AfterSaveEvent
  // handler changes comes too late for this save.
  SaveEverything();
  AfterSaveEvent.invoke();
}

void Timer::SaveEverything() {
  if (GameManager::Instance)
    GameManager::Instance->SaveAllDate();
  else
    engine::Log::warning("day pass: no game manager in this scene; nothing is saved");
}

// Resets the day only; points and their maximum stay as they are.
void Timer::SchoolYearBeggin() {
  day = 1;
  UpdateDisplayEvent.invoke();
}

}  // namespace game
