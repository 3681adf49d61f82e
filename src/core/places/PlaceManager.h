#pragma once
// Shows one campus place at a time under the world's place holder, moves the protagonist to a
// place when the map sends it there or when the desk closes, and runs the place-change hook.
#include <functional>
#include <string>
#include <vector>

#include "core/Types.h"
#include "core/places/PlaceData.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Instance.h"
#include "engine/Signal.h"

namespace engine {
class GameObject;
}

namespace game {

class GameScenes;
class PlaceIcon;

// A place-change handler: no arguments, no result.
using OnPlaceChange = std::function<void()>;

class PlaceManager : public engine::Component {
 public:
  static inline engine::InstanceSlot<PlaceManager> Instance;

  static constexpr const char* kDormitory = "宿舍";
  // Where the protagonist stands on arriving: x = 0 of every place after a trip, x = -1.035 of
  // the dormitory from the desk. The places are authored with no label at either.
  static constexpr float kArrivalX = 0.0f;
  static constexpr float kFromDeskX = -1.035f;

  // The travel discount, a fraction; it only ever rises. Saved with the game manager's record.
  float 行动力减少系数 = 0;
  // The place templates of this world (scene value; names unique).
  std::vector<PlaceData> GameScenesList;
  // The parent of the current place (scene value).
  engine::GameObject* GameZone = nullptr;
  // The place now shown.
  engine::Handle<GameScenes> CurrentGameScene;
  // Run after every trip to another place, in the order added.
  engine::Signal<> OnPlaceChangeEvent;
  void AddPlaceChangeEvent(OnPlaceChange handler) {
    OnPlaceChangeEvent.addListener(std::move(handler));
  }

  // Travel to the named place for `timespend` action points: charged at once through the
  // calendar with the cover "在路上"; arrival 0.75 s later. Short of points, nothing happens
  // beyond the calendar's red notice.
  void GoPlace(const std::string& PlaceName, int timespend);
  // The desk screen closed: into the dormitory, free, without the place-name text or the hook.
  void LeaveTableBackToDormitory();
  // The first template of that name, or null.
  const PlaceData* GetSceneByPlaceName(const std::string& placeName) const;
  // Euclidean distance of the icons' points truncated towards zero, plus 1.
  static int DistanceBetweenPlaces(const PlaceIcon& place1, const PlaceIcon& place2);
  // The discount becomes xishu only when that is larger.
  void Set行动力减少系数(float xishu);
  // The day pass puts the place-name text back to the dormitory.
  void SetDayPlace();

  void awake() override;
  void start() override;

 private:
  friend class PlaceManagerTestAccess;
  // The arrival step of a trip.
  void Arrive(std::string placeName);
  // Clears the holder, puts camera and protagonist in place, closes the phone when asked, and
  // shows a fresh copy of `data`.
  void ShowPlace(const PlaceData& data, float playerX, bool closePhone);
};

// Kept for the save layout of older records; nothing writes or reads it.
struct PlaceManagerSaver {
  float 行动力减少系数 = 0;
  template <class A>
  void serialize(A& a) {
    a(行动力减少系数);
  }
};

}  // namespace game
