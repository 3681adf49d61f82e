#pragma once
// The student-union office's enumerations, with the values the save file stores. The member
// names are the words the panels show and the task document writes.
#include <string>

namespace game {

enum class StudentUnionDepartment { 后勤部 = 0, 体育部 = 1, 文艺部 = 2, 宣传部 = 3, 学术部 = 4 };

// The ranks of the career, lowest first.
enum class StudentUnionClass { 普通部员 = 0, 干部 = 1, 副部长 = 2, 部长 = 3, 副会长 = 4, 会长 = 5 };

// How a task reaches the work board: drawn at random, fixed to a day of the school year, or
// added by a colleague's dialogue.
enum class TaskType { Random = 0, Fix = 1, Character = 2 };

// The effect names a task may carry.
enum class WorkRewardType {
  健康 = 0,
  心情 = 1,
  贡献值 = 2,
  现金 = 3,
  人脉 = 4,
  记忆力 = 5,
  智商 = 6,
  想象力 = 7
};

std::string departmentName(StudentUnionDepartment d);
std::string unionClassName(StudentUnionClass c);
std::string workRewardName(WorkRewardType t);
// Member names as the task document writes them; false when the text is not one.
bool parseDepartment(const std::string& name, StudentUnionDepartment& out);
bool parseWorkRewardType(const std::string& name, WorkRewardType& out);

}  // namespace game
