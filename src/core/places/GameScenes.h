#pragma once
// One campus place while it is shown, and the rules that decide which of its clickable labels
// (people, objects, event stands) are visible today. The place's objects are made by
// buildPlace (PlaceData.h) each time the place is entered; this component sits on their root.
#include <string>
#include <vector>

#include "core/places/PlaceData.h"
#include "engine/Component.h"
#include "engine/Handle.h"

namespace engine {
class GameObject;
}

namespace game {

// One display rule: which label objects it shows or hides together, and how it decides.
struct LabelDisplayInfo {
  int LabelNum = 0;  // 1-based position, kept by the authoring operations
  // The labels of the rule; the object name of the first one keys its daily roll.
  std::vector<engine::Handle<engine::GameObject>> NpcLabel;
  LabelDisplayType labelDisplayType = LabelDisplayType::Always;
  int RandomRate = 0;
  bool AbsentWhenEventHappen = false;
  std::string AbsentEventName;  // several names joined with "，"
  bool AppearWhenEventHappen = false;
  std::string AppearEventName;  // several names joined with "，"
  std::string CharacterName;
  int AppearYear = 1;
};

class GameScenes : public engine::Component {
 public:
  std::string PlaceName;
  bool IsCameraFix = false;
  float CameraMaxX = 0;
  float CameraMinX = 0;
  PlaceOpenType placeOpenType = PlaceOpenType::Always;
  int PlaceOpenTime = 0;          // authored, not read
  int PlaceCloseTime = 0;         // authored, not read
  bool IsDayNightChange = false;  // authored, not read
  std::vector<LabelDisplayInfo> LabelDisplayInfoList;
  int DeleteNum = 0;  // for RemoveLabelByDeleteNum

  // Hands the camera its bounds for this place, then applies the label rules.
  void SetAndShowThisPlace();
  // Applies every rule in list order; a label in two rules ends as the later rule leaves it.
  void SetPlaceLabel();
  // Re-applies the rules (kept for time-of-day changes; nothing calls it).
  void SetPlaceWhenTimeChange() { SetPlaceLabel(); }
  // Whether any of the "，"-separated names is an event active at this place today.
  bool CheckPlaceEvent(const std::string& EventStr) const;

  // Authoring operations of the place's rule list.
  void AddLabel();
  void RemoveLabelByDeleteNum();
  void RearrangeInfoList();

 private:
  bool Decide(const LabelDisplayInfo& info) const;
  bool CharacterIsHere(const std::string& name) const;
};

// Marks an object of a place; it has no behaviour of its own.
class Place : public engine::Component {};

// Fills a place's component from its description (rules wired to the label objects found
// under `root` by name).
void applyPlaceData(GameScenes& scene, engine::GameObject* root, const PlaceData& data);

}  // namespace game
