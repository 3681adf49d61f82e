#pragma once
// A lecture board in a place of the world: today's lecture of its teaching building, or of
// its academy, read from the studies service when the place starts. No lecture is ever
// scheduled, so a teaching building's board reads "今日无课" and an academy's keeps the text
// authored on it.
#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"

namespace engine::ui {
class TextMesh;
}

namespace game {

enum class BlackBroadType { TeachingBuilding = 0, Academy = 1 };
// "TeachingBuilding" or "Academy"; false for anything else.
bool parseBlackBroadType(const std::string& name, BlackBroadType& out);

class BlackBroad : public engine::Component {
 public:
  BlackBroadType blackBroadType = BlackBroadType::TeachingBuilding;
  std::string BuildingName;
  engine::Handle<engine::ui::TextMesh> text;

  // The board's text for today.
  void SetBoard();
  void start() override { SetBoard(); }
};

}  // namespace game
