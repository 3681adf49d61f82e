// The chat's content in every world: every contact that can message has its scripts, every
// name the chat looks up is a person of the world, and every script plays in the chat to an
// end the chat accepts, with commands, costs and rewards it knows.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "characters/Character.h"
#include "characters/CharacterSetting.h"
#include "core/hub/InteractiveManager.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "engine/Xml.h"
#include "phone/ChattingDirector.h"
#include "studies/DialogueScript.h"

namespace game::testing {
namespace {

// Checks the chat scripts of each world as data, without opening a chat window. The test loads the
// people and the chat documents, gathers the names of the world's persons, and hands every script
// to CheckPaths, which follows each reply down to its end through the readers of DialogueScript
// and ChattingDirector. Failures carry the path taken, in the form person/script > reply, so the
// faulty branch can be found in the XML.
class ChatContent : public ::testing::TestWithParam<MainCharacterName> {};

// Every path from `node`: its sentences, costs and rewards, and whether it ends in BecomeLover.
void CheckPaths(pugi::xml_node node, const std::string& where, bool loverEnds,
                std::set<std::string>& ends) {
  // The words a script may use. A command or reward newly taught to the chat has to be added here
  // before scripts can use it.
  static const std::set<std::string> commands = {"转账", "主角", "约会", "表白提醒"};
  static const std::set<std::string> rewards = {"想象力", "记忆力", "智商",   "魅力",
                                                "心情",   "健康",   "好感度", "排位胜率"};
  // A failed ASSERT leaves only this call, so the other branches and scripts are still checked.
  ASSERT_FALSE(DialogueScript::Content(node).empty()) << where;
  for (const std::string& s : DialogueScript::Sentences(DialogueScript::Content(node))) {
    // A command with no closing $ reads as "?", which is not in the set, so it fails here too.
    const ChatSentence c = ChattingDirector::ReadSentence(s);
    if (c.command.empty()) continue;
    EXPECT_TRUE(commands.count(c.command)) << where << ": " << s;
    if (c.command == "转账") EXPECT_TRUE(engine::parseIntIn(c.argument, 1, 100000)) << where;
  }
  std::string action;
  const ScriptEnd end = DialogueScript::EndOf(node, &action);
  ends.insert(action);
  switch (end) {
    case ScriptEnd::Options: {
      const std::vector<ScriptOption> options = DialogueScript::Options(node);
      ASSERT_FALSE(options.empty()) << where;
      // A reply that can't be paid for stays on offer and nothing happens, so a player with no
      // money or points needs one without cost to get on.
      bool free = false;
      for (const ScriptOption& o : options) {
        free = free || o.Consume.empty();
        for (const std::string& item : DialogueScript::Sentences(o.Consume)) {
          const std::vector<std::string> kv = engine::split(item, "：");
          // The size is tested first, which keeps kv[0] and kv[1] from being read when the colon
          // is missing.
          EXPECT_TRUE(kv.size() == 2 && (kv[0] == "行动力" || kv[0] == "现金") &&
                      engine::parseIntIn(kv[1], 0, 100000))
              << where << ": " << item;
        }
        // The chosen reply is stored in the transcript as $主角：name$ between ； marks. Any of these
        // characters in the name would break it up on replay.
        for (const char* bad : {"：", "；", "$"})
          EXPECT_EQ(o.OptionName.find(bad), std::string::npos) << where << ": " << o.OptionName;
        ASSERT_TRUE(o.Dialogue) << where << ": " << o.OptionName;
        CheckPaths(o.Dialogue, where + " > " + o.OptionName, loverEnds, ends);
      }
      EXPECT_TRUE(free) << where << ": every reply costs something";
      break;
    }
    case ScriptEnd::TalkEnd:
      EXPECT_FALSE(loverEnds) << where << " must end in BecomeLover";
      // Rewards() reports a badly formed entry only in the log, so the log is captured around the
      // loop and must stay empty.
      engine::Log::startCapture();
      for (const ScriptReward& r : DialogueScript::Rewards(node))
        EXPECT_TRUE(rewards.count(r.key)) << where << ": " << r.key;
      EXPECT_TRUE(engine::Log::stopCapture().empty()) << where << ": a reward that is not key：n";
      break;
    case ScriptEnd::BecomeLover:
      EXPECT_TRUE(loverEnds) << where << " must not end in BecomeLover";
      break;
    default:
      ADD_FAILURE() << where << ": the chat does not play the end " << action;
  }
}

TEST_P(ChatContent, EveryContactHasScriptsThatPlayInTheChat) {
  const MainCharacterName world = GetParam();
  // Both documents stay alive for the whole test, because pugixml nodes are only handles into
  // them.
  std::unique_ptr<pugi::xml_document> people = InteractiveManager::LoadXml("CharacterSetting");
  std::unique_ptr<pugi::xml_document> chats = InteractiveManager::LoadXml("WeChatDialogueSetting");
  ASSERT_TRUE(people && chats);
  std::set<std::string> persons, befriendable;
  for (const Character& c :
       ReadCharacterSetting(InteractiveManager::SelectMainCharacterNode(*people, world))) {
    persons.insert(c.GetCharacterName());
    // Those with CharacterFetters can become friends, and each must have a section of scripts by
    // the end.
    if (c.CharacterFetters) befriendable.insert(c.GetCharacterName());
  }
  const pugi::xml_node section = InteractiveManager::SelectMainCharacterNode(*chats, world);
  ASSERT_TRUE(section);
  std::set<std::string> sections;
  for (const pugi::xpath_node& n : engine::xml::select(section, ".//Dialogues")) {
    const std::string who = engine::xml::attr(n.node(), "CharacterName");
    EXPECT_TRUE(persons.count(who)) << who << " is nobody of this world";
    // Noted before the skip below, so a section without scripts of its own still counts as
    // present.
    sections.insert(who);
    // The head teacher's messages come from the office's own document.
    if (!n.node().child("Dialogue")) continue;
    const bool mother = who == "妈妈";
    std::set<std::string> names, ends;
    for (pugi::xml_node d : n.node().children("Dialogue")) {
      const std::string name = engine::xml::attr(d, "DiaogueName");
      names.insert(name);
      // The script repeats its section's name, and the two must agree.
      EXPECT_EQ(engine::xml::attr(d, "CharacterName"), who);
      const bool lover = name == "恋人";
      // The first two worlds' lover scripts follow a confession that has made the lover.
      CheckPaths(d, who + "/" + name, lover && world == MainCharacterName::Feifei, ends);
      // The list's sketch is made from the first sentence, so a script has to open with words and
      // not with a command.
      EXPECT_FALSE(engine::startsWith(DialogueScript::Content(d), "$")) << who << "/" << name;
    }
    // The mother has her own set, with a separate start of term for good, middling and bad grades.
    const char* needed[] = {"学期开始", "临近考试", "日常", "最后一年", "特殊"};
    const char* mothers[] = {
        "游戏开始", "成绩好新学期开始", "成绩一般新学期开始", "成绩差新学期开始",
        "日常",     "最后一年"};
    if (mother)
      for (const char* m : mothers) EXPECT_TRUE(names.count(m)) << "妈妈 has no " << m;
    else
      for (const char* m : needed) EXPECT_TRUE(names.count(m)) << who << " has no " << m;
  }
  // Who can message: the mother, the starting friend and everyone who can become a friend.
  EXPECT_TRUE(sections.count("妈妈"));
  if (world == MainCharacterName::Xiaohu) EXPECT_TRUE(sections.count("小芸"));
  if (world == MainCharacterName::Feifei) EXPECT_TRUE(sections.count("闺蜜"));
  for (const std::string& who : befriendable) EXPECT_TRUE(sections.count(who)) << who;
}

// Each world runs as a test of its own; one not listed here goes unchecked.
INSTANTIATE_TEST_SUITE_P(Worlds, ChatContent,
                         ::testing::Values(MainCharacterName::Pipi, MainCharacterName::Xiaohu,
                                           MainCharacterName::Feifei));

}  // namespace
}  // namespace game::testing
