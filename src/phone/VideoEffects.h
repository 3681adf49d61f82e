#pragma once
// What watching gives: the attribute changes of a video of the site by its type and quality
// level, with the protagonist's line and the event text, and the changes themselves, which go
// through the attribute record's reporting forms so each queues its line for the next display.
#include <optional>
#include <string>
#include <vector>

#include "phone/Video.h"

namespace game {

class PlayerPropertise;

// One reported change of an attribute.
struct AttributeChange {
  enum Kind { CodeSkill, Wisdom, Imaginary, Memory, Charm, HealthUp, HealthDown, MoodUp, MoodDown };
  Kind kind;
  float amount;
};

// Applies the changes in their order through the reporting operations (GainCodeSkillAndTalk,
// GainWisdomAndTalk, GainImaginaryAndTalk, GainMenmeryAndTalk, GainCharmAndTalk, HealthRecover,
// HealthLose, HappinessRecover, HappinessLoseInfix).
void applyChanges(PlayerPropertise& p, const std::vector<AttributeChange>& changes);

struct VideoEffect {
  std::vector<AttributeChange> changes;
  std::string line;       // the protagonist says it
  std::string eventText;  // then the event pop-up shows it with the pending gains
};

// The effect of watching a video of this type and level; nullopt for a level none of "1", "2"
// and "3". The game-box videos' lines are authored (they name the box's games).
std::optional<VideoEffect> videoEffect(VideoType type, const std::string& level);

}  // namespace game
