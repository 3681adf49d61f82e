/*
 * Decides, once per DayPass, whether a contact sends a chat message and which one. The Generate
 * methods first sort a character's dialogues into lists by type. On a day,
 * DetermindWeatherSendMessage makes the yes-or-no choice, ConditionJudgment turns the date into a
 * type, and GetWeChatMessage picks an entry not yet received, which Send passes to the
 * ContactList. A confession travels between the first two steps in the isCompress flag, so they
 * must run in that order. The mother's class replaces the sorting and the decision with simpler
 * rules of her own.
 */
#include "phone/CharacterWeChatMessageCommand.h"

#include <algorithm>

#include "characters/Character.h"
#include "engine/Log.h"
#include "engine/Xml.h"
#include "phone/ContactList.h"

namespace game {

namespace {

constexpr int kConfessionFavour = 75;

bool Contains(const std::vector<std::string>& list, const std::string& s) {
  return std::find(list.begin(), list.end(), s) != list.end();
}

WechatMessageAndType Read(pugi::xml_node d, DialogueType type) {
  // Only the exact text "True" sets the send-once flag; a missing attribute or another spelling
  // leaves the message repeatable.
  return {d, DialogueScript::Content(d), type, engine::xml::attr(d, "IsOnlySendOnce") == "True",
          engine::xml::attr(d, "DiaogueName")};
}

}  // namespace

// Matches the whole name exactly; an unknown one gives no value, so the caller can tell it from a
// real type.
std::optional<DialogueType> DialogueTypeNamed(std::string_view name) {
  static constexpr std::pair<std::string_view, DialogueType> kNames[] = {
      {"学期开始", DialogueType::学期开始}, {"临近考试", DialogueType::临近考试},
      {"日常", DialogueType::日常},         {"最后一年", DialogueType::最后一年},
      {"表白被拒", DialogueType::表白被拒}, {"表白成功", DialogueType::表白成功},
      {"真心话", DialogueType::真心话},     {"恋人", DialogueType::恋人},
      {"特殊", DialogueType::特殊},         {"游戏开始", DialogueType::游戏开始}};
  for (const auto& [n, t] : kNames)
    if (n == name) return t;
  return std::nullopt;
}

CharacterWeChatMessageCommand::CharacterWeChatMessageCommand(ContactList& contacts,
                                                             std::string name)
    : characterName(std::move(name)), contacts_(contacts) {}

Character* CharacterWeChatMessageCommand::character() const {
  return ContactList::Person(characterName);
}

MessageList* CharacterWeChatMessageCommand::ListOf(DialogueType type) {
  switch (type) {
    case DialogueType::学期开始:
      return &学期开始MessageList;
    case DialogueType::临近考试:
      return &临近考试MessageList;
    case DialogueType::日常:
      return &日常MessageList;
    case DialogueType::最后一年:
      return &最后一年MessageList;
    case DialogueType::恋人:
      return &恋人MessageList;
    case DialogueType::特殊:
      return &特殊MessageList;
    // Null covers both confession answers, the truth game and the game's start, which have no list
    // here.
    default:
      return nullptr;
  }
}

void CharacterWeChatMessageCommand::GenerateCharaacterWeChatMessageCommand(pugi::xml_node section) {
  for (pugi::xml_node d : section.children("Dialogue")) {
    const std::string name = engine::xml::attr(d, "DiaogueName");
    const std::optional<DialogueType> type = DialogueTypeNamed(name);
    if (!type) {
      engine::Log::warning("ContactList: " + characterName + "'s chat \"" + name +
                           "\" has no time to come; it never sends");
      continue;
    }
    // The confession answers and the truth game are read and never sent.
    if (MessageList* list = ListOf(*type)) list->push_back(Read(d, *type));
  }
}

// Any name other than the two tested is kept as special, with no warning. This is how her
// first-day messages get in: DetermindWeatherSendMessage later finds them by DiaogueName.
void MamaWeChatMessageCommand::GenerateCharaacterWeChatMessageCommand(pugi::xml_node section) {
  for (pugi::xml_node d : section.children("Dialogue")) {
    const std::string name = engine::xml::attr(d, "DiaogueName");
    if (name == "日常")
      日常MessageList.push_back(Read(d, DialogueType::日常));
    else if (name == "最后一年")
      最后一年MessageList.push_back(Read(d, DialogueType::最后一年));
    else
      特殊MessageList.push_back(Read(d, DialogueType::特殊));
  }
}

// ---- the day's decision -------------------------------------------------------------------

bool CharacterWeChatMessageCommand::CheckImpressLove() {
  const Character* c = character();
  if (!c || !c->GetConfessionWorkable()) return false;
  // Exactly 75 is enough. This and the charm check below are hard limits; no draw is made until
  // both are passed.
  if (c->relationshipAndFavorite.GetFavoriteDegree() < kConfessionFavour) return false;
  const float charm = contacts_.Today().displayCharm;
  const float r = static_cast<float>(c->GetConfessionCharmRequire());
  if (charm < r) return false;
  // A requirement of nothing (or less) is met by any charm; the chance formula divides by it.
  if (r <= 0) return true;
  // The chance grows with the surplus over the requirement. For r = 100, a charm of 100 gives 0.1,
  // 120 gives 0.4 + 0.1 = 0.5, and 150 gives 1.1, which any draw from 0 to 1 passes.
  const float p = 2 * (charm - r) / r;
  return contacts_.Uniform() < p + 0.1f;
}

bool CharacterWeChatMessageCommand::DetermindWeatherSendMessage() {
  const ChatDay& d = contacts_.Today();
  // On the very first day a message is due without any draw.
  if (d.year == SchoolYear::第一学年 && d.day == 1) return true;
  // The cheap conditions come first and CheckImpressLove last, so its random draw is made only
  // when a confession is otherwise possible. If it fails, the character still has the ordinary
  // chance below.
  if (d.world == MainCharacterName::Feifei && !d.hasLover && !contacts_.ConfessionTakenToday() &&
      !恋人MessageList.empty() && !Contains(contacts_.CharacterThatHaveCompress, characterName) &&
      CheckImpressLove()) {
    isCompress = true;
    // Claims the day, so that characters asked later fail the ConfessionTakenToday test.
    contacts_.TakeConfessionToday();
    return true;
  }
  const Character* c = character();
  return c && contacts_.Uniform() <= c->SendMessageRate;
}

DialogueType CharacterWeChatMessageCommand::ConditionJudgment() {
  if (isCompress) {
    // Cleared as it is read; left set, it would turn the next day's ordinary message into a
    // confession.
    isCompress = false;
    return DialogueType::恋人;
  }
  const ChatDay& d = contacts_.Today();
  // Tested before the days, so the last year overrides them: day 5 gives 日常 in the second year but
  // 最后一年 in the fourth.
  if (d.year == SchoolYear::第四学年) return DialogueType::最后一年;
  if (d.day == 2 || d.day == 3) return DialogueType::学期开始;
  if (d.day >= 4 && d.day <= 6) return DialogueType::日常;
  if (d.day >= 7) return DialogueType::临近考试;
  // Reached on day 1: special messages in the first year, start-of-term ones in the second and
  // third.
  return d.year == SchoolYear::第一学年 ? DialogueType::特殊 : DialogueType::学期开始;
}

const WechatMessageAndType* CharacterWeChatMessageCommand::GetWeChatMessage(
    const MessageList& list) {
  std::vector<const WechatMessageAndType*> candidates;
  // Received entries are recognised by their first sentence, so two messages that open alike count
  // as the same one.
  for (const WechatMessageAndType& m : list)
    if (!contacts_.Received(m.FirstSentece)) candidates.push_back(&m);
  if (candidates.empty()) return nullptr;
  int i = contacts_.Index(static_cast<int>(candidates.size()));
  // Keeps the access in range whatever Index returns, falling back to the first candidate.
  if (i < 0 || i >= static_cast<int>(candidates.size())) i = 0;
  // Points into the caller's list, so it stays valid only while that list is unchanged.
  return candidates[i];
}

const WechatMessageAndType* CharacterWeChatMessageCommand::GetComfessionMessage() {
  return GetWeChatMessage(恋人MessageList);
}

void CharacterWeChatMessageCommand::Send(const WechatMessageAndType& m) {
  const bool confession =
      m.dialogueType == DialogueType::恋人 && contacts_.Today().world == MainCharacterName::Feifei;
  // The second argument carries the first sentence only for send-once messages, leaving the others
  // free to be picked again. The third names the sender of a confession.
  contacts_.SendWeChatMessage({nullptr, m.message}, m.IsOnlySendOnce ? m.FirstSentece : "",
                              confession ? characterName : "");
}

void CharacterWeChatMessageCommand::DayPass() {
  if (!DetermindWeatherSendMessage()) return;
  // Must follow the decision above, which may have set isCompress.
  const DialogueType type = ConditionJudgment();
  MessageList* list = ListOf(type);
  if (!list) {
    engine::Log::error("SomethingWrong: no chat list for " + characterName + " today");
    return;
  }
  if (!TryGetWeChatMEssage(*list)) return;
  // Once every entry of the list has been received there is no candidate, and the day passes in
  // silence.
  if (const WechatMessageAndType* m = GetWeChatMessage(*list)) Send(*m);
}

// Skips the day's decision and its draws; the message goes out whenever an unreceived special one
// exists.
void CharacterWeChatMessageCommand::SendGameBegginMessage() {
  if (const WechatMessageAndType* m = GetWeChatMessage(特殊MessageList)) Send(*m);
}

// ---- the mother ---------------------------------------------------------------------------

const char* MamaWeChatMessageCommand::FirstDayMessageName(bool firstYear, int ranking) {
  if (firstYear) return "游戏开始";
  // The bands are 4 and up, 2 to 3, and below 2; the first year returns earlier, whatever the
  // ranking.
  if (ranking >= 4) return "成绩好新学期开始";
  if (ranking >= 2) return "成绩一般新学期开始";
  return "成绩差新学期开始";
}

bool MamaWeChatMessageCommand::DetermindWeatherSendMessage() {
  const ChatDay& d = contacts_.Today();
  if (d.day == 1) {
    const std::string wanted = FirstDayMessageName(d.year == SchoolYear::第一学年, d.ranking);
    for (const WechatMessageAndType& m : 特殊MessageList)
      if (m.DiaogueName == wanted) {
        // Her fixed messages come every time, outside the send-once memory.
        contacts_.SendWeChatMessage({nullptr, m.message});
        // Stops at the first match, so a name appearing twice in the data still sends one message.
        break;
      }
    // The day's message has already gone out here, so false keeps DayPass from adding a second
    // one.
    return false;
  }
  const Character* c = character();
  return c && contacts_.Uniform() <= c->SendMessageRate;
}

void MamaWeChatMessageCommand::DayPass() {
  if (!DetermindWeatherSendMessage()) return;
  // Her lists depend on the year alone, without the phases of the term the other characters
  // follow.
  const MessageList& list =
      contacts_.Today().year == SchoolYear::第四学年 ? 最后一年MessageList : 日常MessageList;
  if (!TryGetWeChatMEssage(list)) return;
  if (const WechatMessageAndType* m = GetWeChatMessage(list)) Send(*m);
}

}  // namespace game
