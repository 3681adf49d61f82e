#include "phone/ContactList.h"

#include <algorithm>

#include "characters/Character.h"
#include "characters/CharacterManager.h"
#include "core/calendar/Timer.h"
#include "core/hub/InteractiveManager.h"
#include "core/player/Player.h"
#include "core/run/GameManager.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Xml.h"
#include "studies/SubjectManager.h"

namespace game {

ContactList::ContactList()
    : Uniform([] { return engine::Random::value(); }),
      Index([](int n) { return engine::Random::range(0, n); }) {}

Character* ContactList::Person(const std::string& name) {
  return CharacterManager::Instance ? CharacterManager::Instance->GetCharacter(name) : nullptr;
}

ChatDay ContactList::ReadToday() {
  ChatDay d;
  if (GameManager* gm = GameManager::Instance.get()) {
    d.world = gm->WhosWorld;
    d.year = gm->CurrentSchoolYear;
  }
  if (Timer::Instance) d.day = Timer::Instance->GetDay();
  if (CharacterManager::Instance) d.hasLover = !CharacterManager::Instance->IsSingle;
  if (Player::Instance) d.displayCharm = Player::Instance->playerPropertise.GetDisplayCharm();
  if (SubjectManager::Instance)
    d.ranking = static_cast<int>(SubjectManager::Instance->LastExamResult.GradeRanking);
  return d;
}

// ---- the document -------------------------------------------------------------------------

void ContactList::UseDocument(std::shared_ptr<const pugi::xml_document> document,
                              MainCharacterName world) {
  document_ = std::move(document);
  section_ =
      document_ ? InteractiveManager::SelectMainCharacterNode(*document_, world) : pugi::xml_node();
  sectionRead_ = true;
}

void ContactList::EnsureDocument() {
  if (sectionRead_) return;
  const MainCharacterName world =
      GameManager::Instance ? GameManager::Instance->WhosWorld : MainCharacterName::Pipi;
  UseDocument(DialogueScript::LoadDocument(kDocument), world);
}

pugi::xml_node ContactList::DialoguesOf(const std::string& name) {
  EnsureDocument();
  for (const pugi::xpath_node& n : engine::xml::select(section_, ".//Dialogues"))
    if (engine::xml::attr(n.node(), "CharacterName") == name) return n.node();
  return {};
}

// ---- the contacts -------------------------------------------------------------------------

void ContactList::AddGenerator(const std::string& name, bool mother) {
  std::unique_ptr<CharacterWeChatMessageCommand> g =
      mother ? std::make_unique<MamaWeChatMessageCommand>(*this, name)
             : std::make_unique<CharacterWeChatMessageCommand>(*this, name);
  pugi::xml_node section = DialoguesOf(name);
  if (!section)
    engine::Log::error("SomethingWrong: no chat scripts for " + name + "; they never send");
  g->GenerateCharaacterWeChatMessageCommand(section);
  CharacterWeChatMessageCommandList.push_back(std::move(g));
}

void ContactList::LoadOriginMailList() {
  LoadOriginMailList(GameManager::Instance ? GameManager::Instance->WhosWorld
                                           : MainCharacterName::Pipi);
}

void ContactList::LoadOriginMailList(MainCharacterName world) {
  MailListNames.clear();
  CharacterWeChatMessageCommandList.clear();
  // The mother comes first without a sort of her own; the next contact sorts her in.
  MailListNames.push_back(kMother);
  if (world == MainCharacterName::Xiaohu) MailListAdd("小芸");
  if (world == MainCharacterName::Feifei) MailListAdd("闺蜜");
  AddGenerator(kMother, true);
}

void ContactList::LoadMailList(const std::vector<std::string>& names) {
  MailListNames.clear();
  CharacterWeChatMessageCommandList.clear();
  MailListNames.push_back(kMother);
  AddGenerator(kMother, true);
  for (const std::string& name : names)
    if (name != kMother) MailListAdd(name);
}

void ContactList::MailListAdd(const std::string& name) {
  if (std::find(MailListNames.begin(), MailListNames.end(), name) != MailListNames.end()) {
    engine::Log::debug("ContactList: " + name + " is a contact already");
    return;
  }
  if (CharacterManager::Instance && !Person(name)) {
    engine::Log::warning("ContactList: the world has no person " + name + "; not a contact");
    return;
  }
  MailListNames.push_back(name);
  AddGenerator(name, false);
  MailListSort();
}

void ContactList::MailListSort() {
  // Persons the world does not know sort after every initial.
  auto initials = [](const std::string& name) {
    const Character* c = Person(name);
    return c ? static_cast<int>(c->GetCharacterInitials()) : 1000;
  };
  std::stable_sort(
      MailListNames.begin(), MailListNames.end(),
      [&](const std::string& a, const std::string& b) { return initials(a) < initials(b); });
}

// ---- today's conversations ----------------------------------------------------------------

void ContactList::WeChatMessageDayPass() { WeChatMessageDayPass(ReadToday()); }

void ContactList::WeChatMessageDayPass(const ChatDay& today) {
  today_ = today;
  confessionToday_ = false;
  for (const std::unique_ptr<CharacterWeChatMessageCommand>& g : CharacterWeChatMessageCommandList)
    g->DayPass();
}

void ContactList::SendWeChatMessage(const ScriptNode& element, std::string sendOnceText,
                                    std::string confessionOf) {
  if (!element) return;
  engine::Log::info("Chat: a message from " + engine::xml::attr(element.node, "CharacterName"));
  WeChatMessage m;
  m.ChattingXmlText = element.node;
  m.Document = element.document ? element.document : document_;
  m.SendOnceText = std::move(sendOnceText);
  m.ConfessionOf = std::move(confessionOf);
  MessagesToday.push_back(std::move(m));
}

bool ContactList::CheckUnreadMessage() const {
  for (const WeChatMessage& m : MessagesToday)
    if (!m.ChatMessageIsCheck) return true;
  return false;
}

bool ContactList::Received(const std::string& text) const {
  return std::find(ReceivedMessagesFirstSentence.begin(), ReceivedMessagesFirstSentence.end(),
                   text) != ReceivedMessagesFirstSentence.end();
}

void ContactList::RecordPlayed(const WeChatMessage& message) {
  if (!message.SendOnceText.empty() && !Received(message.SendOnceText))
    ReceivedMessagesFirstSentence.push_back(message.SendOnceText);
  const std::string& who = message.ConfessionOf;
  if (!who.empty() && std::find(CharacterThatHaveCompress.begin(), CharacterThatHaveCompress.end(),
                                who) == CharacterThatHaveCompress.end())
    CharacterThatHaveCompress.push_back(who);
}

std::optional<WeChatMessage> ContactList::GetComfessionMessage(const std::string& name) {
  for (const std::unique_ptr<CharacterWeChatMessageCommand>& g :
       CharacterWeChatMessageCommandList) {
    if (g->characterName != name) continue;
    const WechatMessageAndType* m = g->GetComfessionMessage();
    if (!m) return std::nullopt;
    WeChatMessage out;
    out.ChattingXmlText = m->message;
    out.Document = document_;
    if (m->IsOnlySendOnce) out.SendOnceText = m->FirstSentece;
    return out;
  }
  engine::Log::error("SomethingWrong: " + name + " has no chat script");
  return std::nullopt;
}

}  // namespace game
