#pragma once
// STAND-IN for a clickable person or object label, with the least behaviour the hub's tap
// routing needs until the labels are built: it is usable while the protagonist stands in its
// trigger area (as every talking area is), and a click on it only writes a log line. Speech,
// option lists and the activities come with the characters.
#include <string>

#include "core/Types.h"
#include "core/hub/TalkingArea.h"

namespace game {

class NpcLabel : public TalkingArea {
 public:
  NpcLabelType labelType = NpcLabelType::Item;
  std::string CharacterName;  // the person's or object's name

  // A tap on the label while it is active.
  virtual void IsClick();

  void Serve() override { IsClick(); }
  // After a label, taps walk the protagonist but serve no thing for a moment.
  bool LocksTapsAfterServing() const override { return true; }
};

}  // namespace game
