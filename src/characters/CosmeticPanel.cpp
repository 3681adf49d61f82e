/*
 * Fills the slots from the hub's owned items, moves items in and out of today's row, and turns
 * that row into one timed action. The methods that change the row refresh the totals afterwards,
 * so the display follows the entries. Starting sums the row, closes the panel, checks the points
 * and hands the sum to the cover, whose end applies it.
 */
#include "characters/CosmeticPanel.h"

#include <vector>

#include "characters/Cosmetic.h"
#include "characters/MyCosmetic.h"
#include "characters/SelectCosmeticDisplay.h"
#include "characters/SingleCosmetic.h"
#include "core/calendar/Timer.h"
#include "core/hub/InteractiveManager.h"
#include "core/interface/MessageManager.h"
#include "core/interface/ProtagonistSpeech.h"
#include "core/player/Player.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/ui/Text.h"

namespace game {

namespace {

// What one make-up gives and takes, worked out when it begins: the cover's end may find the
// panel shown again and its row changed.
void MakeUpOutcome(SelectCosmeticDisplay::Totals totals) {
  // Hub, calendar and player are looked up only now, when the cover is done; one that is missing
  // skips its own part and no other.
  if (InteractiveManager* hub = InteractiveManager::Instance.get()) hub->TodayIsCosmetic();
  if (Timer* timer = Timer::Instance.get()) timer->ActionPointComsume(totals.actionPoints);
  if (Player* player = Player::Instance.get()) {
    player->playerPropertise.HappinessRecover(static_cast<float>(totals.mood));
    player->playerPropertise.GainCharmAndTalk(static_cast<float>(totals.charm));
  } else {
    engine::Log::error("CosmeticPanel: no player to make up");
  }
  // Relies on the upper bound being left out, so that the 3 lines give the indices 0 to 2.
  const int line = engine::Random::range(0, static_cast<int>(CosmeticPanel::kDoneLines.size()));
  speech::SayMyWordAndShowGain(CosmeticPanel::kDoneLines[line]);
}

}  // namespace

void CosmeticPanel::onEnable() { SetCosmeticPanel(); }

// Null can mean a slot the scene left empty or a type outside the enum, so callers test the result
// before using it.
MyCosmetic* CosmeticPanel::SlotOf(CosmeticType type) const {
  switch (type) {
    case CosmeticType::口红:
      return 口红.get();
    case CosmeticType::面膜:
      return 面膜.get();
    case CosmeticType::眼霜:
      return 眼霜.get();
    case CosmeticType::香水:
      return 香水.get();
  }
  return nullptr;
}

void CosmeticPanel::SetCosmeticPanel() {
  // Every slot is reset first, because the loop over the owned items touches only the types she
  // has; another slot would keep what it showed last time.
  for (MyCosmetic* slot : {口红.get(), 眼霜.get(), 面膜.get(), 香水.get()})
    if (slot) slot->ShowNone();
  // A later item of a type takes the slot from an earlier one.
  if (InteractiveManager* hub = InteractiveManager::Instance.get()) {
    for (const CosmeticClass& item : hub->makeUp.MyCosmetics)
      if (MyCosmetic* slot = SlotOf(item.cosmeticType)) slot->Show(item);
  }
  if (已选择) 已选择->ClearContent();
  UpdateTotals();
  Say(kOpeningWords);
}

void CosmeticPanel::AddCosmetic(const CosmeticClass& item) {
  if (已选择) 已选择->AddEntry(item);
  UpdateTotals();
  Say(item.WhenSelectWords);
}

void CosmeticPanel::RemoveCosmetic(const CosmeticClass& item) {
  if (已选择) 已选择->RemoveCosmetic(item);
  UpdateTotals();
  Say(kPutBackWords);
}

void CosmeticPanel::SelectIt(SingleCosmetic& entry) {
  CurrentSelectCosmetic = &entry;
  // Made under the first entry picked and moved from then on, so at most one entry carries the
  // marker. Should the handle be empty again, the next pick makes a new one.
  if (!SelectImg && SelectImgTemplate)
    SelectImg = SelectImgTemplate(&entry.gameObject());
  else if (SelectImg)
    SelectImg->setParent(&entry.gameObject());
  if (SelectImg) {
    engine::Transform& t = SelectImg->transform();
    // Middle anchors and pivot with no offset centre the marker on its new parent, whatever the
    // entry's size.
    t.anchorMin = t.anchorMax = t.pivot = {0.5f, 0.5f};
    t.anchoredPosition = {0, 0};
  }
  Say(entry.ThisCosmetic.WhenSelectWords);
}

void CosmeticPanel::AddToUse() {
  SingleCosmetic* entry = CurrentSelectCosmetic.get();
  // An entry already marked for removal can still be reached through the handle, so it counts as
  // no pick.
  if (!entry || entry->gameObject().destroyPending()) {
    Say(kNothingPickedWords);
    return;
  }
  engine::GameObject* parent = entry->gameObject().parent();
  Cosmetic* from = parent ? parent->getComponentInParent<Cosmetic>() : nullptr;
  if (!from || !已选择) {
    engine::Log::error(
        "CosmeticPanel: the picked entry is in no row, or there is no row for today");
    return;
  }
  from->TransferSingleCosmetic(*entry, *已选择);
  UpdateTotals();
}

void CosmeticPanel::BegginToCosmeta() {
  const std::vector<SingleCosmetic*> chosen =
      已选择 ? 已选择->Entries() : std::vector<SingleCosmetic*>{};
  if (chosen.empty()) {
    if (MessageManager* mm = MessageManager::Instance.get())
      mm->ShowMessageImmediate(kNothingChosenNotice, MessageColor::Red);
    return;
  }
  // Summed while the entries are still there; from here on only these numbers are used, no entry.
  const SelectCosmeticDisplay::Totals totals = SelectCosmeticDisplay::Sum(chosen);
  if (InteractiveManager* hub = InteractiveManager::Instance.get())
    hub->CloseCosmeticPanel();
  else
    engine::Log::warning("CosmeticPanel: no hub to close the panel");
  Timer* timer = Timer::Instance.get();
  if (!timer) {
    engine::Log::error("CosmeticPanel: no calendar; she cannot make up");
    return;
  }
  // The panel is closed by now, so a refusal for lack of points leaves it closed, whereas an empty
  // row leaves it open. The points are only checked here and are taken when the cover ends.
  if (!timer->IsActionPointEnough(totals.actionPoints)) return;  // its notice says why
  timer->ActionPointComsumeLong([totals] { MakeUpOutcome(totals); }, kCoverCaption);
}

void CosmeticPanel::Say(const std::string& words) {
  if (MyWord) MyWord->text = words;
}

void CosmeticPanel::UpdateTotals() {
  if (selectCosmeticDisplay) selectCosmeticDisplay->UpdateDisplay();
}

}  // namespace game
