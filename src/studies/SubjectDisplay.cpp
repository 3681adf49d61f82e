/*
 * Fills a row of text fields from one subject. ShowSubject sends each string through Set, which
 * skips a field that is not connected, and the name goes through Vertical first. Nothing is
 * remembered between calls, so a changed subject shows only after another call.
 */
#include "studies/SubjectDisplay.h"

#include "engine/Numbers.h"
#include "engine/Text.h"
#include "engine/ui/Text.h"
#include "studies/Subject.h"

namespace game {

namespace {

// One character a line.
std::string Vertical(const std::string& name) {
  // Decoding first keeps a multi-byte character whole; splitting the UTF-8 bytes would break it.
  const std::u32string chars = engine::decodeUtf8(name);
  std::string out;
  for (size_t i = 0; i < chars.size(); ++i) {
    if (i) out += "\n";
    out += engine::encodeUtf8(chars.substr(i, 1));
  }
  return out;
}

void Set(const engine::Handle<engine::ui::Text>& t, const std::string& text) {
  if (t) t->text = text;
}

}  // namespace

void SubjectDisplay::ShowSubject(const Subject& s) {
  for (const auto* t :
       {&SubjectName, &Difficulty, &Credit, &MasterLevel, &ExamExpect, &SignInTimes, &NomalGrade})
    Set(*t, "");
  Set(SubjectName, Vertical(s.SubjectName));
  Set(Difficulty, "难度：" + std::to_string(s.Difficulty));
  Set(Credit, std::to_string(s.Credit) + "学分");
  Set(MasterLevel,
      "学科掌握度：" + engine::shortest(engine::roundHalfEven(s.GetMasteryLevel(), 1)) + "%");
  Set(ExamExpect, "预期考试成绩：" + s.ExamExpect());
  Set(SignInTimes, "签到次数：" + std::to_string(s.SignInTimes));
  // Cut, not rounded: 2 sign-ins give 6.68 and show 6.
  Set(NomalGrade,
      "平时成绩：" + std::to_string(engine::truncToInt(static_cast<float>(s.SignInTimes) * 3.34f)));
  std::string level;
  // The call fills level, so it must finish before the line that reads it.
  const std::string total = s.TotalExpect(level);
  Set(TotalExpect, "总评分预估：" + total + "   评级：" + level);
}

}  // namespace game
