#include "studies/OfficeManager.h"

#include "core/calendar/Timer.h"
#include "core/run/GameManager.h"
#include "engine/Log.h"

namespace game {

namespace {

// The handlers reach the office through the game manager, so none outlives what it calls.
OfficeManager* CurrentOffice() {
  return GameManager::Instance ? GameManager::Instance->officeManager.get() : nullptr;
}

}  // namespace

OfficeManager::OfficeManager() { Subscribe(); }

OfficeManager::OfficeManager(StudentInformation record) : studentInformation(std::move(record)) {
  Subscribe();
}

void OfficeManager::Subscribe() {
  if (Timer::Instance) {
    Timer::Instance->AddAfterDayPassEvent([] {
      if (OfficeManager* o = CurrentOffice()) o->DayGone();
    });
    Timer::Instance->AddAfterSaveEvent([] {
      if (OfficeManager* o = CurrentOffice()) o->AfterDay();
    });
  } else {
    engine::Log::warning("OfficeManager: no timer in this scene; the office's days do not pass");
  }
  if (GameManager::Instance)
    GameManager::Instance->AddSchoolYearBegginEvent([] {
      if (OfficeManager* o = CurrentOffice()) o->DayGone();
    });
}

void OfficeManager::初始化() {
  engine::Log::info("OfficeManager: the office opens for a new game");
}

void OfficeManager::LoadGame() { engine::Log::info("OfficeManager: the office is rebuilt"); }

void OfficeManager::DayGone() { engine::Log::debug("OfficeManager: the office's day closes"); }

void OfficeManager::AfterDay() {
  engine::Log::debug("OfficeManager: the office prepares the new day");
}

}  // namespace game
