#pragma once
// The steps the places' handlers share beyond the item pattern (characters/ItemPattern.h):
// one line of a named list, the day's markers, a sale over a counter, a person's favour, the
// postgraduate classes' share of each attribute, and the school year the classes test.
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "characters/ItemPattern.h"
#include "characters/OptionInfo.h"

namespace game::items {

// One of the lines, drawn uniformly, as item::Pick draws from a list written in place.
std::string PickLine(std::span<const std::string_view> lines);

// Done-today markers.
bool Marked(const std::string& marker);
void Mark(const std::string& marker);

// A sale over a counter, once a day by its marker: refused with both costs back and the
// refusal under the speaker when the marker is set; otherwise the gains, one of the lines under
// the speaker with the gains, and the marker.
void Serve(const OptionInfo& option, const std::string& speaker, const std::string& marker,
           std::string_view refusal, std::span<const std::string_view> lines,
           const std::function<void()>& gains);

// A favour gain of the person of this world of that name (logged when there is none).
void FavourUp(const std::string& name, int n);

// The postgraduate classes' gain: memory, then imagination, then wisdom, each raised by the
// whole part of its share of the value it has just before its own gain.
void RaiseByShare(double share);

// The school year as a number, 1 for the first.
int SchoolYearNumber();

}  // namespace game::items
