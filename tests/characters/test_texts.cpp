// The persons' texts in "Dialogue", the objects' texts in "ItemDialogue" and the protagonist's
// stock lines, with what a look-up answers when a text is not there.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "characters/DialogueManager.h"
#include "characters/GlobalXmlHandle.h"
#include "characters/XmlHandle.h"
#include "engine/Log.h"
#include "engine/Random.h"

namespace game {
namespace {

class TextsTest : public ::testing::Test {
 protected:
  // The log settings and the random seed are shared by the whole process, so the quiet flag is
  // remembered here and put back in TearDown. Capturing is what Log::contains searches, and the
  // fixed seed makes the hundred draws repeatable.
  void SetUp() override {
    quiet_ = engine::Log::quiet();
    engine::Log::setQuiet(true);
    engine::Log::startCapture();
    engine::Random::seed(7);
  }
  void TearDown() override {
    engine::Log::stopCapture();
    engine::Log::setQuiet(quiet_);
  }
  bool quiet_ = false;
};

TEST_F(TextsTest, APersonsTextsAreFoundByLevelAndAMissingOneSaysError) {
  const MyTool::XmlHandle aunt("大阿姨");
  EXPECT_EQ(aunt.FindGreetingText("Friend"), "小伙子又来啦？今天的红烧肉刚出锅。");
  EXPECT_EQ(aunt.FindImBusyText(), "哎呀，阿姨这会儿忙不过来，后面还排着长队呢！");
  EXPECT_EQ(aunt.GetOptionContent("打饭"),
            "来来来，今天的菜都新鲜着呢。；要一荤一素，还是两荤两素？");
  EXPECT_EQ(aunt.GetOptionContent("两荤两素", "Relationship", "GoodFriend"),
            "给你装得满满的，吃饱了好好学习。");
  // A set of a hundred draws shows both that each line can come up and that no other does.
  std::set<std::string> lines;
  for (int i = 0; i < 100; ++i) lines.insert(aunt.GetTalkingText("Lover"));
  EXPECT_EQ(lines, (std::set<std::string>{"谈恋爱啦？好事！带对象来，阿姨给你们加菜。",
                                          "年轻真好啊，要好好珍惜。"}));
  // Has to stand before the failing look-ups below, which write this very text to the log.
  EXPECT_FALSE(engine::Log::contains("SomeThingWrong"));

  const MyTool::XmlHandle nobody("无名氏");
  // Misses of each kind: an unknown level, option, person and object. All answer with the same
  // text instead of throwing.
  const std::string missing[] = {
      aunt.FindGreetingText("Enemy"),    aunt.GetTalkingText("Enemy"),
      aunt.GetOptionContent("三荤三素"), aunt.GetOptionContent("一荤一素", "Relationship", "Enemy"),
      nobody.FindGreetingText("Friend"), nobody.FindImBusyText(),
      nobody.GetOptionContent("打饭"),   DialogueManager::FindItemText("不存在的东西")};
  for (const std::string& text : missing) EXPECT_EQ(text, "error");
  EXPECT_TRUE(engine::Log::contains("SomeThingWrong"));
}

TEST_F(TextsTest, AStockLineIsDrawnAmongTheGroupsElementsOnly) {
  pugi::xml_document doc;
  // With its default options pugixml drops the comment while parsing, but the loose text stays as
  // a node among the lines, and a draw over all child nodes could land on it.
  doc.load_string(R"(<MyWordSetting>
    <学习完成>
      <轻松>
        <!-- a comment is no line -->
        <Line>甲</Line>
        text between is no line
        <Line>乙</Line>
      </轻松>
    </学习完成>
  </MyWordSetting>)");
  std::set<std::string> lines;
  for (int i = 0; i < 100; ++i)
    lines.insert(MyTool::GlobalXmlHandle::GetContent(doc, "学习完成", "轻松"));
  EXPECT_EQ(lines, (std::set<std::string>{"甲", "乙"}));
  EXPECT_EQ(MyTool::GlobalXmlHandle::GetContent(doc, "学习完成", "很重"), "error");
}

}  // namespace
}  // namespace game
