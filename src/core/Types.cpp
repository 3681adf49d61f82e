#include "core/Types.h"

namespace game {

namespace {
const char* const kYears[] = {"第一学年", "第二学年", "第三学年", "第四学年",
                              "第五学年", "第六学年", "第七学年"};
}

std::string schoolYearName(SchoolYear y) {
  int i = static_cast<int>(y);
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
