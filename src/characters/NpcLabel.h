#pragma once
// A clickable person, object or nameless person of a place. It is usable while the protagonist
// stands in its trigger area (which shows its talking icon); a tap then starts the matching
// conversation in the dialogue manager, after which the label's options slide in.
#include <string>
#include <vector>

#include "characters/OptionInfo.h"
#include "core/Types.h"
#include "core/hub/TalkingArea.h"

namespace engine {
class GameObject;
}

namespace game {

struct LabelData;

class NpcLabel : public TalkingArea {
 public:
  NpcLabelType npcLabelType = NpcLabelType::Item;
  std::string CharacterName;  // the person of a Character label
  std::string GreetingWay;    // not read
  std::string ItemName;       // the object's or nameless person's name
  int OptionCount = 0;        // authoring counter
  std::vector<OptionInfo> OptionInfoList;

  // By the label's kind: a talk with the person, the protagonist's line about the object, or
  // the nameless person's line; each followed by the options.
  virtual void IsClick();

  // Authoring aids: append an empty option numbered OptionCount + 1, or remove the option of
  // number OptionCount.
  void AddOption();
  void RemoveOption();

  void Serve() override { IsClick(); }
  // After a label, taps walk the protagonist but serve no thing for a moment.
  bool LocksTapsAfterServing() const override { return true; }
};

// The label of a classroom: a tap on it does nothing.
class ClassRoomLabel : public NpcLabel {
 public:
  ClassRoomStat Stat = ClassRoomStat::EmptyClassRoom;  // not read
  std::string LessonName;                              // not read

  void IsClick() override {}
};

// Makes the label of a place's label object from its authored description: the label with its
// options, its talking icon and, over a person, the favour.
NpcLabel* attachNpcLabel(engine::GameObject* area, const LabelData& data);

}  // namespace game
