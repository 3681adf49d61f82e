#pragma once
// The place events of the world: what each place hosts on some days (a fair in the square, a
// match in the gym), read from the setting document "PlaceSetting", rolled anew at every day
// pass (and once after a load, since neither the events of the day nor the e-mails are saved),
// with the e-mail of every event that is on sent to the hub's mail box. The rest of the game
// only asks: the options that need an event, the places' label rules and the map's icons.
#include <functional>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "characters/PlaceEvent.h"
#include "engine/Component.h"
#include "engine/Instance.h"

namespace game {

class EventManager : public engine::Component {
 public:
  static inline engine::InstanceSlot<EventManager> Instance;
  static constexpr const char* kDocument = "PlaceSetting";

  // Every place with events, in document order; empty until the document is read.
  std::vector<PlaceEvent> PlaceEventList;

  // Rolls today's events of every place; each one that is on sends its e-mail.
  void CheckAllPlaceEvent();
  // Whether any place has an event of that name on today.
  bool IsPlaceEventHappenning(const std::string& EventName) const;
  // Today's events of the first place of that name; null when no place has that name.
  const std::vector<EventInfo>* GetCurrentActiveEventByPlaceName(const std::string& place) const;

  // Reads this world's section of "PlaceSetting" into PlaceEventList; without the document or
  // the section (logged) the world has no place events.
  void LoadPlaceEvents();
  // The places and their events of one world's section. A value the game cannot use is logged
  // with the place and event it belongs to and read as one that does no harm: an unknown mode
  // never comes on, a bad number is 0, an unknown e-mail type goes at the next day pass, a
  // flag that is neither True nor False is false.
  static std::vector<PlaceEvent> ReadPlaceEvents(pugi::xml_node section);

  // The roll behind CheckAllPlaceEvent, for a day of the school year, with `draw` giving
  // uniform values in [0, 1) and `send` taking each e-mail: every place's events of today are
  // emptied, then each event is tested in document order. Random is on when a draw is below
  // value / 10 (one draw per Random event, in document order); Day is on when the day equals
  // value; any other mode logs "SomethingWrong" and stays off.
  static void RollPlaceEvents(std::vector<PlaceEvent>& places, int day,
                              const std::function<float()>& draw,
                              const std::function<void(const OriginEmail&)>& send);

  void awake() override { Instance.claim(this); }
  // Reads the document; the day pass re-rolls the place events (the year change does not).
  void start() override;
};

}  // namespace game
