#include "studies/SubjectManager.h"

#include <optional>
#include <string>

#include "core/run/GameManager.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/SaveFile.h"
#include "phone/MyComputerPanel.h"
#include "studies/SubjectManagerSaver.h"

namespace game {

void SubjectManager::awake() { Instance.claim(this); }

void SubjectManager::start() {
  if (GameManager::Instance)
    GameManager::Instance->AddSchoolYearBegginEvent([] {
      if (SubjectManager::Instance) SubjectManager::Instance->OpenSelectCourseSystem();
    });
}

void SubjectManager::初始化() {
  engine::Log::info("SubjectManager: new game; the subjects come with the studies");
  OpenSelectCourseSystem();
}

void SubjectManager::OpenSelectCourseSystem() { MyComputerPanel::SelectCourseSystemSetActive(); }

int SubjectManager::GetCurrentNotPassSubject() const {
  int count = 0;
  for (const auto* list : {&SemesterSubjectList, &SelectCourseThisSemester})
    for (const Subject& s : *list)
      if (s.GetMasteryLevel() < 60) ++count;
  return count;
}

void SubjectManager::NextSemester() {
  const int year =
      GameManager::Instance ? static_cast<int>(GameManager::Instance->CurrentSchoolYear) : 0;
  engine::Log::info("SubjectManager: the studies move to school year " + std::to_string(year));
}

bool SubjectManager::SaveDate() {
  return engine::SaveFile::write(engine::Files::persistentPath() + kSaveFile,
                                 SubjectManagerSaver{});
}

void SubjectManager::LoadGame() {
  const std::string path = engine::Files::persistentPath() + kSaveFile;
  if (!engine::Files::exists(path)) return;
  if (!engine::SaveFile::read<SubjectManagerSaver>(path))
    engine::Log::warning(
        "SubjectManager: the saved studies could not be read; the starting "
        "values stay");
}

}  // namespace game
