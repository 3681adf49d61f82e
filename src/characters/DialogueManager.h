#pragma once
// STAND-IN for the dialogue engine, with the least behaviour its callers need until the real
// one is built: each line goes to the log and shows in one plain box on this component's
// interface object until the next press of the primary pointer button.
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Instance.h"

namespace engine {
class GameObject;
namespace ui {
class Text;
}
}  // namespace engine

namespace game {

class Subject;

class DialogueManager : public engine::Component {
 public:
  static inline engine::InstanceSlot<DialogueManager> Instance;

  // The protagonist's line alone; the pending gains keep waiting.
  void SayMyWord(const std::string& text);
  // The protagonist's line, followed by the pending gains when there are any.
  void SayMyWordAndShowGain(const std::string& text);
  // The protagonist's line, then the event pop-up with the event text and the pending gains.
  void SayWordAndEventOccur(const std::string& text, const std::string& eventText);
  // The end of a day's study: the finishing line of the burden's group, the event pop-up with
  // the day's gains and one mastered-course pop-up per finished subject. Logs only, for now.
  void SayFinishStudy(std::string burdenStatName, std::vector<std::shared_ptr<Subject>> finished);

  void awake() override;
  void update() override;

 private:
  void Show(const std::string& text);

  engine::Handle<engine::GameObject> box_;
  engine::Handle<engine::ui::Text> boxText_;
  uint64_t shownFrame_ = 0;
};

}  // namespace game
