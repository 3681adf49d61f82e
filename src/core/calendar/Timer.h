#pragma once
// The world's calendar and action-point budget: the day of the school year, the points of the
// day with the check-and-spend protocol every activity uses, the timed covers of long actions
// and trips, and the day pass with its hooks around the daily save. Every frame it also
// writes the status bar's day, school-year and money texts.
//
// The balance always stays within 0 … MaxActionPoint: grants, refunds and losses clamp; the
// plain spend and the travel charge check first.
#include <functional>
#include <string>

#include "core/Types.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Instance.h"
#include "engine/Sequence.h"
#include "engine/Signal.h"

namespace engine {
class GameObject;
namespace ui {
class Text;
}
}  // namespace engine

namespace game {

class Timer : public engine::Component {
 public:
  static inline engine::InstanceSlot<Timer> Instance;

  // Weight of missing health in the day's maximum.
  static constexpr float HealthInfluece = 0.5f;
  static constexpr int MaxActionPointConst = 150;
  // The timed covers' lengths.
  static constexpr float LongActionSeconds = 1.5f;
  static constexpr float TravelHalfSeconds = 0.75f;

  // Authored: the cover of long actions and trips, and the interface root it goes under.
  UiTemplate BlackCover;
  engine::Handle<engine::GameObject> Canvas;
  // Authored status-bar texts.
  engine::Handle<engine::ui::Text> moneyDisplay;
  engine::Handle<engine::ui::Text> YearDisplay;
  engine::Handle<engine::ui::Text> PlaceName;  // written by the places
  engine::Handle<engine::ui::Text> DayText;

  engine::Signal<> UpdateDisplayEvent;
  engine::Signal<> AfterDayPassEarlyEvent;
  engine::Signal<> AfterDayPassEvent;
  engine::Signal<> AfterSaveEvent;

  uint64_t AddUpdateDisplayEvent(AfterAction h) {
    return UpdateDisplayEvent.addListener(std::move(h));
  }
  void RemoveUpdateDisplayEvent(uint64_t id) { UpdateDisplayEvent.removeListener(id); }
  uint64_t AddAfterDayPassEarlyEvent(AfterAction h) {
    return AfterDayPassEarlyEvent.addListener(std::move(h));
  }
  void RemoveAfterDayPassEarlyEvent(uint64_t id) { AfterDayPassEarlyEvent.removeListener(id); }
  uint64_t AddAfterDayPassEvent(AfterAction h) {
    return AfterDayPassEvent.addListener(std::move(h));
  }
  void RemoveAfterDayPassEvent(uint64_t id) { AfterDayPassEvent.removeListener(id); }
  uint64_t AddAfterSaveEvent(AfterAction h) { return AfterSaveEvent.addListener(std::move(h)); }
  void RemoveAfterSaveEvent(uint64_t id) { AfterSaveEvent.removeListener(id); }

  int GetActionPoint() const { return ActionPoint; }
  void SetActionPoint(int v) { ActionPoint = v; }  // the load restores the saved balance
  int GetMaxActionPoint() const { return MaxActionPoint; }
  int GetMaxActionPointAddition() const { return MaxActionPointAddition; }
  void SetMaxActionPointAddition(int v) { MaxActionPointAddition = v; }
  int GetDay() const { return day; }
  void SetDay(int d) { day = d; }

  // True when the balance covers value; otherwise the red notice "行动力不足啦。".
  bool IsActionPointEnough(int value);
  // Checks, then spends; short of points only the notice shows. Callers that must know
  // whether it paid check IsActionPointEnough first.
  void ActionPointComsume(int howManyActionPoint);
  // The long-action cover with its caption; AfterTimePass runs 1.5 s later (whatever became
  // of the caller meanwhile), then the display hook. Spends nothing.
  void ActionPointComsumeLong(AfterAction AfterTimePass, std::string CoverText);
  // The same as a sequence for callers that wait for the cover's end; no callback is fine.
  engine::Sequence DoActionPointComsumeLong(AfterAction AfterTimePass, std::string CoverText);
  // The travel charge: false (with the red notice) when short; otherwise takes the points at
  // once, shows the cover, runs WhenTimePass after 0.75 s and the display hook 0.75 s later.
  bool ActionPointComsumeWhenTravel(int howManyActionPoint, AfterAction WhenTimePass,
                                    std::string CoverText);
  // Silent grant or refund, clamped to 0 … maximum.
  void ActionPointGainAndNoDisplay(int howManyActionPoint);
  // Clamped grant and loss that queue "行动点+" / "行动点-" with the amount asked for.
  void ActionPointRecover(int value);
  void ActionPointLose(int value);
  void ActionPointRecoverAll();
  // New-game values: no bonus, 150 of 150, the given day.
  void SetActionPointAtBegginning(int day);
  // Maximum = bonus + 150 − ⌊(100 − ⌊health⌋) × 0.5⌋; the balance is not touched.
  void DeterminMaxActionPoint();

  // Passes one day: the daily changes, the refill, the morning event, the hooks around the
  // save of everything. Only the end-of-day sequence calls it, on days 1 to 8.
  void DayPass();
  // Day 1 of a new school year.
  void SchoolYearBeggin();

  // The status-bar money text alone (the player's spending refreshes it at once).
  void MoneyDisplay();

  void awake() override;
  void update() override;

 private:
  engine::GameObject* MakeCover(const std::string& caption);
  engine::Sequence DoTravel(AfterAction WhenTimePass);
  void SaveEverything();

  int ActionPoint = 150;
  int MaxActionPoint = 150;
  int MaxActionPointAddition = 0;
  int day = 1;
};

}  // namespace game
