/*
 * Sorts the dialogues of one person's document section into lists by kind and picks at most one of
 * them per request. GetTodayDialogue settles first whether the person speaks, then the kind, then
 * draws an entry; once-only names go into the career record, which is held by reference. 班主任 skips
 * that path, keeping one flat list and sending by name. Nodes point into the parsed document, so
 * offers and messages carry its shared pointer along.
 */
#include "studies/OfficeDialogueCommander.h"

#include <algorithm>

#include "characters/Character.h"
#include "characters/CharacterManager.h"
#include "core/calendar/Timer.h"
#include "core/hub/InteractiveManager.h"
#include "core/run/GameManager.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Xml.h"
#include "studies/StudentInformation.h"

namespace game {

namespace {

// The position in this table is cast straight to OfficeDialogueType, so its order must match the
// enum's values: "紧急事件" at index 2 becomes 紧急事件 = 2.
const char* const kTypes[] = {"打招呼", "日常", "紧急事件", "祝贺升职"};

bool IsFirstDayOfRun() {
  return Timer::Instance && Timer::Instance->GetDay() == 1 && GameManager::Instance &&
         GameManager::Instance->CurrentSchoolYear == SchoolYear::第一学年;
}

}  // namespace

// Matches the whole text exactly; on failure `out` keeps the value the caller gave it.
bool parseOfficeDialogueType(const std::string& name, OfficeDialogueType& out) {
  for (int i = 0; i < 4; ++i)
    if (name == kTypes[i]) {
      out = static_cast<OfficeDialogueType>(i);
      return true;
    }
  return false;
}

OfficeCharacterDialogueCommander::OfficeCharacterDialogueCommander(
    std::string character, pugi::xml_node section, StudentInformation& record,
    std::shared_ptr<pugi::xml_document> document)
    : character_(std::move(character)), record_(record), document_(std::move(document)) {
  // The constructor's own call reaches this class's reading; the head teacher reads again.
  OfficeCharacterDialogueCommander::GenerateCharaacterWeChatMessageCommand(section);
}

std::vector<OfficeDialogueContent> OfficeCharacterDialogueCommander::ReadDialogues(
    pugi::xml_node section) {
  std::vector<OfficeDialogueContent> out;
  for (pugi::xml_node d : section.children("Dialogue")) {
    const std::string name = engine::xml::attr(d, "DiaogueName");
    const std::string typeText = engine::xml::attr(d, "DiaogueType");
    OfficeDialogueType type{};
    if (!parseOfficeDialogueType(typeText, type)) {
      engine::Log::error("OfficeDialugesSetting: the dialogue \"" + name + "\" has the kind \"" +
                         typeText + "\"; it is left out");
      continue;
    }
    // The exact text "True" makes a dialogue once-only; any other value, such as "true", leaves it
    // repeatable.
    out.emplace_back(d, type, name, engine::xml::attr(d, "IsOnlySendOnce") == "True");
  }
  return out;
}

std::vector<OfficeDialogueContent>* OfficeCharacterDialogueCommander::ListOf(
    OfficeDialogueType type) {
  switch (type) {
    case OfficeDialogueType::打招呼:
      return &打招呼DialogueList;
    case OfficeDialogueType::日常:
      return &日常DialogueList;
    case OfficeDialogueType::紧急事件:
      return &紧急事件DialogueList;
    case OfficeDialogueType::祝贺升职:
      return &祝贺升职DialogueList;
  }
  return nullptr;
}

// Appends to the lists without clearing them, so reading the same section twice would enter each
// dialogue twice.
void OfficeCharacterDialogueCommander::GenerateCharaacterWeChatMessageCommand(
    pugi::xml_node section) {
  for (OfficeDialogueContent& d : ReadDialogues(section))
    if (auto* list = ListOf(d.dialogueType)) list->push_back(std::move(d));
}

bool OfficeCharacterDialogueCommander::DetermindWeatherSendMessage() {
  // Tested before the lookup, so the first day needs neither a character manager nor a known
  // character.
  if (IsFirstDayOfRun()) return true;
  const Character* c =
      CharacterManager::Instance ? CharacterManager::Instance->GetCharacter(character_) : nullptr;
  if (!c) {
    engine::Log::error("SomethingWrong: no character " + character_ + " for the office");
    return false;
  }
  // With a rate of 0.3 a draw of 0.25 speaks and one of 0.31 stays silent.
  return engine::Random::value() <= c->SendMessageRate;
}

// A promotion outranks the first day, so the order of the tests matters. The flag is read here,
// not cleared.
OfficeDialogueType OfficeCharacterDialogueCommander::ConditionJudgment() const {
  if (record_.AfterPromoted) return OfficeDialogueType::祝贺升职;
  if (IsFirstDayOfRun()) return OfficeDialogueType::打招呼;
  return OfficeDialogueType::紧急事件;
}

pugi::xml_node OfficeCharacterDialogueCommander::GetWeChatMessage(
    const std::vector<OfficeDialogueContent>& MessageList) {
  std::vector<const OfficeDialogueContent*> candidates;
  for (const OfficeDialogueContent& d : MessageList) {
    const auto& had = record_.UnrepeatDialogueList;
    // The memory lives in the record, so a name used up through one commander is also barred for
    // others sharing that record.
    if (std::find(had.begin(), had.end(), d.DialogueName) == had.end()) candidates.push_back(&d);
  }
  if (candidates.empty()) return {};
  // The upper bound has to be exclusive: three candidates give an index of 0, 1 or 2. The empty
  // case has already returned.
  const OfficeDialogueContent& chosen = *candidates[static_cast<size_t>(
      engine::Random::range(0, static_cast<int>(candidates.size())))];
  // Remembered when drawn, not when played, so an offer the player ignores is still used up.
  if (chosen.IsOnlySendOnce) record_.UnrepeatDialogueList.push_back(chosen.DialogueName);
  return chosen.Content;
}

std::optional<DisplayDialogueInfo> OfficeCharacterDialogueCommander::GetTodayDialogue() {
  if (!DetermindWeatherSendMessage()) return std::nullopt;
  const OfficeDialogueType type = ConditionJudgment();
  auto* list = ListOf(type);
  pugi::xml_node node = list ? GetWeChatMessage(*list) : pugi::xml_node();
  // A null node means this kind has nothing left; no other kind is tried in its place.
  if (!node) return std::nullopt;
  return DisplayDialogueInfo(character_, type, node, document_);
}

// The base gets a null section, which leaves its four lists empty. The real section is read in the
// body, once DialogueList exists.
班主任::班主任(std::string character, pugi::xml_node section, StudentInformation& record,
               std::shared_ptr<pugi::xml_document> document)
    : OfficeCharacterDialogueCommander(std::move(character), pugi::xml_node(), record,
                                       std::move(document)) {
  GenerateCharaacterWeChatMessageCommand(section);
}

void 班主任::GenerateCharaacterWeChatMessageCommand(pugi::xml_node section) {
  DialogueList = ReadDialogues(section);
}

// The message arrives unread among today's chat messages and plays in the chat under his name;
// it keeps the office's document it points into.
void 班主任::SendMessage(const std::string& MessageName) {
  for (const OfficeDialogueContent& d : DialogueList)
    if (d.DialogueName == MessageName) {
      // Noted before the hub check, so the name is listed even when no hub can take the message.
      SentMessages.push_back(MessageName);
      if (!InteractiveManager::Instance) {
        engine::Log::warning("班主任: no hub in this scene for the message " + MessageName);
        return;
      }
      InteractiveManager::Instance->contacts.SendWeChatMessage({document_, d.Content});
      return;
    }
}

}  // namespace game
