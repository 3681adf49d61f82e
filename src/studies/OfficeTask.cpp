/*
 * Maps a department to the attribute stored with its tasks, and bounds the numeric fields of a
 * task record.
 */
#include "studies/OfficeTask.h"

#include "core/run/GameManager.h"

namespace game {

角色属性名 OfficeTask::InfluenceOf(StudentUnionDepartment department) {
  switch (department) {
    case StudentUnionDepartment::后勤部:
      return 角色属性名::记忆力;
    case StudentUnionDepartment::体育部:
    case StudentUnionDepartment::学术部:
      return 角色属性名::智商;
    case StudentUnionDepartment::文艺部:
    case StudentUnionDepartment::宣传部:
      return 角色属性名::想象力;
  }
  // The cases above cover every department, so only an integer cast from outside the enumeration
  // gets here.
  return 角色属性名::记忆力;
}

void OfficeTask::checkRange(engine::RecordCheck& c) const {
  constexpr int kLimit = 1000000;
  // The enumerations are checked as integers because serialize casts whatever number it read. The
  // upper bounds name members, so appending a department after 学术部 means moving this one.
  c.within("UnionDepartment", static_cast<int>(UnionDepartment), 0,
           static_cast<int>(StudentUnionDepartment::学术部));
  c.within("InfluenceProperties", static_cast<int>(InfluenceProperties), 0,
           static_cast<int>(角色属性名::编程));
  c.within("taskType", static_cast<int>(taskType), 0, static_cast<int>(TaskType::Character));
  c.within("TaskDay", TaskDay, 0, GameManager::SemesterDayLong);
  c.within("ActionConsum", ActionConsum, 0, kLimit);
  // Unlike the other numbers here, the level may be negative.
  c.within("TaskLevel", TaskLevel, -kLimit, kLimit);
  // A task carries a handful of rewards.
  c.within("TaskEffectList.size", TaskEffectList.size(), size_t{0}, size_t{100});
}

}  // namespace game
