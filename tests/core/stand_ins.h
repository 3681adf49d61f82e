#pragma once
// Records that tests put into the services the core asks (the stand-ins of the characters and
// the place events, and the studies), so that the core's questions to them have answers.
#include <memory>
#include <string>
#include <vector>

#include "characters/Character.h"
#include "characters/PlaceEvent.h"
#include "studies/Subject.h"

namespace game::testing {

// A person who shows up today at `place`.
inline Character personAt(const std::string& name, const std::string& place) {
  Character c;
  c.characterName = name;
  MainPlace where;
  where.IsAppearToday = true;
  where.CurrentAppearPlace = {place, 1};
  where.AppearPlaceList = {where.CurrentAppearPlace};
  c.CharacterMainPlace = where;
  return c;
}

// A place whose events of these names are on today.
inline PlaceEvent eventsOnToday(const std::string& place, const std::vector<std::string>& names) {
  PlaceEvent p;
  p.PlaceName = place;
  for (const std::string& n : names) {
    EventInfo e;
    e.EventName = n;
    p.CurrentActiveEvent.push_back(e);
  }
  p.EventInfoList = p.CurrentActiveEvent;
  return p;
}

// A subject (an elective with SubjectType 选修课) of the given mastery.
template <class S = Subject>
std::shared_ptr<S> subjectAt(const std::string& name, float mastery) {
  auto s = std::make_shared<S>();
  s->SubjectName = name;
  s->MasteryLevel = mastery;
  return s;
}

}  // namespace game::testing
