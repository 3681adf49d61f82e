/*
 * Applies a place's camera bounds and decides which of its labels are visible. applyPlaceData must
 * fill the component first; SetAndShowThisPlace then sets the camera and runs the rules, each
 * judged by Decide from the day's rolls, active events, people's whereabouts or the school year.
 * Where a manager or person is missing, the checks answer "not here" or "no event" and the place
 * is still shown.
 */
#include "core/places/GameScenes.h"

#include <algorithm>

#include "characters/CharacterManager.h"
#include "characters/EventManager.h"
#include "core/calendar/GlobalMemery.h"
#include "core/player/CameraMove.h"
#include "core/player/Player.h"
#include "core/run/GameManager.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Text.h"

namespace game {

void GameScenes::SetAndShowThisPlace() {
  CameraMove* move = Player::Instance ? Player::Instance->cameraMove.get() : nullptr;
  // Without a player, or when the player holds no camera mover, the main camera's own is tried;
  // with neither, the bounds are skipped and the labels are still set.
  if (!move)
    if (engine::Camera* cam = engine::Camera::main())
      move = cam->gameObject().getComponent<CameraMove>();
  if (move) move->SetCameraByPlace(IsCameraFix, CameraMaxX, CameraMinX);
  SetPlaceLabel();
}

void GameScenes::SetPlaceLabel() {
  for (const LabelDisplayInfo& info : LabelDisplayInfoList) {
    // Hiding comes before the decision, so a rule that fails also hides labels an earlier rule has
    // shown.
    for (auto& l : info.NpcLabel)
      if (l) l->setActive(false);
    if (!Decide(info)) continue;
    for (auto& l : info.NpcLabel)
      if (l) l->setActive(true);
  }
}

bool GameScenes::Decide(const LabelDisplayInfo& info) const {
  switch (info.labelDisplayType) {
    case LabelDisplayType::Always:
      return true;
    case LabelDisplayType::Random: {
      if (info.NpcLabel.empty() || !info.NpcLabel.front()) {
        engine::Log::warning("A random label rule of " + PlaceName + " has no label");
        return false;
      }
      // One roll per key and day, shared by every rule whose first label has this name.
      const std::string& key = info.NpcLabel.front()->name();
      auto it = GlobalMemery::PlaceRandomValueList.find(key);
      if (it != GlobalMemery::PlaceRandomValueList.end()) return info.RandomRate < it->second;
      int roll = engine::Random::range(0, 10);
      // A higher RandomRate shows the label less often: with 3, a roll of 3 hides it and a roll of
      // 4 shows it.
      bool shown = info.RandomRate < roll;
      // The roll is stored and not the outcome, so rules sharing the key can apply different rates
      // to one number.
      GlobalMemery::PlaceRandomValueList[key] = roll;
      return shown;
    }
    case LabelDisplayType::Event:
      // The absent rule wins when both flags are set. With no active events it shows the label,
      // whereas an appear rule hides it.
      if (info.AbsentWhenEventHappen) return !CheckPlaceEvent(info.AbsentEventName);
      if (info.AppearWhenEventHappen) return CheckPlaceEvent(info.AppearEventName);
      return false;
    case LabelDisplayType::Character:
      return CharacterIsHere(info.CharacterName);
    case LabelDisplayType::Year: {
      int year =
          GameManager::Instance ? static_cast<int>(GameManager::Instance->CurrentSchoolYear) : 1;
      // The year is a lower bound on top of the character check: AppearYear 2 hides the label in
      // year 1, and from year 2 the person must still be here today.
      if (year < info.AppearYear) return false;
      return CharacterIsHere(info.CharacterName);
    }
  }
  return false;
}

bool GameScenes::CharacterIsHere(const std::string& name) const {
  CharacterManager* characters = CharacterManager::Instance.get();
  if (!characters) {
    engine::Log::warning("No character manager to place " + name + " today; left hidden");
    return false;
  }
  const Character* c = characters->GetCharacter(name);
  if (!c) {
    engine::Log::debug("No person named " + name + " in this world; left hidden");
    return false;
  }
  // The person may have no place at all today; the label needs a place, an appearance today and
  // this very place name.
  const std::optional<MainPlace>& where = c->CharacterMainPlace;
  return where && where->IsAppearToday && where->CurrentAppearPlace.PlaceName == PlaceName;
}

bool GameScenes::CheckPlaceEvent(const std::string& EventStr) const {
  const EventManager* events = EventManager::Instance.get();
  const std::vector<EventInfo>* active =
      events ? events->GetCurrentActiveEventByPlaceName(PlaceName) : nullptr;
  if (!active || active->empty()) return false;
  // One match is enough, and names are compared whole: "A，B" is true when either A or B is active.
  for (const std::string& name : engine::split(EventStr, "，"))
    for (const EventInfo& e : *active)
      if (e.EventName == name) return true;
  return false;
}

void GameScenes::AddLabel() {
  LabelDisplayInfo info;
  info.LabelNum = static_cast<int>(LabelDisplayInfoList.size()) + 1;
  LabelDisplayInfoList.push_back(std::move(info));
}

void GameScenes::RemoveLabelByDeleteNum() {
  auto it = std::find_if(LabelDisplayInfoList.begin(), LabelDisplayInfoList.end(),
                         [this](const LabelDisplayInfo& i) { return i.LabelNum == DeleteNum; });
  if (it != LabelDisplayInfoList.end()) LabelDisplayInfoList.erase(it);
  // Closes the gap a removal leaves: 1, 2, 3 without 2 becomes 1, 2. An unknown DeleteNum removes
  // nothing.
  RearrangeInfoList();
}

void GameScenes::RearrangeInfoList() {
  int n = 1;
  for (LabelDisplayInfo& info : LabelDisplayInfoList) info.LabelNum = n++;
}

void applyPlaceData(GameScenes& scene, engine::GameObject* root, const PlaceData& data) {
  scene.PlaceName = data.PlaceName;
  scene.IsCameraFix = data.IsCameraFix;
  scene.CameraMaxX = data.CameraMaxX;
  scene.CameraMinX = data.CameraMinX;
  scene.placeOpenType = data.placeOpenType;
  scene.PlaceOpenTime = data.PlaceOpenTime;
  scene.PlaceCloseTime = data.PlaceCloseTime;
  scene.IsDayNightChange = data.IsDayNightChange;
  // Clearing first means a second call replaces the rules and does not add to them.
  scene.LabelDisplayInfoList.clear();
  engine::GameObject* labels = root ? root->find("Labels") : nullptr;
  for (const LabelGroupData& g : data.Groups) {
    LabelDisplayInfo info;
    info.LabelNum = static_cast<int>(scene.LabelDisplayInfoList.size()) + 1;
    info.labelDisplayType = g.Type;
    info.RandomRate = g.RandomRate;
    info.AbsentWhenEventHappen = g.AbsentWhenEventHappen;
    info.AbsentEventName = g.AbsentEventName;
    info.AppearWhenEventHappen = g.AppearWhenEventHappen;
    info.AppearEventName = g.AppearEventName;
    info.CharacterName = g.CharacterName;
    info.AppearYear = g.AppearYear;
    for (const std::string& name : g.LabelNames) {
      // A label not found is left out of its rule. If it was the first, the next one found takes
      // its position and so supplies the key of the daily roll.
      engine::GameObject* o = labels ? labels->find(name) : nullptr;
      if (o)
        info.NpcLabel.emplace_back(o);
      else
        engine::Log::warning("Place " + data.PlaceName + " has no label object " + name);
    }
    scene.LabelDisplayInfoList.push_back(std::move(info));
  }
}

}  // namespace game
