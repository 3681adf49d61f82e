// The desk computer's library record window: its eight lines from the hub's record, its scale-in
// and its close.
#include <gtest/gtest.h>

#include "characters/LibrarySystem.h"
#include "core/run_world.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "phone/MyComputerPanel.h"

namespace game::testing {
namespace {

TEST(LibraryWindow, ProgressIsWrittenAsAPercentWithItsOneDecimal) {
  // A whole percentage drops its decimal, so 0.4 is "40%" and not "40.0%". Values such as 0.013f
  // have no exact binary form, so the text has to be rounded to the one decimal.
  const std::pair<float, const char*> rows[] = {
      {0.013f, "1.3%"}, {0.987f, "98.7%"}, {0.999f, "99.9%"}, {0.4f, "40%"}, {0, "0%"}};
  for (const auto& [percent, text] : rows) EXPECT_EQ(LibrarySystem::PercentText(percent), text);
}

class LibraryWindowTest : public RunWorld {
 protected:
  void SetUp() override {
    RunWorld::SetUp();
    startNewGame(MainCharacterName::Pipi);
    pc = buildMyComputerPanel(canvas)->getComponent<MyComputerPanel>();
    registerLibrarySystem(*pc);
    pc->OpenComputerPanel();
    rt.step();
  }
  static std::string text(engine::Handle<engine::ui::Text>& t) { return t ? t->text : "<none>"; }
  MyComputerPanel* pc = nullptr;
};

TEST_F(LibraryWindowTest, TheWindowShowsTheRecordScalesInAndGoesWhenClosed) {
  LibraryRecord& r = hub->library;
  // Three science books and two classics, with the art book below, make 6: 6 / 75 is the 8%
  // expected, and 6 lies in the 5 to 14 range of the first title.
  for (int i = 0; i < 5; ++i) r.ReadABook(i < 3 ? BookType::科普读物 : BookType::古籍经典);
  r.ReadABook(BookType::文学艺术);
  r.FindGoodBookRate = 15;
  pc->OpenLibrarySystem();
  // Fatal, because the next line takes child 0.
  ASSERT_EQ(pc->ExePanel->childCount(), 1u);
  engine::GameObject* w = pc->ExePanel->child(0);
  auto* window = w->getComponent<LibrarySystem>();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(text(window->TotalBorrowBookNum), "总阅读图书数量：6");
  EXPECT_EQ(text(window->PopularScienceBookNum), "科普类图书阅读数量：3");
  EXPECT_EQ(text(window->ArtsBookNum), "艺术类图书阅读数量：1");
  EXPECT_EQ(text(window->classicsBookNum), "经典类图书阅读数量：2");
  EXPECT_EQ(text(window->Percent), "8%");
  EXPECT_EQ(text(window->Achivement), "小有所学");
  EXPECT_EQ(text(window->CharmReward), "魅力+10");
  EXPECT_EQ(text(window->FindBookRate), "当前找到好书的概率：15%");
  stepSeconds(0.25f);
  EXPECT_EQ(w->transform().localScale.x, 1);
  w->findDeep("ClosePanel")->getComponent<engine::ui::Button>()->click();
  // Closing takes time: the window is still a child after 0.1 s and gone by 0.25 s. The pointer w
  // must not be used after that.
  stepSeconds(0.1f);
  EXPECT_EQ(pc->ExePanel->childCount(), 1u);
  stepSeconds(0.15f);
  EXPECT_EQ(pc->ExePanel->childCount(), 0u);
}

}  // namespace
}  // namespace game::testing
