#pragma once
// The menu's gallery of endings and achievements across runs. The menu scene has no world
// managers, so the gallery keeps its own copy of "/achivement.save": at the menu's start and
// whenever the panel is shown it reads the file, merges the setting documents into it and
// writes it back. Entries are matched by name: a stored one keeps its flags and its place and
// takes the document's texts; a new one is appended; one the documents dropped stays. The
// menu reads the endings to decide which protagonists it offers. The panel shows one
// protagonist's page at a time: the endings as cards (picture and name once achieved, the
// requirement until then), the achievements with a mark once confirmed, and the best score.
#include <string>
#include <vector>

#include "core/Types.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "studies/Endding.h"

namespace engine {
class GameObject;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace game {

// One ending card.
class EndingDisplay : public engine::Component {
 public:
  engine::Handle<engine::ui::Text> EndingText;
  engine::Handle<engine::ui::Image> EnddingImg;
  engine::Handle<engine::GameObject> EndingRequirement, AchiveSimbol;
  engine::Handle<engine::ui::Text> RequirementText;
  void SetEndingDisplay(const Endding& endding);
};

// One achievement card.
class AchivementDisplay : public engine::Component {
 public:
  engine::Handle<engine::ui::Text> AchivementName, AchivementStr;
  engine::Handle<engine::GameObject> AchivedSimbol;
  void SetAchivementDisplay(const Achivement& achivement);
};

// A grid of cards.
class AchivementAndEndingPanel : public engine::Component {
 public:
  engine::Handle<engine::GameObject> Content;
  int ItemSingleArray = 4;  // cards per row
  engine::Vec2 cellSize{200, 120};
  engine::Vec2 spacing{12, 12};
  void AddItem(engine::GameObject* item);
  void ClearContent();
};

class EnddingSystem : public engine::Component {
 public:
  static constexpr const char* kRequirementPrefix = "达成要求：";
  static constexpr const char* kUnknownEnding = "？？？？？";

  std::vector<Endding> EndingList;
  std::vector<Achivement> AchivementList;
  int HightestScore = 0;
  int HightestScoreXiaohu = 0;

  engine::Handle<AchivementAndEndingPanel> EndingPanel, AchivementPanel;
  engine::Handle<engine::ui::Text> CurrentDisplayCharacter, HighestPoint;
  UiTemplate EndingCard, AchivementCard;
  engine::Handle<engine::ui::Image> PipiBtn, XiaohuBtn, FeifeiBtn;
  engine::Color ClickColor{0.95f, 0.75f, 0.3f, 1};

  // Reads the file, merges the documents and writes the file back.
  void LoadContent();
  // The documents merged into the lists, by name.
  void LoadAchivementSettingXml();
  void LoadEnddingSettingXml();
  void MergeAchivements(const std::vector<Achivement>& document);
  void MergeEndings(const std::vector<Endding>& document);
  bool CheckAchivementContain(const std::string& achivementName) const;
  bool CheckEndingContain(const std::string& EndingName) const;
  // Writes the file from the lists and both best scores; false (logged) when it could not be
  // written or an unreadable file there must not be written over.
  bool SaveDate();

  // The pages; the first is drawn whenever the panel is shown.
  void EndingAndAchivementDisplay();
  void DisplayPipi();
  void DisplayXiaohu();
  void DisplayFeifei();

  // Whether at least one ending of this protagonist has been achieved.
  bool AnyEndingAchieved(MainCharacterName who) const;

  void onEnable() override { EndingAndAchivementDisplay(); }

 private:
  void DrawPage(MainCharacterName who);
  bool blocked_ = false;
};

// The gallery's page area under `panel` (the menu's gallery panel), wired to a new gallery on
// it.
EnddingSystem* buildGallery(engine::GameObject* panel);

}  // namespace game
