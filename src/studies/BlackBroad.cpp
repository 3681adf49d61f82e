/*
 * Writes a board's text for today from the studies service, and turns the name of a board type
 * into its enum value.
 */
#include "studies/BlackBroad.h"

#include "engine/ui/TextMesh.h"
#include "studies/SubjectManager.h"

namespace game {

bool parseBlackBroadType(const std::string& name, BlackBroadType& out) {
  if (name == "TeachingBuilding") {
    out = BlackBroadType::TeachingBuilding;
    return true;
  }
  if (name == "Academy") {
    out = BlackBroadType::Academy;
    return true;
  }
  // On an unknown name, out keeps the value it had.
  return false;
}

void BlackBroad::SetBoard() {
  SubjectManager* sm = SubjectManager::Instance.get();
  if (!sm || !text) return;
  if (blackBroadType == BlackBroadType::TeachingBuilding) {
    const TeachingBuilding& b = sm->TheFirstTeachingBuilding;
    text->text = b.IsTodayHaveLesson ? "今日课程：\n\n" + b.TodaySubject : "今日无课";
    return;
  }
  // The first academy whose name equals the board's building name decides the text; without a
  // match the text stays as it was.
  for (const Academy& a : sm->AcademyList)
    if (a.AcademyName == BuildingName) {
      text->text = a.IsTodayHaveLesson ? "今日课程：\n\n" + a.TodayLesson.LessonName : "今日无课";
      return;
    }
}

}  // namespace game
