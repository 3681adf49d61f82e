/*
 * Sends a tap on a label to the conversation that fits its kind, and builds such labels from
 * authored data. The dialogue manager receives the option list along with the name or person, so
 * the options belong to the label and not to the conversation. attachNpcLabel fills the kind, the
 * matching name, the options and their count, which IsClick and the option counter then work from.
 */
#include "characters/NpcLabel.h"

#include <algorithm>

#include "characters/CharacterManager.h"
#include "characters/DialogueManager.h"
#include "characters/Heart.h"
#include "core/hub/TalkingIcon.h"
#include "core/places/PlaceData.h"
#include "core/scenes/Authored.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

namespace game {

void NpcLabel::IsClick() {
  // Nobody labels keep their name in ItemName as well; only a Character label uses CharacterName.
  const std::string& name = npcLabelType == NpcLabelType::Character ? CharacterName : ItemName;
  engine::Log::info("NpcLabel: " + name + " clicked");
  DialogueManager* dm = DialogueManager::Instance.get();
  if (!dm) {
    engine::Log::warning("NpcLabel: no dialogue manager to speak with " + name);
    return;
  }
  switch (npcLabelType) {
    case NpcLabelType::Character: {
      CharacterManager* cm = CharacterManager::Instance.get();
      Character* c = cm ? cm->GetCharacter(CharacterName) : nullptr;
      // Null covers two cases: no character manager, or no person of that name.
      if (!c) {
        engine::Log::error("SomeThingWrong: the label names " + CharacterName +
                           ", no person of this world");
        return;
      }
      dm->TalkWithCharacter(*c, OptionInfoList);
      break;
    }
    case NpcLabelType::Item:
      dm->InteratctiveWithItem(ItemName, OptionInfoList);
      break;
    case NpcLabelType::Nobody:
      dm->TalkToNobody(ItemName, OptionInfoList);
      break;
  }
}

void NpcLabel::AddOption() {
  OptionInfo o;
  o.OptionOrder = ++OptionCount;
  OptionInfoList.push_back(std::move(o));
}

// Goes by option number and not by list position. With OptionCount 3 the option of order 3 goes
// wherever it stands, and the counter falls to 2 even if none had that number.
void NpcLabel::RemoveOption() {
  const int last = OptionCount;
  auto it = std::find_if(OptionInfoList.begin(), OptionInfoList.end(),
                         [last](const OptionInfo& o) { return o.OptionOrder == last; });
  if (it != OptionInfoList.end()) OptionInfoList.erase(it);
  if (OptionCount > 0) --OptionCount;
}

NpcLabel* attachNpcLabel(engine::GameObject* area, const LabelData& data) {
  auto* label = area->addComponent<NpcLabel>();
  label->npcLabelType = data.Kind;
  if (data.Kind == NpcLabelType::Character)
    label->CharacterName = data.Name;
  else
    label->ItemName = data.Name;
  // Kind and name are passed on as defaults for options that do not state their own.
  label->OptionInfoList = parseOptionList(data.Options, data.Kind, data.Name, "label " + data.Name);
  // Parsed options are numbered from 1 without gaps, so the count is also the highest number and
  // AddOption continues after it.
  label->OptionCount = static_cast<int>(label->OptionInfoList.size());
  // Over the name (and a person's favour), the icon shows while the label is usable.
  const Authored& a = Authored::get("NpcLabel");
  const bool person = data.Kind == NpcLabelType::Character;
  if (person) buildHeart(area, data.Name);
  engine::GameObject* icon = buildTalkingIcon(area);
  // Half the trigger's height plus a gap: a height of 2 and the default gap of 0.8 put the icon at
  // 1.8.
  icon->transform().localPosition.y =
      data.TriggerSize.y * 0.5f + a.getFloat(person ? "PersonIconGap" : "IconGap", 0.8f);
  label->TalkingIcon = icon;
  return label;
}

}  // namespace game
