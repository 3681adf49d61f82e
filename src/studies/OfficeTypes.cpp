/*
 * Converts the office enumerations to their words and back through tables indexed by the
 * enumerator's integer value. Each table must therefore keep the order of its enumeration, or both
 * directions would give the wrong member.
 */
#include "studies/OfficeTypes.h"

#include <iterator>

namespace game {

namespace {

const char* const kDepartments[] = {"后勤部", "体育部", "文艺部", "宣传部", "学术部"};
const char* const kClasses[] = {"普通部员", "干部", "副部长", "部长", "副会长", "会长"};
const char* const kRewards[] = {"健康", "心情",   "贡献值", "现金",
                                "人脉", "记忆力", "智商",   "想象力"};

template <size_t N>
std::string NameOf(const char* const (&names)[N], int i) {
  // A value outside the table comes back as its number, so department 7 reads "7" instead of
  // indexing past the end.
  return i >= 0 && i < static_cast<int>(N) ? names[i] : std::to_string(i);
}

template <class E, size_t N>
bool Parse(const char* const (&names)[N], const std::string& name, E& out) {
  // The match is exact, and the index found becomes the enumerator: "贡献值" sits at 2. On failure
  // out keeps the caller's value.
  for (size_t i = 0; i < N; ++i)
    if (name == names[i]) {
      out = static_cast<E>(i);
      return true;
    }
  return false;
}

}  // namespace

std::string departmentName(StudentUnionDepartment d) {
  return NameOf(kDepartments, static_cast<int>(d));
}
std::string unionClassName(StudentUnionClass c) { return NameOf(kClasses, static_cast<int>(c)); }
std::string workRewardName(WorkRewardType t) { return NameOf(kRewards, static_cast<int>(t)); }

bool parseDepartment(const std::string& name, StudentUnionDepartment& out) {
  return Parse(kDepartments, name, out);
}
bool parseWorkRewardType(const std::string& name, WorkRewardType& out) {
  return Parse(kRewards, name, out);
}

}  // namespace game
