/*
 * Loads each place's events from the setting document and decides at every roll which of them are
 * on. The handler hooked in start() calls CheckAllPlaceEvent, which gathers the day, a random
 * source and the hub and passes them to RollPlaceEvents; that one rewrites each place's
 * CurrentActiveEvent and sends the e-mails. The queries only read those lists, so an answer holds
 * until the next roll. Loading leaves the lists empty, so nothing is on before the first roll.
 */
#include "characters/EventManager.h"

#include "core/calendar/Timer.h"
#include "core/hub/InteractiveManager.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Text.h"
#include "engine/Xml.h"
#include "engine/XmlNumbers.h"

namespace game {

namespace {

// The query has to begin with "./": the warning skips two characters to name the element, so
// "./Title" is logged as "no Title". An element that is there but empty passes without a warning.
std::string textOf(pugi::xml_node parent, const char* query, const std::string& where) {
  pugi::xml_node n = engine::xml::selectOne(parent, query);
  if (!n) engine::Log::warning(where + ": no " + (query + 2) + "; it is read as empty");
  return engine::xml::innerText(n);
}

EventMode ModeOf(const std::string& name, const std::string& where) {
  if (name == "Random") return EventMode::Random;
  if (name == "Day") return EventMode::Day;
  engine::Log::warning(where + ": the mode \"" + name +
                       "\" is neither Random nor Day; the event never comes on");
  // The enum has int as its fixed underlying type, so -1 is a valid value that matches no
  // enumerator and reaches the default case of the roll.
  return static_cast<EventMode>(-1);
}

EmailType EmailTypeOf(const std::string& name, const std::string& where) {
  if (name == "DeleteByDay") return EmailType::DeleteByDay;
  if (name == "DeleteByCheck") return EmailType::DeleteByCheck;
  engine::Log::warning(where + ": the e-mail type \"" + name +
                       "\" is unknown; the e-mail goes at the next day pass");
  return EmailType::DeleteByDay;
}

bool FlagOf(const std::string& text, const std::string& where) {
  std::string lower = text;
  // Only the copy is lowered, so "True" and "TRUE" both match while the log keeps the document's
  // spelling.
  for (char& c : lower)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  if (lower == "true") return true;
  if (lower != "false")
    engine::Log::warning(where + ": IsContainAds \"" + text +
                         "\" is neither True nor False; false");
  return false;
}

EventInfo ReadEvent(pugi::xml_node event, const std::string& place) {
  EventInfo e;
  e.EventName = engine::xml::attr(event, "Name");
  // Prefixes each warning below, for example "PlaceSetting Gym/Match".
  const std::string where = std::string(EventManager::kDocument) + " " + place + "/" + e.EventName;
  e.Mode = ModeOf(engine::trim(textOf(event, "./Mode", where)), where);
  pugi::xml_node value = engine::xml::selectOne(event, "./Value");
  if (!value) engine::Log::warning(where + ": no Value; 0 is used");
  e.value = engine::xml::intText(value, 0, where);
  pugi::xml_node mail = engine::xml::selectOne(event, "./Email");
  // The event stays in the list: it is still rolled and, when on, sends the record with its
  // default fields.
  if (!mail) {
    engine::Log::warning(where + ": no Email; an empty one is sent");
    return e;
  }
  e.Email.Sender = textOf(mail, "./Sender", where);
  e.Email.Title = textOf(mail, "./Title", where);
  e.Email.Content = textOf(mail, "./Content", where);
  e.Email.From = textOf(mail, "./From", where);
  // These two words are compared exactly and so are trimmed; the mail's texts above keep their
  // white space.
  const auto word = [&](const char* query) {
    return engine::trim(engine::xml::innerText(engine::xml::selectOne(mail, query)));
  };
  e.Email.emailType = EmailTypeOf(word("./EmailType"), where);
  e.Email.IsContainAds = FlagOf(word("./IsContainAds"), where);
  return e;
}

}  // namespace

void EventManager::start() {
  LoadPlaceEvents();
  // Through the slot, so a handler left on the hook never reaches a manager that is gone.
  if (Timer::Instance)
    Timer::Instance->AddAfterDayPassEvent([] {
      if (EventManager::Instance) EventManager::Instance->CheckAllPlaceEvent();
    });
  else
    engine::Log::warning(
        "EventManager: no timer in this scene; the place events are not re-rolled");
}

void EventManager::LoadPlaceEvents() {
  // Cleared before anything can fail, so each early return leaves no places rather than those of
  // an earlier load.
  PlaceEventList.clear();
  std::unique_ptr<pugi::xml_document> doc = InteractiveManager::LoadXml("PlaceSetting");
  if (!doc) return;  // logged with the reason
  const InteractiveManager* hub = InteractiveManager::Instance.get();
  if (!hub) {
    engine::Log::warning("EventManager: no hub to choose the world's section; no place events");
    return;
  }
  pugi::xml_node section = hub->LoadMainCharacterNode(*doc);
  if (!section) return;  // logged as "SomethingWrong"
  // The section is a handle into doc, which is freed on return, so the result must hold copies and
  // no nodes.
  PlaceEventList = ReadPlaceEvents(section);
}

std::vector<PlaceEvent> EventManager::ReadPlaceEvents(pugi::xml_node section) {
  std::vector<PlaceEvent> places;
  for (const pugi::xpath_node& p : engine::xml::select(section, "descendant::Place")) {
    PlaceEvent place;
    place.PlaceName = engine::xml::attr(p.node(), "Name");
    for (const pugi::xpath_node& e : engine::xml::select(p.node(), "descendant::Event"))
      place.EventInfoList.push_back(ReadEvent(e.node(), place.PlaceName));
    // A place without events is kept too, which lets a query tell "nothing on today" (an empty
    // list) from "no such place" (null).
    places.push_back(std::move(place));
  }
  return places;
}

// Each event is sent before it joins the active list. The callback must not add or remove places
// or events, because both loops are iterating over them.
void EventManager::RollPlaceEvents(std::vector<PlaceEvent>& places, int day,
                                   const std::function<float()>& draw,
                                   const std::function<void(const OriginEmail&)>& send) {
  for (PlaceEvent& place : places) {
    place.CurrentActiveEvent.clear();
    for (const EventInfo& e : place.EventInfoList) {
      bool on = false;
      switch (e.Mode) {
        case EventMode::Random:
          // A value of 3 gives the threshold 0.3, about three days in ten. 10 or more is on at
          // every roll, since a draw stays below 1; 0 or less never is.
          on = draw() < static_cast<float>(e.value) / 10.0f;
          break;
        case EventMode::Day:
          on = day == e.value;
          break;
        default:
          engine::Log::error("SomethingWrong");
          break;
      }
      if (!on) continue;
      send(e.Email);
      place.CurrentActiveEvent.push_back(e);
    }
  }
}

void EventManager::CheckAllPlaceEvent() {
  const Timer* timer = Timer::Instance.get();
  if (!timer) engine::Log::warning("EventManager: no timer; no event of a given day comes on");
  InteractiveManager* hub = InteractiveManager::Instance.get();
  if (!hub) engine::Log::warning("EventManager: no hub; the events' e-mails go nowhere");
  const int day = timer ? timer->GetDay() : 0;
  RollPlaceEvents(
      PlaceEventList, day, [] { return engine::Random::value(); },
      [hub](const OriginEmail& mail) {
        if (hub) hub->SendEmail(mail);
      });
  int on = 0;
  for (const PlaceEvent& p : PlaceEventList) on += static_cast<int>(p.CurrentActiveEvent.size());
  engine::Log::info("EventManager: the place events are rolled for day " + std::to_string(day) +
                    ": " + std::to_string(on) + " on");
}

bool EventManager::IsPlaceEventHappenning(const std::string& EventName) const {
  for (const PlaceEvent& p : PlaceEventList)
    for (const EventInfo& e : p.CurrentActiveEvent)
      if (e.EventName == EventName) return true;
  return false;
}

// The pointer leads into PlaceEventList: a roll changes the list behind it and a reload destroys
// it, so ask again instead of keeping it.
const std::vector<EventInfo>* EventManager::GetCurrentActiveEventByPlaceName(
    const std::string& place) const {
  for (const PlaceEvent& p : PlaceEventList)
    if (p.PlaceName == place) return &p.CurrentActiveEvent;
  return nullptr;
}

}  // namespace game
