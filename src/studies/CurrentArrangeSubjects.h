#pragma once
// Today's study plan on the study panel: up to six entries, the same subject as often as it
// is wanted, 20 action points each. Starting it spends the points behind the cover "学习中";
// then each entry is studied once, the day's wisdom, imagination and memory gains (fixed when
// the plan starts) are announced, mood and health drop by the plan's burden, and the
// protagonist comments on the day with the mastered subjects. One plan a day, shared with the
// thesis plan by the day's marker "今日已学习".
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "studies/Subject.h"

namespace engine::ui {
class Text;
}

namespace game {

class ArrangeSubject;
class ArrangeSubjectDisplay;
class MyBooks;

// The burden state named to the finishing line; its member name picks the group of lines.
enum class BurdenStat { 轻松 = 0, 中等 = 2, 很重 = 4 };
std::string burdenStatName(BurdenStat s);

class CurrentArrangeSubjects : public engine::Component {
 public:
  static constexpr int EachSubjectActionPointComsum = 20;
  static constexpr int MaxEntries = 6;
  // The day's marker of a plan carried out.
  static constexpr const char* kStudiedToday = "今日已学习";

  int StudyBurden = 0;                       // 3 × entries − 3
  BurdenStat burdenStat = BurdenStat::轻松;  // scene value; nothing changes it
  engine::Handle<engine::ui::Text> DisplayText, StudyBurdenText, DebuffText, ActionPointConsum,
      EachTimeStudyReward;
  std::vector<std::shared_ptr<Subject>> ArrangeSubjectList;  // today's entries, in order
  std::vector<engine::Handle<ArrangeSubjectDisplay>> ArrangeSubjectDisplayList;  // six slots
  // The day's summed per-study gains of wisdom, imagination and memory.
  PropertiseAndValue 智力{角色属性名::智商};
  PropertiseAndValue 想象力{角色属性名::想象力};
  PropertiseAndValue 记忆力{角色属性名::记忆力};
  engine::Handle<MyBooks> books;  // the study list beside it

  // A card's subject into the plan while there is room and its forecast is not full.
  void AddArrangeSubject(ArrangeSubject& card);

  virtual void UpdateDisplay();
  // The first entry of the subject out, its card's forecast one step back.
  virtual void RemoveSubject(const std::shared_ptr<Subject>& subject);
  virtual void ShowStudyGain();
  virtual void CaculateStudyBurden();
  // Health − ⌊burden / 2⌋ and mood − burden, silently.
  virtual void ComsumHappinessAndHeath();
  virtual void GenerateEachTimeStudyReward();
  // The start button: refused when empty, short of points or already studied today.
  virtual void StudyBeggin();
  // Whether a plan has run today (then the red notice says so).
  virtual bool CheckHadStudy();

  // Each showing starts empty.
  void onEnable() override;

 private:
  // What the cover's end carries out, fixed when the plan started.
  struct Plan {
    std::vector<std::shared_ptr<Subject>> entries;
    int wisdom = 0, imagination = 0, memory = 0;
    int burden = 0;
  };
  void FinishStudy(const Plan& plan);
};

}  // namespace game
