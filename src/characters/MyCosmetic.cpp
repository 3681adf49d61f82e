/*
 * Switches a make-up slot between its empty and its filled look and turns button presses into
 * calls on the owning panel. Show or ShowNone sets the state that SelectThisCosmetic relies on:
 * the slot's own copy of the item and the chosen flag. Both start the slot as not chosen, and
 * neither tells the panel.
 */
#include "characters/MyCosmetic.h"

#include "characters/CosmeticPanel.h"
#include "characters/SingleCosmetic.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

void MyCosmetic::ShowNone() {
  if (DontHave) DontHave->setActive(true);
  if (Cosmeticdetail) Cosmeticdetail->setActive(false);
  // With the item gone, a press on the button ends at the first check of SelectThisCosmetic.
  thisCosmetic.reset();
  IsChosed = false;
}

void MyCosmetic::Show(const CosmeticClass& item) {
  if (Cosmeticdetail) Cosmeticdetail->setActive(true);
  if (DontHave) DontHave->setActive(false);
  if (CosmeticImg) CosmeticImg->sprite = SingleCosmetic::PictureOf(item);
  if (CosmeticName) CosmeticName->text = item.cosmeticName;
  if (CosmeticLevel) CosmeticLevel->text = kLevelPrefix + std::to_string(item.level);
  if (CosmeticEffect) CosmeticEffect->text = kEffectPrefix + std::to_string(item.Effect);
  if (ActionConsum) ActionConsum->text = kActionPrefix + std::to_string(item.ActionCosum);
  ShowButton(Choose, kChooseText);
  IsChosed = false;
  thisCosmetic = item;
}

void MyCosmetic::SelectThisCosmetic() {
  if (!thisCosmetic) {
    engine::Log::warning("MyCosmetic: the slot holds no item to choose");
    return;
  }
  if (!cosmeticPanel) {
    engine::Log::error("MyCosmetic: the slot belongs to no make-up panel");
    return;
  }
  // The look and the flag change before the panel is called, so the panel finds the slot already
  // in its new state.
  if (!IsChosed) {
    ShowButton(Cancel, kCancelText);
    IsChosed = true;
    cosmeticPanel->AddCosmetic(*thisCosmetic);
  } else {
    ShowButton(Choose, kChooseText);
    IsChosed = false;
    cosmeticPanel->RemoveCosmetic(*thisCosmetic);
  }
}

void MyCosmetic::ShowButton(const ButtonLook& look, const char* caption) {
  // Picture, colour and caption all hang on the button's object, so without a button the flag
  // still changes but nothing is drawn.
  if (!btn) return;
  if (auto* img = btn->gameObject().getComponent<engine::ui::Image>()) {
    img->sprite = look.sprite;
    img->color = look.color;
  }
  if (auto* text = btn->gameObject().getComponentInChildren<engine::ui::Text>(true))
    text->text = caption;
}

}  // namespace game
