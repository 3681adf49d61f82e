#pragma once
// The small steps the place handlers are made of: giving an option's costs back on a refusal,
// the day's markers and counters, drawing a line or a weighted event, the long-action cover, and
// short ways to the protagonist, the clock and the speech service.
#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "characters/DialogueManager.h"
#include "characters/OptionInfo.h"
#include "core/Types.h"
#include "core/player/PlayerPropertise.h"

namespace game {
struct Character;
class Player;
class Timer;
}  // namespace game

namespace game::items {

// One of the lines, drawn uniformly.
std::string PickLine(std::span<const std::string_view> lines);
inline std::string PickLine(std::initializer_list<std::string_view> lines) {
  return PickLine(std::span<const std::string_view>(lines.begin(), lines.size()));
}

// One event drawn from a list in which each name stands as many times as its weight.
struct Weighted {
  std::string_view name;
  int weight;
};
std::string_view Draw(std::initializer_list<Weighted> events);

// Whether the handler can run: the protagonist, the clock and the speech service are there.
// Logs and answers false when one is missing.
bool Ready(std::string_view handler);

Player& player();
PlayerPropertise& me();
Timer& timer();
DialogueManager& dm();

// The refusals' silent refunds: the money then the action points, or the action points alone.
void GiveBackBoth(const OptionInfo& option);
void GiveBackActionPoints(const OptionInfo& option);

// Done-today markers.
bool Marked(const std::string& marker);
void Mark(const std::string& marker);

// The long-action cover with its caption; the outcome runs when it ends.
void Cover(std::string caption, AfterAction outcome);

// A person of the world by name (null, logged, when the world has none); a favour gain of that
// person; and the person's line followed by the event pop-up (said under the name without a
// person's box when there is none).
Character* Person(const std::string& name);
void FavourUp(const std::string& name, int n);
void PersonLineAndEvent(const std::string& name, std::string line, std::string event);

// A sale over a counter, once a day by its marker: refused with both costs back and the
// refusal under the speaker when the marker is set; otherwise the gains, one of the lines under
// the speaker with the gains, and the marker.
void Serve(const OptionInfo& option, const std::string& speaker, const std::string& marker,
           std::string_view refusal, std::span<const std::string_view> lines,
           const std::function<void()>& gains);

// The postgraduate classes' gain: memory, then imagination, then wisdom, each raised by the
// whole part of its share of the value it has just before its own gain.
void RaiseByShare(double share);

// The three school years the classes test.
int SchoolYearNumber();

}  // namespace game::items
