#pragma once
// STAND-IN for a clickable person or object label, with the least behaviour the hub's tap
// routing needs until the labels are built: it is active while the protagonist stands in its
// trigger area, and a click on it only writes a log line. Speech, option lists and the
// activities come with the characters.
#include <string>

#include "core/Types.h"
#include "engine/Component.h"

namespace game {

class NpcLabel : public engine::Component {
 public:
  NpcLabelType labelType = NpcLabelType::Item;
  std::string CharacterName;  // the person's or object's name

  bool IsActive = false;

  // A tap on the label while it is active.
  void IsClick();

  void onTriggerEnter2D(engine::Collider2D& other) override;
  void onTriggerExit2D(engine::Collider2D& other) override;
};

}  // namespace game
