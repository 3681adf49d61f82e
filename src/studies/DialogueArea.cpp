/*
 * Turns the student's dialogues for today into clickable portraits and opens the one chosen.
 * SetDialougeArea rebuilds the portraits from the record's list; a click opens the dialogue box,
 * asks the office to remove the entry and destroys the portrait. Until then each portrait swings,
 * while its first child, the plate, is kept upright and in place.
 */
#include "studies/DialogueArea.h"

#include "characters/CharacterManager.h"
#include "core/interface/SceneWidgets.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "studies/OfficeDialogueBox.h"
#include "studies/OfficeManager.h"

namespace game {

namespace {

// The swing's change of step, in degrees a frame per second.
constexpr float kSwingChange = 3;

}  // namespace

void CharacterPortrait::SetCharacterPortrait(const std::string& characterName,
                                             std::function<void()> action) {
  // Old listeners go first, so a portrait that is set again runs just its latest action.
  if (btn) {
    btn->onClick.removeAllListeners();
    if (action) btn->onClick.addListener(std::move(action));
  }
  if (Portrait) Portrait->sprite = kPictureFolder + characterName;
}

void CharacterPortrait::onEnable() {
  placed_ = false;
  if (engine::GameObject* plate = gameObject().child(0))
    plateOffset_ = plate->transform().anchoredPosition;
  currentAcceleartion = topAccelaration;
  isToRight = true;
}

// currentAcceleartion is the turn added each frame. It moves between plus and minus
// topAccelaration and turns back at either end, so the angle sways both ways. At 0.02 seconds a
// frame it changes by 0.06 degrees.
void CharacterPortrait::Swing(float dt) {
  currentAcceleartion += (isToRight ? kSwingChange : -kSwingChange) * dt;
  if (currentAcceleartion >= topAccelaration)
    isToRight = false;
  else if (currentAcceleartion <= -topAccelaration)
    isToRight = true;
  engine::Transform& t = gameObject().transform();
  t.localRotation += currentAcceleartion;
  if (engine::GameObject* plate = gameObject().child(0)) {
    // As a child the plate would turn along with the portrait. The opposite rotation cancels that,
    // and its world position is set again because the parent's turn moved it too.
    plate->transform().localRotation = -t.localRotation;
    plate->transform().setWorldPosition(position);
  }
}

void CharacterPortrait::update() {
  const engine::Vec2 at = gameObject().transform().worldPosition();
  // The portrait may be moved after it is enabled, so the plate's place is worked out again
  // whenever the portrait's own position has changed.
  if (!placed_ || at.x != laidOutAt_.x || at.y != laidOutAt_.y) {
    laidOutAt_ = at;
    position = {at.x + plateOffset_.x, at.y + plateOffset_.y};
    placed_ = true;
  }
  Swing(engine::Time::deltaTime());
}

void DialogueArea::ClearArea() { widgets::destroyChildrenNow(&gameObject()); }

void DialogueArea::SetDialougeArea() {
  ClearArea();
  isAllreadyHaveWork = false;
  const StudentInformation* record = CurrentStudentInformation();
  if (!record || !PortraitTemplate) return;
  engine::Handle<DialogueArea> self(this);
  for (const DisplayDialogueInfo& info : record->TodayDialogueList) {
    // One call for help at a time; a second waits in today's list.
    if (info.type == OfficeDialogueType::紧急事件) {
      if (isAllreadyHaveWork) continue;
      isAllreadyHaveWork = true;
    }
    engine::GameObject* made = PortraitTemplate(&gameObject());
    auto* portrait = made ? made->getComponent<CharacterPortrait>() : nullptr;
    if (!portrait) continue;
    engine::Handle<engine::GameObject> madeHandle(made);
    // The entry is captured by value, because the click has it removed from the list it came from.
    // The portrait's handle is checked in case handling the click has already destroyed it.
    portrait->SetCharacterPortrait(info.charaterName, [self, info, madeHandle] {
      if (self) self->ClickCharacterPortrait(info);
      if (madeHandle) madeHandle->destroy();
    });
  }
}

void DialogueArea::ClickCharacterPortrait(const DisplayDialogueInfo& info) {
  Character* who = CharacterManager::Instance
                       ? CharacterManager::Instance->GetCharacter(info.charaterName)
                       : nullptr;
  if (!who)
    engine::Log::error("SomethingWrong: no character " + info.charaterName + " for the office");
  // A missing character is logged and passed on as null; the entry is removed all the same.
  if (DialogueBox) DialogueBox->DoDialogue(who, info);
  if (OfficeManager* office = CurrentOfficeManager()) office->RemoveDialogue(info);
}

}  // namespace game
