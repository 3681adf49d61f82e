// The menu's gallery: its merge of the setting documents into a stored record by name, and the
// pages it draws from it.
#include <gtest/gtest.h>

#include "core/run_world.h"
#include "engine/SaveFile.h"
#include "engine/Settings.h"
#include "engine/ui/Text.h"
#include "studies/AchivementRecord.h"
#include "studies/EnddingSystem.h"

namespace game::testing {
namespace {

// Runs the menu's gallery against a save file on disk. Each test writes an old record or leaves it
// out, opens the gallery, then looks at the merged lists, the file written back or the texts on
// the page. The record has to be written before open(), because showing the panel is what reads
// it. The best scores come from two places: the save file for the first two characters, and the
// settings for 菲菲.
class GalleryTest : public RunWorld {
 protected:
  EnddingSystem* gallery = nullptr;

  void open() {
    build();
    engine::GameObject* panel = engine::GameObject::createUi("AchivementPanel", canvas);
    // Hidden while the gallery is built, so that the reading and drawing wait until every part is
    // in place.
    panel->setActive(false);
    gallery = buildGallery(panel);
    panel->setActive(true);  // showing it reads the file and draws the first page
    rt.step();
  }
  std::vector<std::string> texts(const char* name) const {
    std::vector<std::string> out;
    for (auto* t : gallery->gameObject().getComponentsInChildren<engine::ui::Text>(false))
      if (t->gameObject().name() == name) out.push_back(t->text);
    return out;
  }
  // The pointer leads into the list passed in, so it holds only while that list is unchanged. An
  // unknown name gives null, and the callers below use the result directly, so they must ask for
  // names that exist.
  static const Endding* ending(const std::vector<Endding>& list, const std::string& name) {
    for (const Endding& e : list)
      if (e.EnddingName == name) return &e;
    return nullptr;
  }
};

TEST_F(GalleryTest, TheMergeKeepsWhatWasAchievedAndTakesTheDocumentsTexts) {
  const std::vector<Endding> document = achivement_record::LoadEndingDocument();
  ASSERT_EQ(document.size(), 14u);
  AchivementSaver old;
  // An ending achieved under an older requirement text, first in the list; one the documents no
  // longer have; a confirmed achievement with an old description.
  old.EnddingList = {{MainCharacterName::Pipi, "结构设计师", "旧", "旧", true, "旧的要求"},
                     {MainCharacterName::Pipi, "旧结局", "", "", true, "要求"}};
  old.AchivementList = {{MainCharacterName::Pipi, "购物狂", "旧的描述", false, true}};
  old.HightestScore = 42;
  ASSERT_TRUE(engine::SaveFile::write(path("/achivement.save"), old));
  open();
  const std::vector<Endding>& list = gallery->EndingList;
  // The 14 endings of the documents plus "旧结局". The stored "结构设计师" is matched by name and not
  // added a second time.
  ASSERT_EQ(list.size(), 15u);
  // Stored entries keep their places at the front, although the documents list this ending later.
  EXPECT_EQ(list[0].EnddingName, "结构设计师");
  EXPECT_TRUE(list[0].IsEnddingAchived);
  EXPECT_EQ(list[0].EnddingRequirment, ending(document, "结构设计师")->EnddingRequirment);
  EXPECT_EQ(list[1].EnddingName, "旧结局");
  // This ending was not in the stored record, so it comes in from the documents as not achieved.
  EXPECT_FALSE(ending(list, "施工员")->IsEnddingAchived);
  ASSERT_EQ(gallery->AchivementList.size(), 16u);
  // The confirmation survives the merge, while the old description is replaced by the document's.
  EXPECT_TRUE(gallery->AchivementList[0].AchivementCheck);
  EXPECT_NE(gallery->AchivementList[0].AchivementStr, "旧的描述");
  // Written back whole.
  std::optional<AchivementSaver> file =
      engine::SaveFile::read<AchivementSaver>(path("/achivement.save"));
  ASSERT_TRUE(file);
  EXPECT_EQ(file->EnddingList.size(), 15u);
  EXPECT_EQ(file->HightestScore, 42);
  EXPECT_TRUE(gallery->AnyEndingAchieved(MainCharacterName::Pipi));
  EXPECT_FALSE(gallery->AnyEndingAchieved(MainCharacterName::Xiaohu));
}

TEST_F(GalleryTest, APageShowsItsEndingsItsConfirmedAchievementsAndItsBestScore) {
  AchivementSaver old;
  old.EnddingList = {{MainCharacterName::Pipi, "施工员", "", "", true, "顺利毕业"}};
  // The two flags are achieved and confirmed. Both achievements are made, but only the second is
  // confirmed, so one mark is expected below.
  old.AchivementList = {{MainCharacterName::Pipi, "购物狂", "", true, false},
                        {MainCharacterName::Pipi, "最强王者", "", true, true}};
  old.HightestScore = 1234;
  old.HightestScoreXiaohu = 99;
  ASSERT_TRUE(engine::SaveFile::write(path("/achivement.save"), old));
  open();
  EXPECT_EQ(texts("CurrentDisplayCharacter"), std::vector<std::string>{"当前展示角色：皮皮"});
  EXPECT_EQ(texts("HighestPoint"), std::vector<std::string>{"角色最高分：1234"});
  std::vector<std::string> endings = texts("EndingText");
  // The first character has five endings. The one achieved shows its name, and the others still
  // have a card, with question marks for the name.
  ASSERT_EQ(endings.size(), 5u);
  EXPECT_EQ(endings[0], "施工员");
  EXPECT_EQ(endings[1], "？？？？？");
  // Made in an unfinished run: no mark; confirmed: the mark.
  int marks = 0;
  for (auto* a : gallery->gameObject().getComponentsInChildren<AchivementDisplay>(false))
    marks += a->AchivedSimbol->activeSelf() ? 1 : 0;
  EXPECT_EQ(marks, 1);

  gallery->DisplayXiaohu();
  rt.step();
  EXPECT_EQ(texts("HighestPoint"), std::vector<std::string>{"角色最高分：99"});
  // The new page's cards take the grid from its first place on.
  std::vector<EndingDisplay*> cards =
      gallery->EndingPanel->gameObject().getComponentsInChildren<EndingDisplay>(false);
  // A count of five also shows that the cards of the previous page are gone.
  ASSERT_EQ(cards.size(), 5u);
  EXPECT_EQ(cards[0]->gameObject().transform().anchoredPosition.x, 0);
  EXPECT_EQ(cards[0]->gameObject().transform().anchoredPosition.y, 0);
  gallery->DisplayFeifei();
  rt.step();
  // Her best score is read from the settings, where nothing is stored yet, so the page shows 0 and
  // not a score from the file.
  EXPECT_EQ(texts("HighestPoint"), std::vector<std::string>{"角色最高分：0"});
  EXPECT_EQ(texts("EndingText").size(), 4u);
  engine::Settings::SetInt("菲菲最高分", 5000);
  // Drawing the page again is enough to pick up the new setting; the gallery need not be reopened.
  gallery->DisplayFeifei();
  rt.step();
  EXPECT_EQ(texts("HighestPoint"), std::vector<std::string>{"角色最高分：5000"});
}

TEST_F(GalleryTest, WithoutAFileTheGalleryWritesOneFromTheDocuments) {
  // No record is written beforehand, so the lists saved here come from the documents alone:
  // nothing is achieved and the score is 0.
  open();
  std::optional<AchivementSaver> file =
      engine::SaveFile::read<AchivementSaver>(path("/achivement.save"));
  ASSERT_TRUE(file);
  EXPECT_EQ(file->EnddingList.size(), 14u);
  EXPECT_EQ(file->AchivementList.size(), 16u);
  EXPECT_EQ(file->HightestScore, 0);
}

}  // namespace
}  // namespace game::testing
