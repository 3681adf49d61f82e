#include "core/places/PlaceManager.h"

#include <algorithm>
#include <cmath>

#include "core/calendar/GlobalMemery.h"
#include "core/calendar/Timer.h"
#include "core/hub/InteractiveManager.h"
#include "core/interface/SoundManager.h"
#include "core/places/GameScenes.h"
#include "core/places/PlaceIcon.h"
#include "core/player/Player.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Numbers.h"
#include "engine/ui/Text.h"
#include "phone/PhonePanel.h"

namespace game {

void PlaceManager::awake() { Instance.claim(this); }

void PlaceManager::start() {
  // The place the scene already holds is shown now; the scene adds the game manager before
  // this, so the characters of the day exist by the time the label rules read them.
  if (GameZone) {
    for (auto& child : GameZone->children())
      if (auto* gs = child->getComponent<GameScenes>()) {
        CurrentGameScene = gs;
        break;
      }
  }
  if (CurrentGameScene) CurrentGameScene->SetAndShowThisPlace();
  AddPlaceChangeEvent(&GlobalMemery::ClearCurrentBook);
  if (Timer::Instance)
    Timer::Instance->AddAfterDayPassEvent([] {
      if (PlaceManager::Instance) PlaceManager::Instance->SetDayPlace();
    });
  else
    engine::Log::warning("PlaceManager: no Timer, the place name is not reset at the day pass");
}

void PlaceManager::GoPlace(const std::string& PlaceName, int timespend) {
  if (!Timer::Instance) {
    engine::Log::error("PlaceManager.GoPlace: no Timer to charge the trip to " + PlaceName);
    return;
  }
  // The way back to the dormitory, and so to bed, is never barred: a player who spent the day's
  // points elsewhere goes home for what is left, instead of being stranded until the day is
  // lost.
  if (PlaceName == kDormitory)
    timespend = std::max(0, std::min(timespend, Timer::Instance->GetActionPoint()));
  // The arrival runs on the calendar's cover sequence; reach this manager through its slot so
  // a manager gone in the meantime is not touched.
  Timer::Instance->ActionPointComsumeWhenTravel(
      timespend,
      [PlaceName] {
        if (PlaceManager::Instance) PlaceManager::Instance->Arrive(PlaceName);
      },
      "在路上");
}

void PlaceManager::Arrive(std::string placeName) {
  if (Timer::Instance && Timer::Instance->PlaceName) Timer::Instance->PlaceName->text = placeName;
  if (SoundManager::Instance) SoundManager::Instance->PlayTravelSound();
  const PlaceData* data = GetSceneByPlaceName(placeName);
  if (!data) {
    // A scene error: the map offers a place the world has no template for. Stay where we are
    // rather than leave the protagonist in an empty world.
    engine::Log::error("PlaceManager: no place template named " + placeName);
    return;
  }
  ShowPlace(*data, kArrivalX, true);
  OnPlaceChangeEvent.invoke();
}

void PlaceManager::LeaveTableBackToDormitory() {
  const PlaceData* data = GetSceneByPlaceName(kDormitory);
  if (!data) {
    engine::Log::error("PlaceManager: this world has no place named 宿舍");
    return;
  }
  ShowPlace(*data, kFromDeskX, false);
}

void PlaceManager::ShowPlace(const PlaceData& data, float playerX, bool closePhone) {
  if (!GameZone) {
    engine::Log::error("PlaceManager: no place holder to show " + data.PlaceName + " in");
    return;
  }
  for (size_t i = GameZone->childCount(); i-- > 0;) GameZone->child(i)->destroy();
  if (engine::Camera* cam = engine::Camera::main()) cam->transform().localPosition = {0, 0, -10};
  if (Player::Instance) Player::Instance->transform().localPosition.x = playerX;
  // Through the hub, so that its busy flag clears with the phone.
  if (closePhone) {
    if (InteractiveManager::Instance)
      InteractiveManager::Instance->ClosePhoePanel();
    else if (PhonePanel::Instance)
      PhonePanel::Instance->ClosePhonePanel();
  }
  engine::GameObject* root = buildPlace(GameZone, data);
  auto* scene = root->getComponent<GameScenes>();
  scene->SetAndShowThisPlace();
  CurrentGameScene = scene;
}

const PlaceData* PlaceManager::GetSceneByPlaceName(const std::string& placeName) const {
  for (const PlaceData& d : GameScenesList)
    if (d.PlaceName == placeName) return &d;
  return nullptr;
}

int PlaceManager::DistanceBetweenPlaces(const PlaceIcon& place1, const PlaceIcon& place2) {
  // Through the checked conversion: points far apart (or not finite) give a long trip, never
  // an overflow.
  engine::Vec2 d = place1.PlacePoint - place2.PlacePoint;
  return engine::saturatingAdd(engine::truncToInt(d.length()), 1);
}

void PlaceManager::Set行动力减少系数(float xishu) {
  if (xishu > 行动力减少系数) 行动力减少系数 = xishu;
}

void PlaceManager::SetDayPlace() {
  if (Timer::Instance && Timer::Instance->PlaceName) Timer::Instance->PlaceName->text = kDormitory;
}

}  // namespace game
