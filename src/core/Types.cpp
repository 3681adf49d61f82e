/*
 * Turns enumeration values into names and names back into values. Years and attributes use tables
 * whose order must follow the enumerators; characters use switches.
 */
#include "core/Types.h"

namespace game {

namespace {
const char* const kYears[] = {"第一学年", "第二学年", "第三学年", "第四学年",
                              "第五学年", "第六学年", "第七学年"};
const char* const kAttributes[] = {"智商",   "情商", "幸运",   "体质",   "创造力",
                                   "意志力", "魅力", "记忆力", "想象力", "编程"};
}  // namespace

std::string attributeName(角色属性名 a) {
  const int i = static_cast<int>(a);
  // A value outside the table becomes its number, so 12 gives "12"; parseAttributeName does not
  // accept that form back.
  return i >= 0 && i <= static_cast<int>(角色属性名::编程) ? kAttributes[i] : std::to_string(i);
}

// Only an exact match counts; on failure out keeps its old value.
bool parseAttributeName(const std::string& name, 角色属性名& out) {
  for (int i = 0; i <= static_cast<int>(角色属性名::编程); ++i)
    if (name == kAttributes[i]) {
      out = static_cast<角色属性名>(i);
      return true;
    }
  return false;
}

std::string schoolYearName(SchoolYear y) {
  int i = static_cast<int>(y);
  // Years start at 1 and the table at 0: year 3 reads kYears[2].
  return i >= 1 && i <= 7 ? kYears[i - 1] : std::to_string(i);
}

bool parseSchoolYear(const std::string& name, SchoolYear& out) {
  for (int i = 0; i < 7; ++i)
    if (name == kYears[i]) {
      out = static_cast<SchoolYear>(i + 1);
      return true;
    }
  return false;
}

std::string mainCharacterKey(MainCharacterName n) {
  switch (n) {
    case MainCharacterName::Pipi:
      return "Pipi";
    case MainCharacterName::Xiaohu:
      return "Xiaohu";
    case MainCharacterName::Feifei:
      return "Feifei";
  }
  // Reached only by a value that matches no enumerator, such as one cast from a bad number.
  return "Pipi";
}

std::string mainCharacterChinese(MainCharacterName n) {
  switch (n) {
    case MainCharacterName::Pipi:
      return "皮皮";
    case MainCharacterName::Xiaohu:
      return "小胡";
    case MainCharacterName::Feifei:
      return "菲菲";
  }
  return "皮皮";
}

}  // namespace game
