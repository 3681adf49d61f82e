/*
 * Hangs a hidden text mark over an area as its child, so its position is relative to the area.
 */
#include "core/hub/TalkingIcon.h"

#include "core/scenes/Authored.h"
#include "engine/GameObject.h"
#include "engine/Physics2D.h"
#include "engine/ui/TextMesh.h"

namespace game {

engine::GameObject* buildTalkingIcon(engine::GameObject* area) {
  const Authored& a = Authored::get("TalkingIcon");
  engine::GameObject* icon = engine::GameObject::create("TalkingIcon", area);
  // Above the top of the area, in the area's own units.
  float top = 1;
  // Offset 0.5 and height 2 give a top of 1.5, so the icon sits at 1.9 with the default gap;
  // without a collider the top stays 1.
  if (auto* col = area->getComponent<engine::Collider2D>())
    top = col->offset.y + col->size.y * 0.5f;
  icon->transform().localPosition = {0, top + a.getFloat("Gap", 0.4f), 0};
  auto* mark = icon->addComponent<engine::ui::TextMesh>();
  mark->text = a.getText("Text");
  mark->color = a.getColor("Color", {1, 0.85f, 0.2f, 1});
  mark->sortingOrder = 20;
  icon->setActive(false);
  return icon;
}

}  // namespace game
