#pragma once
// STAND-IN for the place events, with the least behaviour the run needs until they are built:
// the roll of every place's events, at every day pass and at load, only writes a log line. The
// events, their e-mails and their daily roll come with the characters' services.
#include "engine/Component.h"
#include "engine/Instance.h"

namespace game {

class EventManager : public engine::Component {
 public:
  static inline engine::InstanceSlot<EventManager> Instance;

  // Rolls every place's events; the active ones send their e-mails.
  void CheckAllPlaceEvent();

  void awake() override { Instance.claim(this); }
  // The day pass re-rolls the place events (the year change does not).
  void start() override;
};

}  // namespace game
