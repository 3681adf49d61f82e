#pragma once
// A world's new game for the tests of the places' activities. Each case of a table starts from
// the same state (money, action points, attributes, the people, the day's memory cleared), runs
// its option as a click on its row does (costs taken, then the handler, then past any cover),
// and is tried under successive random seeds until the line it expects is said; then the
// changes it brought are compared whole with the case's.
#include <functional>
#include <string>
#include <vector>

#include "characters/people_world.h"
#include "core/calendar/GlobalMemery.h"
#include "core/hub/InteractiveManager.h"
#include "engine/Log.h"
#include "engine/Random.h"

namespace game::testing {

// Every change a case may bring, as differences from the state it started in.
struct Changes {
  int money = 0;
  int points = 0;
  float mood = 0, health = 0, wisdom = 0, charm = 0, memory = 0, imagination = 0, creativity = 0,
        coding = 0, dailyWisdom = 0, dailyImagination = 0;
  int favour = 0;  // of the case's person, when it names one
  bool operator==(const Changes&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const Changes& c) {
  return os << "{money " << c.money << ", points " << c.points << ", mood " << c.mood << ", health "
            << c.health << ", wisdom " << c.wisdom << ", charm " << c.charm << ", memory "
            << c.memory << ", imagination " << c.imagination << ", creativity " << c.creativity
            << ", coding " << c.coding << ", daily wisdom " << c.dailyWisdom
            << ", daily imagination " << c.dailyImagination << ", favour " << c.favour << "}";
}

struct PlaceCase {
  const char* what;
  const char* activity;
  const char* speaker;  // "protagonist" or the name the line is said under
  std::string line;     // the whole line expected
  Changes changes;      // with the option's cost of 10 money and 20 action points
  std::function<void()> before = [] {};
  std::vector<std::string> markers = {};  // set afterwards
  const char* person = "";                // whose favour to watch
  NpcLabelType kind = NpcLabelType::Item;
  const char* label = "";               // the option's CharacterOrItemName
  std::function<void()> after = [] {};  // further checks of what the case left
};

// Who says the protagonist's own lines in the log.
inline constexpr const char* kMe = "protagonist";
// A done-today marker set, and a use counter used `times` times with its limit.
inline void mark(const char* m) { GlobalMemery::OneDayMemeryStr.push_back(m); }
inline void used(const char* key, int times, int limit) {
  for (int i = 0; i < times; ++i) GlobalMemery::OneDayCountContains(key, limit);
}

class PlaceActivityWorld : public PeopleWorld {
 protected:
  static constexpr int kMoney = 1000;
  static constexpr int kPoints = 60;
  static constexpr float kMood = 50, kHealth = 50;

  void start(MainCharacterName world, SchoolYear year = SchoolYear::第一学年) {
    startNewGame(world, year);
    player->playerPropertise.HappinessLoseInfixAndNoDisplay(
        player->playerPropertise.GetHappiness() - kMood);
    player->playerPropertise.HealthLoseAndNoDisplay(player->playerPropertise.GetHealth() - kHealth);
    base_ = player->playerPropertise;
    people_ = characters->CharacterList;
    library_ = hub->library;
    ranked_ = hub->rankedGame;
  }

  // The state every case starts from.
  void reset() {
    GlobalMemery::GameBeggin();
    player->money = kMoney;
    player->playerPropertise = base_;
    characters->CharacterList = people_;
    hub->library = library_;
    hub->rankedGame = ranked_;
    timer->SetActionPoint(kPoints);
    messages->MessageStack.clear();
    clearMessageLayer();
    engine::Log::stopCapture();
    engine::Log::startCapture();
  }

  static OptionInfo Option(const char* activity, NpcLabelType kind = NpcLabelType::Item,
                           const char* label = "") {
    OptionInfo o;
    o.InfoType = kind;
    o.CharacterOrItemName = label;
    o.OptionName = activity;
    o.ActivityName = activity;
    o.MoneySpend = 10;
    o.ActionPointComsume = 20;
    return o;
  }

  // Takes the option's costs and runs its handler, then lets any cover pass.
  void choose(const OptionInfo& o) {
    ASSERT_TRUE(characters->TryDoActivity(o)) << o.ActivityName;
    characters->OptionConsum(o);
    characters->DoItemActivity(o.ActivityName, o);
    stepSeconds(1.7f);
  }

  Changes now(const std::string& person) {
    const PlayerPropertise& p = player->playerPropertise;
    Changes c{player->money,
              timer->GetActionPoint(),
              p.GetHappiness(),
              p.GetHealth(),
              p.GetWisdom(),
              p.GetCharm(),
              p.GetMenmery(),
              p.GetImaginary(),
              p.GetCreativeAbility(),
              p.GetCodeSkill(),
              p.WisdomGainEveryday,
              p.ImaginaryGanEveryday,
              0};
    if (!person.empty())
      if (Character* ch = characters->GetCharacter(person))
        c.favour = ch->relationshipAndFavorite.GetFavoriteDegree();
    return c;
  }

  static Changes minus(Changes a, const Changes& b) {
    a.money -= b.money;
    a.points -= b.points;
    a.mood -= b.mood;
    a.health -= b.health;
    a.wisdom -= b.wisdom;
    a.charm -= b.charm;
    a.memory -= b.memory;
    a.imagination -= b.imagination;
    a.creativity -= b.creativity;
    a.coding -= b.coding;
    a.dailyWisdom -= b.dailyWisdom;
    a.dailyImagination -= b.dailyImagination;
    a.favour -= b.favour;
    return a;
  }

  // Runs the case under seeds 1, 2, … until its line is said, then checks its changes.
  void run(const PlaceCase& c, int seeds = 400) {
    SCOPED_TRACE(std::string(c.activity) + ": " + c.what);
    const std::string said = std::string(c.speaker) + " says: " + c.line;
    for (int seed = 1; seed <= seeds; ++seed) {
      reset();
      c.before();
      const Changes before = now(c.person);
      engine::Random::seed(static_cast<uint64_t>(seed));
      choose(Option(c.activity, c.kind, c.label));
      if (!engine::Log::contains(said)) continue;
      EXPECT_EQ(minus(now(c.person), before), c.changes);
      for (const std::string& m : c.markers)
        EXPECT_TRUE(GlobalMemery::OneDayMemeryContains(m)) << m;
      c.after();
      return;
    }
    ADD_FAILURE() << "never said: " << said;
  }

  // The basketball rate every case starts from.
  int startingRate() const { return library_.篮球赛胜率; }

  // Sets an attribute to v through its silent gain.
  void set(float (PlayerPropertise::*get)() const, void (PlayerPropertise::*gain)(float), float v) {
    PlayerPropertise& p = player->playerPropertise;
    (p.*gain)(v - (p.*get)());
  }

 private:
  PlayerPropertise base_ = PlayerPropertise(1);
  LibraryRecord library_;
  RankedGame ranked_;
  std::vector<Character> people_;
};

}  // namespace game::testing
