// The item handlers that every world may use.
#include <string>
#include <vector>

#include "characters/DialogueManager.h"
#include "characters/ItemActivity.h"
#include "characters/ItemHandlers.h"
#include "characters/ItemPattern.h"
#include "core/player/PlayerPropertise.h"
#include "studies/Subject.h"
#include "studies/SubjectManager.h"

namespace game {

namespace {

void ClosePanel(const OptionInfo&) { item::Speech().CloseDialogue(); }

// The panel is closed before the covered step begins; the loss of happiness belongs to that step.
void ReadingBook(const OptionInfo&) {
  item::Speech().CloseDialogue();
  item::Cover("Reading", [] { item::Me().HappinessLoseInRandom(10); });
}

void ReadingBookOption(const OptionInfo&) {
  std::vector<OptionInfo> list;
  int order = 1;
  // Without a subject manager the list holds just the option to leave.
  if (SubjectManager* sm = SubjectManager::Instance.get())
    for (const auto& subject : sm->SemesterSubjectList) {
      // Skipped before a number is taken, so the orders have no gaps: with five subjects they run
      // from 1 to 5 and the option to leave gets 6.
      if (!subject) continue;
      OptionInfo o;
      o.InfoType = NpcLabelType::Item;
      o.OptionOrder = order++;
      o.CharacterOrItemName = subject->GetSubjectName();
      o.OptionName = subject->GetSubjectName();
      o.ActivityName = "ReadingBook";
      o.EffectText = "4h/提升掌握";
      list.push_back(std::move(o));
    }
  OptionInfo last;
  last.InfoType = NpcLabelType::Item;
  last.OptionOrder = order;
  last.OptionName = "算了吧";
  last.ActivityName = "ClosePanel";
  list.push_back(std::move(last));
  // The list is built aside and replaces the old one whole, so preparing it twice does not double
  // the entries.
  ItemActivity::ReadingOptions = std::move(list);
}

const ItemHandlerEntry kHandlers[] = {
    {"ClosePanel", &ClosePanel},
    {"ReadingBook", &ReadingBook},
    {"ReadingBookOption", &ReadingBookOption},
};

}  // namespace

std::span<const ItemHandlerEntry> CommonItemHandlers() { return kHandlers; }

}  // namespace game
