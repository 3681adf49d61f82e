#pragma once
// Dialogue scripts: the one XML shape in which the setting documents write a branching
// conversation (the contacts' chats, the coding data assistant's messages, the office's talks
// and the head teacher's messages). A node is a `Dialogue` element:
//
//   <Dialogue …>
//     <Content>sentence；sentence；…</Content>
//     <WhenContentEnd Action="Options|TalkEnd|AddWork|EndAndTalk|BecomeLover"> … </WhenContentEnd>
//   </Dialogue>
//
// "Options" holds `Option` children (OptionName, a Consume text, the next Dialogue node);
// "TalkEnd" holds the reward list, one "key：n" per child; "AddWork" names a character task in
// its first child; "EndAndTalk" has a Situation ("每日" or "假期"); "BecomeLover" nothing more.
//
// DialogueScript reads nodes and applies reward lists; ScriptReader is the walk that every
// reader shares (content, then the end action, through the options to any depth) with the
// presentation left to the reader: the office's box and the phone's chat derive from it.
#include <memory>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Answer.h"
#include "engine/Component.h"
#include "engine/Sequence.h"
#include "engine/Task.h"

namespace game {

struct Character;

// A script node together with the document it lives in, so a node kept for later (today's
// chat messages, a queued office talk) stays valid whoever loaded it.
struct ScriptNode {
  std::shared_ptr<const pugi::xml_document> document;
  pugi::xml_node node;

  explicit operator bool() const { return static_cast<bool>(node); }
  // Another node of the same document.
  ScriptNode at(pugi::xml_node other) const { return {document, other}; }
};

enum class ScriptEnd { Options, TalkEnd, AddWork, EndAndTalk, BecomeLover, Unknown };

// One reply of an "Options" end: what the player sees is the name followed directly by the
// consume text (which the chat also charges).
struct ScriptOption {
  std::string OptionName;
  std::string Consume;
  pugi::xml_node Dialogue;  // the node the reply leads to; null when the content forgot it
  std::string Label() const { return OptionName + Consume; }
};

struct ScriptReward {
  std::string key;
  int value = 0;
};

class DialogueScript {
 public:
  static constexpr std::string_view kSentenceSeparator = "；";
  static constexpr std::string_view kKeySeparator = "：";

  // The document parsed from text, shared; null (logged) when it does not parse.
  static std::shared_ptr<const pugi::xml_document> Parse(std::string_view xmlText,
                                                         std::string_view nameForLog);
  // The setting document "XmlSetting/" + name, shared; null (logged) when missing or broken.
  static std::shared_ptr<const pugi::xml_document> LoadDocument(const std::string& name);
  // The first `Dialogue` element at or below `root` whose attribute `attribute` is `value`;
  // a null node when none is.
  static ScriptNode FindByName(const ScriptNode& root, const char* attribute,
                               std::string_view value);
  // The first `Dialogue` element of a text that holds one script (the text may be the element
  // itself); a null node (logged) when the text holds none.
  static ScriptNode FromText(std::string_view xmlText);

  // The inner text of the node's first `Content`.
  static std::string Content(pugi::xml_node node);
  // The content's sentences in order, each trimmed; empty ones (a doubled or trailing "；")
  // are left out, since they would show as empty bubbles or clicks on nothing.
  static std::vector<std::string> Sentences(std::string_view content);
  // The end action of the node's first `WhenContentEnd`; `action` receives the raw value.
  static ScriptEnd EndOf(pugi::xml_node node, std::string* action = nullptr);
  // The reply options of an "Options" end, in document order.
  static std::vector<ScriptOption> Options(pugi::xml_node node);
  // The entries of a "TalkEnd" reward list, in document order. Empty entries are skipped
  // silently; an entry without "：" or with a value that is not a whole number is logged and
  // skipped.
  static std::vector<ScriptReward> Rewards(pugi::xml_node node);
  // The task named by an "AddWork" end; the Situation of an "EndAndTalk" end.
  static std::string WorkName(pugi::xml_node node);
  static std::string Situation(pugi::xml_node node);

  // Applies the node's reward list in order, each entry through its reporting operation (the
  // line goes onto the gain stack). "好感度" raises the favour of `with`; without a person it
  // is logged and skipped. A key outside the list is logged "SomethingWrong" with the key.
  static void ApplyRewards(pugi::xml_node node, Character* with);
  static void ApplyReward(const ScriptReward& reward, Character* with);
};

// The walk of a script, shared by its readers. A reader derives from it, says which end
// actions it accepts and shows the steps its own way; the walk runs on the reader, so it stops
// when the reader's object goes.
//
//   Play(node): the content, then the end action; "Options" shows the options and waits for
//   Choose(i); the chosen option's cost is taken (TakeCost may refuse: the walk keeps waiting),
//   the reply shown, and the walk goes on with the option's node. An end the reader does not
//   accept, or an unknown one, is logged "SomethingWrong" and ends the walk (OnWalkBroken).
class ScriptReader : public engine::Component {
 public:
  // Starts walking `node`, ending any walk under way.
  void Play(ScriptNode node);
  // Starts at the node's end action, its content taken as shown already (a conversation left
  // at its options and opened again).
  void Resume(ScriptNode node);
  // The player picks option `index` (from 0) of the options shown; ignored while no options
  // wait.
  void Choose(int index);
  bool Walking() const { return walk_.running(); }
  // The node being walked now; null before and after a walk.
  const ScriptNode& CurrentNode() const { return current_; }
  // Whether the walk waits at options now.
  bool WaitingForChoice() const { return !offered_.empty(); }

 protected:
  // The person the conversation is with ("好感度" goes to them); may be null.
  virtual Character* TalkingWith() { return nullptr; }
  virtual bool Accepts(ScriptEnd end) const = 0;
  // The text of a node, shown sentence by sentence; the walk waits until it is done.
  virtual engine::Sequence ShowContent(std::string content) = 0;
  // The options are offered; the reader calls Choose when the player picks one.
  virtual void ShowOptions(const std::vector<ScriptOption>& options) = 0;
  // All options withdrawn, after a choice.
  virtual void HideOptions() {}
  // Whether the option may be taken; a reader that charges takes its cost here.
  virtual bool TakeCost(const ScriptOption& option);
  // The reply chosen, before its node is walked.
  virtual engine::Sequence ShowReply(ScriptOption option);
  // The end actions; TalkEnd's default applies the rewards.
  virtual engine::Sequence OnTalkEnd(ScriptNode node);
  virtual engine::Sequence OnAddWork(std::string work);
  virtual engine::Sequence OnEndAndTalk(std::string situation);
  virtual engine::Sequence OnBecomeLover();
  // The walk ended at an end it could not act on (already logged).
  virtual void OnWalkBroken() {}

 private:
  engine::Sequence Walk(ScriptNode node, bool contentShown);
  engine::Task<int> WaitForChoice(std::vector<ScriptOption> options);

  engine::SequenceHandle walk_;
  ScriptNode current_;
  std::vector<ScriptOption> offered_;
  engine::Answer<int> chosen_;
};

}  // namespace game
