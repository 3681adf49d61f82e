#pragma once
// Who speaks for the student union, and what each may say today: a colleague's chooser holds
// that person's office dialogues by kind and offers at most one a day (a greeting on the run's
// first day, congratulations while a promotion is unshown, otherwise a call for help); the
// head teacher's chooser holds his messages by name.
#include <memory>
#include <optional>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "studies/OfficeDialogueInfo.h"

namespace game {

class StudentInformation;

// One dialogue of the document.
struct OfficeDialogueContent {
  pugi::xml_node Content;
  std::string DialogueName;
  OfficeDialogueType dialogueType = OfficeDialogueType::打招呼;
  bool IsOnlySendOnce = false;

  OfficeDialogueContent(pugi::xml_node node, OfficeDialogueType type, std::string name,
                        bool onlyOnce)
      : Content(node),
        DialogueName(std::move(name)),
        dialogueType(type),
        IsOnlySendOnce(onlyOnce) {}
};

bool parseOfficeDialogueType(const std::string& name, OfficeDialogueType& out);

class OfficeCharacterDialogueCommander {
 public:
  // The person's dialogues from their section of the document (a null section: none). The
  // record is the career whose flags and once-only memory the choice reads and writes.
  OfficeCharacterDialogueCommander(std::string character, pugi::xml_node section,
                                   StudentInformation& record,
                                   std::shared_ptr<pugi::xml_document> document);
  virtual ~OfficeCharacterDialogueCommander() = default;

  const std::string& character() const { return character_; }
  std::vector<OfficeDialogueContent> 打招呼DialogueList, 日常DialogueList, 紧急事件DialogueList,
      祝贺升职DialogueList;

  virtual void GenerateCharaacterWeChatMessageCommand(pugi::xml_node section);
  // Whether the person speaks today: always on the run's first day, otherwise by their rate.
  virtual bool DetermindWeatherSendMessage();
  // Today's dialogue, when the person speaks and has one left of the kind the day calls for.
  virtual std::optional<DisplayDialogueInfo> GetTodayDialogue();
  virtual bool TryGetWeChatMEssage(const std::vector<OfficeDialogueContent>& list) const {
    return !list.empty();
  }
  // One of the list's dialogues not yet had once, drawn evenly; a once-only one is remembered.
  virtual pugi::xml_node GetWeChatMessage(const std::vector<OfficeDialogueContent>& MessageList);
  // The kind of talk today: congratulations while a promotion is unshown, a greeting on the
  // run's first day, otherwise a call for help. Everyday chat is never offered.
  virtual OfficeDialogueType ConditionJudgment() const;
  virtual pugi::xml_node GetCongradutionDialogue() {
    return GetWeChatMessage(祝贺升职DialogueList);
  }

 protected:
  // Every dialogue of the section, in document order, read once for the subclasses.
  static std::vector<OfficeDialogueContent> ReadDialogues(pugi::xml_node section);
  std::vector<OfficeDialogueContent>* ListOf(OfficeDialogueType type);

  std::string character_;
  StudentInformation& record_;
  std::shared_ptr<pugi::xml_document> document_;
};

// The head teacher, who never comes to the office: his messages go to the phone by name.
class 班主任 : public OfficeCharacterDialogueCommander {
 public:
  班主任(std::string character, pugi::xml_node section, StudentInformation& record,
         std::shared_ptr<pugi::xml_document> document);

  std::vector<OfficeDialogueContent> DialogueList;

  void GenerateCharaacterWeChatMessageCommand(pugi::xml_node section) override;
  // The first message of that name to today's chat messages; nothing when he has none.
  void SendMessage(const std::string& MessageName);
  // The names sent this run, in order.
  std::vector<std::string> SentMessages;
};

}  // namespace game
