/*
 * Shows a person's favour as text, looked up by name at each update so that no pointer to a record
 * is kept.
 */
#include "characters/Heart.h"

#include "characters/CharacterManager.h"
#include "core/scenes/Authored.h"
#include "engine/GameObject.h"
#include "engine/Physics2D.h"
#include "engine/ui/TextMesh.h"

namespace game {

const Character* Heart::cha() const {
  CharacterManager* cm = CharacterManager::Instance.get();
  return cm ? cm->GetCharacter(CharacterName) : nullptr;
}

void Heart::update() {
  if (!text) return;
  const Character* c = cha();
  // An unknown person blanks the number instead of leaving the last one standing.
  text->text = c ? std::to_string(c->relationshipAndFavorite.GetFavoriteDegree()) : "";
}

Heart* buildHeart(engine::GameObject* area, const std::string& characterName) {
  const Authored& a = Authored::get("NpcLabel");
  engine::GameObject* o = engine::GameObject::create("Heart", area);
  // Used when the area has no collider; otherwise an offset of 0.5 and a height of 2 put the top
  // at 1.5.
  float top = 1;
  if (auto* col = area->getComponent<engine::Collider2D>())
    top = col->offset.y + col->size.y * 0.5f;
  // Above the name that stands over the area.
  o->transform().localPosition = {0, top + a.getFloat("HeartGap", 0.65f), 0};
  auto* mesh = o->addComponent<engine::ui::TextMesh>();
  mesh->color = a.getColor("HeartColor", {0.9f, 0.3f, 0.45f, 1});
  mesh->sortingOrder = 15;
  auto* heart = o->addComponent<Heart>();
  // Until this is set, update() returns at its first check.
  heart->text = mesh;
  heart->CharacterName = characterName;
  return heart;
}

}  // namespace game
