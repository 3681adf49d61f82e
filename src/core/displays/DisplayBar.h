#pragma once
// One status bar (mood, action points, health, hunger, sleepiness): it reads its value every
// frame, slides its fill, writes caption and value, and shows the warning tip that applies.
#include <string>
#include <vector>

#include "core/Types.h"
#include "engine/Component.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Text;
}

namespace game {

class CharacterStatTips;

class DisplayBar : public engine::Component {
 public:
  // "Happiness", "ActionPoint", "Health", "Hunger" or "Strength" (scene value).
  std::string DisplayPropertyName;
  engine::GameObject* BarRect = nullptr;  // the fill that slides
  float step = 5.4f;
  float maxStep = 389.2f;
  engine::ui::Text* Display = nullptr;  // first text on or beneath the bar at creation
  std::string originText;               // that text's content at creation: the caption
  CharacterStatTips* cst = nullptr;     // the tip box beneath the bar
  engine::GameObject* AdsButton = nullptr;

  // Slides the fill left by whole steps for the missing fraction.
  void MoveBar(float percent);
  // Opens the ad offer box for this bar's value (mood, action points, health) through the
  // hub.
  void ShowAdsPanel();

  void awake() override;
  void start() override { Refresh(); }
  void update() override { Refresh(); }

 private:
  void Refresh();
};

// Makes a row of status bars under `parent`, one per setup, each with its caption text, its
// icon "Icon" (when it names one) between the caption and the bar, fill "BarRect", tip box
// "Tips" and ad button "AdsButton" (built hidden). Returns the row, as wide as a caption, the
// icon with its gaps and a bar.
struct StatusBarSetup {
  std::string DisplayPropertyName;
  std::string Caption;
  std::string Icon;  // picture name; empty: none
};
engine::GameObject* buildStatusBars(engine::GameObject* parent,
                                    const std::vector<StatusBarSetup>& bars);

}  // namespace game
