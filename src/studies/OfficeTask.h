#pragma once
// One job of the student-union office as the task document describes it, and one job on
// today's work board. Both are saved inside the career record while the job waits on the board.
#include <cereal/types/string.hpp>
#include <cereal/types/vector.hpp>
#include <string>
#include <vector>

#include "core/Types.h"
#include "engine/RecordCheck.h"
#include "studies/OfficeTypes.h"

namespace game {

class OfficeTask {
 public:
  OfficeTask() = default;
  OfficeTask(std::string TaskName, std::string TaskContent, StudentUnionDepartment department,
             std::vector<std::string> TaskEffectList, int ActionConsum, int TaskLevel,
             TaskType taskType, int TaskDay, bool IsUrgent, std::string MyWord,
             角色属性名 InfluenceProperties)
      : TaskName(std::move(TaskName)),
        UnionDepartment(department),
        TaskContent(std::move(TaskContent)),
        TaskEffectList(std::move(TaskEffectList)),
        ActionConsum(ActionConsum),
        TaskLevel(TaskLevel),
        InfluenceProperties(InfluenceProperties),
        taskType(taskType),
        TaskDay(TaskDay),
        IsUrgent(IsUrgent),
        MyWord(std::move(MyWord)) {}

  const std::string& GetTaskName() const { return TaskName; }
  StudentUnionDepartment GetStudentUnionDepartment() const { return UnionDepartment; }
  const std::string& GetTaskContenT() const { return TaskContent; }
  // Each "name：value", a reward name and a whole number, in the document's order.
  const std::vector<std::string>& GetTaskEffects() const { return TaskEffectList; }
  int GetActionConsum() const { return ActionConsum; }
  int GetTaskLevel() const { return TaskLevel; }
  角色属性名 GetInfluenceProperties() const { return InfluenceProperties; }
  TaskType GetTaskType() const { return taskType; }
  int GetTaskDay() const { return TaskDay; }
  bool GetIsUrgent() const { return IsUrgent; }
  const std::string& GetMyWord() const { return MyWord; }

  // The attribute a department's work trains: kept with the task, read by nothing else.
  static 角色属性名 InfluenceOf(StudentUnionDepartment department);

  template <class A>
  void serialize(A& a) {
    int department = static_cast<int>(UnionDepartment);
    int influence = static_cast<int>(InfluenceProperties);
    int type = static_cast<int>(taskType);
    a(TaskName, department, TaskContent, TaskEffectList, ActionConsum, TaskLevel, influence, type,
      TaskDay, IsUrgent, MyWord);
    UnionDepartment = static_cast<StudentUnionDepartment>(department);
    InfluenceProperties = static_cast<角色属性名>(influence);
    taskType = static_cast<TaskType>(type);
  }
  void checkRange(engine::RecordCheck& c) const;

 private:
  std::string TaskName;
  StudentUnionDepartment UnionDepartment = StudentUnionDepartment::后勤部;
  std::string TaskContent;
  std::vector<std::string> TaskEffectList;
  int ActionConsum = 0;
  int TaskLevel = 0;
  角色属性名 InfluenceProperties = 角色属性名::记忆力;
  TaskType taskType = TaskType::Random;
  int TaskDay = 0;
  bool IsUrgent = false;
  std::string MyWord;
};

// A job on today's board. A job that is done leaves the board, so a saved one is never done.
struct DisplayTask {
  OfficeTask task;
  bool IsFinished = false;

  DisplayTask() = default;
  explicit DisplayTask(OfficeTask task) : task(std::move(task)) {}

  template <class A>
  void serialize(A& a) {
    a(task, IsFinished);
  }
};

}  // namespace game
