#pragma once
// The student card: a card that slides onto the screen when it is opened, showing the
// protagonist's year, attributes and skills, with a put-back button that fades in once the
// card has arrived.
#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/Sequence.h"

namespace engine {
class GameObject;
}

namespace game {

class UIAnimation;

class StudentCard : public engine::Component {
 public:
  engine::Vec2 OriginPos;                           // the card's place while hidden (scene value)
  engine::Vec2 FinalPos;                            // and while shown
  float Speed = 60;                                 // distance per frame
  engine::Handle<UIAnimation> PutBack;              // the put-back control, faded in and out
  engine::Handle<engine::GameObject> StudentPanel;  // the card itself

  // Shows the card and slides it to FinalPos; then the put-back control fades in.
  void ShowIn();
  // The put-back control fades out; the card slides back to OriginPos and is hidden.
  void ShowOut();

  // Opening the card's panel slides the card in; a panel hidden from outside at once
  // leaves the card back at its hidden place, so the next opening slides again.
  void onEnable() override { ShowIn(); }
  void onDisable() override;

 private:
  void Run(engine::Sequence s);
  engine::Sequence RunShowIn();
  engine::Sequence RunShowOut();
  engine::Sequence Slide(engine::Vec2 target);
  engine::SequenceHandle running_;
};

// A page of the card other subsystems give it: the caption of its tab, and its builder, which
// gets the card and the size of the card's page area.
struct StudentCardPage {
  std::string Caption;
  std::function<engine::GameObject*(engine::GameObject*, engine::Vec2)> Builder;
};

// The panel "StudentCardPanel" (hidden) under `parent`: a backdrop that keeps taps off the
// interface beneath, and the card "StudentPanel" with its first page (the protagonist's name,
// the year label, the attribute panel, the skill list), one tab per page when other pages are
// given, and the put-back button "PutBack" (the hub's CloseStudentCardPanel). Returns the root,
// which carries the StudentCard.
engine::GameObject* buildStudentCardPanel(engine::GameObject* parent,
                                          const std::string& protagonistName,
                                          const std::vector<StudentCardPage>& pages = {});

}  // namespace game
