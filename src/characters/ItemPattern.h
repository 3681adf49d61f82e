#pragma once
// The steps the handlers of objects, places and nameless people are made of: refuse with what
// the option took given back, pick a flavour line or a weighted event, run the outcome behind
// the time-passing cover, and say the outcome in one of the speech forms. Every item handler
// (one file per group of places) is written from these, so the handlers read as their outcomes.
//
// The services a handler touches (the player, the clock, the speech, the hub) are those of the
// world scene; ItemActivity::Run checks they are there before it runs a handler, and a covered
// outcome checks again when the cover ends.
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#include "characters/OptionInfo.h"

namespace game {

class DialogueManager;
class InteractiveManager;
class Player;
class PlayerPropertise;
class Timer;

namespace item {

// How an outcome's line is said.
enum class Form {
  Own,               // the protagonist says it
  OwnWithGains,      // the protagonist says it, the pending gains as a last sentence
  Nobody,            // a person without a record says it under `speaker`
  NobodyWithGains,   // the same with the pending gains
  OwnAndEvent,       // the protagonist says it, then the event pop-up with the gains
  NobodyAndEvent,    // a nameless `speaker` says it, then the event pop-up
  CharacterAndEvent  // the named character `speaker` says it, then the event pop-up
};

struct Line {
  Form form = Form::Own;
  std::string text;
  std::string event;    // the event pop-up's text, for the forms with an event
  std::string speaker;  // the nameless person's or the character's name
};

inline Line Own(std::string text) { return {Form::Own, std::move(text), {}, {}}; }
inline Line OwnWithGains(std::string text) { return {Form::OwnWithGains, std::move(text), {}, {}}; }
inline Line Nobody(std::string speaker, std::string text) {
  return {Form::Nobody, std::move(text), {}, std::move(speaker)};
}
inline Line NobodyWithGains(std::string speaker, std::string text) {
  return {Form::NobodyWithGains, std::move(text), {}, std::move(speaker)};
}
inline Line OwnAndEvent(std::string text, std::string event) {
  return {Form::OwnAndEvent, std::move(text), std::move(event), {}};
}
inline Line NobodyAndEvent(std::string speaker, std::string text, std::string event) {
  return {Form::NobodyAndEvent, std::move(text), std::move(event), std::move(speaker)};
}
inline Line CharacterAndEvent(std::string character, std::string text, std::string event) {
  return {Form::CharacterAndEvent, std::move(text), std::move(event), std::move(character)};
}

// Says the line in its form. A character that is not in the world's records is logged
// ("SomethingWrong") and the line is said under its name instead, so nothing is lost.
void Say(const Line& line);

// What a refusal gives back of what the option took, silently: the money first, then the
// action points.
enum class Refund { Both, MoneyOnly, ActionPointsOnly, Nothing };
void GiveBack(const OptionInfo& option, Refund what = Refund::Both);
// Gives back, then says the refusal line.
void Refuse(const OptionInfo& option, const Line& line, Refund what = Refund::Both);

// One of the lines, drawn uniformly.
std::string Pick(std::initializer_list<std::string_view> lines);
// One entry of a weighted draw: each name is drawn with a chance of its weight over the sum.
struct Weighted {
  std::string_view name;
  int weight = 1;
};
std::string_view Draw(std::initializer_list<Weighted> entries);
// Logs an event or book name the handler does not know ("SomethingWrong").
void Unknown(std::string_view handler, std::string_view what);

// The time-passing cover with its caption; the outcome runs when it ends (1.5 s), if the
// world is still there. The cover spends nothing.
void Cover(std::string caption, std::function<void()> outcome);

// Whether the world's services are all there for a handler to run.
bool Ready();
// The services; call only once Ready() said yes (a handler body always may).
Player& Wallet();
PlayerPropertise& Me();
Timer& Clock();
DialogueManager& Speech();
InteractiveManager& Hub();

}  // namespace item
}  // namespace game
