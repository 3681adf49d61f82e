#pragma once
// A first-world new game for the tests of the activities: options made to measure, run as the
// option box runs them (costs taken, then the handler), with the lines said read from the log.
#include <string>

#include "characters/people_world.h"
#include "core/calendar/GlobalMemery.h"
#include "engine/Log.h"

namespace game::testing {

class ActivityWorld : public PeopleWorld {
 public:  // the tables' own steps take the fixture
  static OptionInfo Option(const std::string& activity, const std::string& who = "图书馆",
                           NpcLabelType kind = NpcLabelType::Item, int money = 10,
                           int points = 20) {
    OptionInfo o;
    o.InfoType = kind;
    o.CharacterOrItemName = who;
    o.OptionName = activity;
    o.ActivityName = activity;
    o.MoneySpend = money;
    o.ActionPointComsume = points;
    return o;
  }
  // Takes the option's costs and runs its handler, as a click on its row does.
  void choose(const OptionInfo& o) {
    ASSERT_TRUE(characters->TryDoActivity(o)) << o.ActivityName;
    characters->OptionConsum(o);
    if (o.InfoType == NpcLabelType::Character)
      characters->DoActivity(o.ActivityName, o);
    else
      characters->DoItemActivity(o.ActivityName, o);
  }
  // The same, then past the cover of a long action.
  void chooseAndWait(const OptionInfo& o) {
    choose(o);
    stepSeconds(1.7f);
  }
  // Whether `who` said something holding `line`.
  static bool said(const std::string& who, const std::string& line) {
    const std::string head = who + " says: ";
    for (const std::string& l : engine::Log::captured()) {
      const auto at = l.find(head);
      if (at != std::string::npos && l.find(line, at + head.size()) != std::string::npos)
        return true;
    }
    return false;
  }
  static bool iSaid(const std::string& line) { return said("protagonist", line); }
  PlayerPropertise& me() { return player->playerPropertise; }
  // Sets an attribute to a value through its silent gain.
  template <class Get, class Gain>
  void set(Get get, Gain gain, float v) {
    (me().*gain)(v - (me().*get)());
  }
  void forget() {
    engine::Log::stopCapture();
    engine::Log::startCapture();
    messages->MessageStack.clear();
    clearMessageLayer();
  }
};

}  // namespace game::testing
