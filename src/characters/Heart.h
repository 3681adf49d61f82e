#pragma once
// The favour of a person, shown as a number above the person in a place.
#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"

namespace engine {
class GameObject;
namespace ui {
class TextMesh;
}
}  // namespace engine

namespace game {

struct Character;

class Heart : public engine::Component {
 public:
  engine::Handle<engine::ui::TextMesh> text;
  std::string CharacterName;  // authored with the place

  // The person of that name now (the records are replaced whole at a new game and a load, so
  // it is looked up rather than kept).
  const Character* cha() const;

  void onEnable() override { update(); }
  void update() override;
};

// Makes the favour display above the trigger area of the person's label.
Heart* buildHeart(engine::GameObject* area, const std::string& characterName);

}  // namespace game
