/*
 * Turns XML dialogue nodes into plain values (sentences, end action, options, rewards), applies
 * the rewards, and runs the conversation as a coroutine. Play and Resume start Walk, which shows a
 * node's content, reads its end action, and either waits for an option and moves on to that
 * option's node, or runs one closing hook and stops. Choose hands the player's pick to the waiting
 * walk through chosen_, while offered_ holds the options on show and doubles as the sign that a
 * choice is awaited. The reading functions lean on pugixml's null nodes: a missing element yields
 * another null node, so lookups can be chained without checks.
 */
#include "studies/DialogueScript.h"

#include <utility>

#include "characters/Character.h"
#include "core/hub/InteractiveManager.h"
#include "core/player/Player.h"
#include "engine/Log.h"
#include "engine/Numbers.h"
#include "engine/Resources.h"
#include "engine/Task.h"
#include "engine/Text.h"
#include "engine/Xml.h"

namespace game {

namespace {

// The pointer leads into the Player singleton, so fetch it for one use and don't keep it past the
// scene.
PlayerPropertise* Attributes() {
  if (Player::Instance) return &Player::Instance->playerPropertise;
  engine::Log::warning("DialogueScript: no player in this scene; the reward is lost");
  return nullptr;
}

// The ranked-game rate raised (to its cap), its line on the gain stack.
void WinRateIncrease(int value) {
  if (InteractiveManager* hub = InteractiveManager::Instance.get())
    hub->WinRateIncrease(value);
  else
    engine::Log::warning("DialogueScript: no hub in this scene; the win rate stays");
}

// The match is exact and case-sensitive: "talkend" gives Unknown, which makes Walk log the raw
// text and stop.
ScriptEnd EndNamed(std::string_view action) {
  if (action == "Options") return ScriptEnd::Options;
  if (action == "TalkEnd") return ScriptEnd::TalkEnd;
  if (action == "AddWork") return ScriptEnd::AddWork;
  if (action == "EndAndTalk") return ScriptEnd::EndAndTalk;
  if (action == "BecomeLover") return ScriptEnd::BecomeLover;
  return ScriptEnd::Unknown;
}

}  // namespace

// ---- reading ------------------------------------------------------------------------------

std::shared_ptr<const pugi::xml_document> DialogueScript::Parse(std::string_view xmlText,
                                                                std::string_view nameForLog) {
  std::unique_ptr<pugi::xml_document> doc = engine::xml::parse(xmlText, nameForLog);
  // A pugixml node is a bare handle into its document's memory, so the document is shared and
  // travels with its nodes in ScriptNode. A null result of the parse becomes an empty pointer
  // here, which callers test.
  return std::shared_ptr<const pugi::xml_document>(std::move(doc));
}

std::shared_ptr<const pugi::xml_document> DialogueScript::LoadDocument(const std::string& name) {
  const std::string path = "XmlSetting/" + name;
  std::optional<std::string> text = engine::Resources::loadText(path);
  if (!text) {
    engine::Log::error("cannot load the setting document " + path);
    return nullptr;
  }
  return Parse(*text, path);
}

ScriptNode DialogueScript::FindByName(const ScriptNode& root, const char* attribute,
                                      std::string_view value) {
  if (!root) return {};
  // The root is tested on its own because ".//Dialogue" selects descendants and would miss it.
  if (std::string_view(root.node.name()) == "Dialogue" &&
      engine::xml::attr(root.node, attribute) == value)
    return root;
  // The match goes through root.at so that the result shares ownership of the same document.
  for (const pugi::xpath_node& n : engine::xml::select(root.node, ".//Dialogue"))
    if (engine::xml::attr(n.node(), attribute) == value) return root.at(n.node());
  return {};
}

ScriptNode DialogueScript::FromText(std::string_view xmlText) {
  std::shared_ptr<const pugi::xml_document> doc = Parse(xmlText, "a dialogue script");
  if (!doc) return {};
  pugi::xml_node top = doc->document_element();
  // find_node also searches below the top element without testing it, hence the check of top
  // itself first. A script wrapped in other elements is found at whatever depth it sits.
  pugi::xml_node node =
      std::string_view(top.name()) == "Dialogue" ? top : top.find_node([](pugi::xml_node n) {
        return std::string_view(n.name()) == "Dialogue";
      });
  if (!node) {
    engine::Log::error("SomethingWrong: the text holds no dialogue script");
    return {};
  }
  return {doc, node};
}

std::string DialogueScript::Content(pugi::xml_node node) {
  return engine::xml::innerText(node.child("Content"));
}

std::vector<std::string> DialogueScript::Sentences(std::string_view content) {
  std::vector<std::string> out;
  // For example "Hi； ；Bye；" gives two sentences, "Hi" and "Bye": the blank piece is empty once
  // trimmed.
  for (const std::string& part : engine::split(content, kSentenceSeparator)) {
    std::string s = engine::trim(part);
    if (!s.empty()) out.push_back(std::move(s));
  }
  return out;
}

ScriptEnd DialogueScript::EndOf(pugi::xml_node node, std::string* action) {
  const std::string value = engine::xml::attr(node.child("WhenContentEnd"), "Action");
  if (action) *action = value;
  return EndNamed(value);
}

std::vector<ScriptOption> DialogueScript::Options(pugi::xml_node node) {
  std::vector<ScriptOption> out;
  // An Option without a Dialogue child is kept with a null node, so the player can still pick it;
  // Walk reports the dead end after showing the reply.
  for (pugi::xml_node o : node.child("WhenContentEnd").children("Option"))
    out.push_back({engine::xml::attr(o, "OptionName"), engine::trim(engine::xml::innerText(o.child("Consume"))),
                   o.child("Dialogue")});
  return out;
}

std::vector<ScriptReward> DialogueScript::Rewards(pugi::xml_node node) {
  std::vector<ScriptReward> out;
  // The tag name of an entry plays no part, since key and number both come from its text: "魅力：5"
  // gives key "魅力" and value 5. Nodes that aren't elements, such as loose text, are passed over.
  for (pugi::xml_node entry : node.child("WhenContentEnd").children()) {
    if (entry.type() != pugi::node_element) continue;
    const std::string text = engine::trim(engine::xml::innerText(entry));
    if (text.empty()) continue;
    const std::vector<std::string> parts = engine::split(text, kKeySeparator);
    std::optional<int> value;
    // A piece after a second separator is ignored. The bounds also keep the negation in
    // ApplyReward far from integer overflow.
    if (parts.size() >= 2) value = engine::parseIntIn(engine::trim(parts[1]), -1000000, 1000000);
    if (!value) {
      engine::Log::error("SomethingWrong: the reward entry \"" + text + "\" is not key：number");
      continue;
    }
    out.push_back({engine::trim(parts[0]), *value});
  }
  return out;
}

std::string DialogueScript::WorkName(pugi::xml_node node) {
  // The child is taken by position, not by name, so the content may use whatever tag it likes
  // there.
  return engine::trim(engine::xml::innerText(node.child("WhenContentEnd").first_child()));
}

std::string DialogueScript::Situation(pugi::xml_node node) {
  return engine::xml::attr(node.child("WhenContentEnd"), "Situation");
}

// ---- rewards ------------------------------------------------------------------------------

void DialogueScript::ApplyRewards(pugi::xml_node node, Character* with) {
  for (const ScriptReward& r : Rewards(node)) ApplyReward(r, with);
}

void DialogueScript::ApplyReward(const ScriptReward& reward, Character* with) {
  const std::string& key = reward.key;
  const int v = reward.value;
  // Favour and win rate are settled before the player is looked up, so they work in a scene that
  // has no Player.
  if (key == "好感度") {
    if (with)
      with->relationshipAndFavorite.FavoriteDegreeIncrease(v);
    else
      engine::Log::warning("DialogueScript: favour +" + std::to_string(v) + " with nobody");
    return;
  }
  if (key == "排位胜率") {
    WinRateIncrease(v);
    return;
  }
  // The key is checked before the player is fetched, so a misspelt key is reported as such even
  // where no player exists. A new attribute needs its key both in this list and in the dispatch
  // below.
  const bool known = key == "想象力" || key == "记忆力" || key == "智商" || key == "魅力" ||
                     key == "心情" || key == "健康";
  if (!known) {
    engine::Log::error("SomethingWrong" + key);
    return;
  }
  PlayerPropertise* p = Attributes();
  if (!p) return;
  // These four pass the value on with its sign; the mood and health lines below choose between
  // gain and loss, so "心情：-5" becomes a loss of 5.
  if (key == "想象力") p->GainImaginaryAndTalk(v);
  if (key == "记忆力") p->GainMenmeryAndTalk(v);
  if (key == "智商") p->GainWisdomAndTalk(v);
  if (key == "魅力") p->GainCharmAndTalk(v);
  // A value of 0 or less is a loss of its magnitude, reported even when it is 0.
  if (key == "心情") v > 0 ? p->HappinessRecover(v) : p->HappinessLoseInfix(-v);
  if (key == "健康") v > 0 ? p->HealthRecover(v) : p->HealthLose(-v);
}

// ---- the walk -----------------------------------------------------------------------------

void ScriptReader::Play(ScriptNode node) {
  // A walk stopped while waiting leaves offered_ filled, because WaitForChoice clears it after an
  // accepted choice. Without the clear, WaitingForChoice would go on reporting the old options.
  stopSequence(walk_);
  offered_.clear();
  walk_ = startSequence(Walk(std::move(node), false));
}

void ScriptReader::Resume(ScriptNode node) {
  stopSequence(walk_);
  offered_.clear();
  walk_ = startSequence(Walk(std::move(node), true));
}

void ScriptReader::Choose(int index) {
  if (offered_.empty()) return;
  // The index isn't checked here; WaitForChoice drops one that is out of range and keeps waiting.
  chosen_.give(index);
}

bool ScriptReader::TakeCost(const ScriptOption&) { return true; }

engine::Sequence ScriptReader::ShowReply(ScriptOption) { co_return; }

engine::Sequence ScriptReader::OnTalkEnd(ScriptNode node) {
  // TalkingWith is asked when the talk ends, not when it starts; if it gives null, favour entries
  // are skipped and the others still apply.
  DialogueScript::ApplyRewards(node.node, TalkingWith());
  co_return;
}

engine::Sequence ScriptReader::OnAddWork(std::string) { co_return; }
engine::Sequence ScriptReader::OnEndAndTalk(std::string) { co_return; }
engine::Sequence ScriptReader::OnBecomeLover() { co_return; }

engine::Task<int> ScriptReader::WaitForChoice(std::vector<ScriptOption> options) {
  offered_ = options;
  ShowOptions(offered_);
  for (;;) {
    const int i = co_await chosen_.next();
    // The range check must come before TakeCost, which is handed the element at this index.
    if (i < 0 || i >= static_cast<int>(offered_.size())) continue;
    if (!TakeCost(offered_[i])) continue;  // refused: the options still wait
    // Cleared before HideOptions, so a second tap arriving while the options are being withdrawn
    // is ignored by Choose.
    offered_.clear();
    HideOptions();
    co_return i;
  }
}

// A null node runs no step and calls no hook. The node is replaced in the loop rather than by
// recursion, so the depth of a conversation doesn't nest coroutines.
engine::Sequence ScriptReader::Walk(ScriptNode node, bool contentShown) {
  while (node) {
    current_ = node;
    if (!contentShown) co_await ShowContent(DialogueScript::Content(node.node));
    // The flag covers the first node alone: after Resume, the nodes reached through options show
    // their content as usual.
    contentShown = false;
    std::string action;
    const ScriptEnd end = DialogueScript::EndOf(node.node, &action);
    if (end == ScriptEnd::Unknown || !Accepts(end)) {
      engine::Log::error("SomethingWrong: the end action \"" + action + "\" is not played here");
      // The hook runs while current_ still holds the node, so a reader can ask CurrentNode where
      // the walk broke; it is reset after the loop.
      OnWalkBroken();
      break;
    }
    if (end == ScriptEnd::Options) {
      std::vector<ScriptOption> options = DialogueScript::Options(node.node);
      if (options.empty()) {
        engine::Log::error("SomethingWrong: an options end without options");
        OnWalkBroken();
        break;
      }
      // The local list is needed afterwards, since WaitForChoice has emptied offered_ by the time
      // it returns the index.
      const int i = co_await WaitForChoice(options);
      co_await ShowReply(options[i]);
      if (!options[i].Dialogue) {
        engine::Log::error("SomethingWrong: the reply \"" + options[i].OptionName +
                           "\" leads nowhere");
        OnWalkBroken();
        break;
      }
      node = node.at(options[i].Dialogue);
      continue;
    }
    // At most one of these hooks runs, and the walk waits for it to finish before current_ is
    // reset.
    if (end == ScriptEnd::TalkEnd) co_await OnTalkEnd(node);
    if (end == ScriptEnd::AddWork) co_await OnAddWork(DialogueScript::WorkName(node.node));
    if (end == ScriptEnd::EndAndTalk) co_await OnEndAndTalk(DialogueScript::Situation(node.node));
    if (end == ScriptEnd::BecomeLover) co_await OnBecomeLover();
    break;
  }
  current_ = {};
}

}  // namespace game
