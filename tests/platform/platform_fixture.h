#pragma once
// What the tests of the platform services share: the two stand-ins back at their first-start
// answers before and after each test, a renderer that draws nothing (a run that someone sees),
// and a look into the objects kept across scene loads.
#include <string>

#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "platform/StandInAdvertisingSdk.h"
#include "platform/StandInLoginSdk.h"

namespace game::testing {

// Counts as a screen: with it attached, someone sees the game and the agreements are asked.
struct NoDrawing : engine::Renderer {
  void render() override {}
};

// Resets both stand-ins while it lives.
struct FreshStandIns {
  StandInLoginSdk& login = StandInLoginSdk::instance();
  StandInAdvertisingSdk& ads = StandInAdvertisingSdk::instance();
  FreshStandIns() {
    login.reset();
    ads.reset();
  }
  ~FreshStandIns() {
    login.reset();
    ads.reset();
  }
};

// An object kept across scene loads, inactive ones included; null when there is none.
inline engine::GameObject* kept(engine::Runtime& rt, const std::string& name) {
  return rt.scenes().persistentScene()->find(name, /*includeInactive=*/true);
}

}  // namespace game::testing
