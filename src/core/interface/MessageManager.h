#pragma once
// The world's message layer: the gain stack of pending short texts ("智商+5", "行动点-10", a
// favour line) that the next display of gains takes all at once, the floating notices (a
// coloured line that rises and fades), and the event pop-up.
//
// The layer is this component's own interface object: every notice and pop-up is created as
// its child, and while it has any, world taps are held back (CheckChild).
#include <string>
#include <vector>

#include "core/Types.h"
#include "core/calendar/Timer.h"
#include "engine/Component.h"
#include "engine/Instance.h"
#include "engine/Math.h"
#include "engine/Sequence.h"

namespace game {

class EventPanel;

class MessageManager : public engine::Component {
 public:
  static inline engine::InstanceSlot<MessageManager> Instance;

  UiTemplate EventPanel;  // authored: the event pop-up (an EventPanel under a parent)
  std::vector<std::string> MessageStack;  // the gain stack; the newest entry is last
  UiTemplate MessageText;                 // authored: the floating notice
  engine::Color Green{0.09732112f, 0.764151f, 0.2071922f, 1};
  engine::Color Yellow{0.7924528f, 0.6088638f, 0.04859383f, 1};
  engine::Color Red{0.8113208f, 0.1747055f, 0.1415984f, 1};

  // Pushes one entry, whole.
  void PushMessageInStack(const std::string& message);
  // Pops every entry, newest first, joined with "|"; "" when empty.
  std::string GetStackMessageStr();
  // Pops every entry into a list, newest first.
  std::vector<std::string> GetStackMessageStrOneByOne();

  // A floating notice in the colour; the gain stack is not touched.
  void ShowMessageImmediate(const std::string& content, MessageColor color);
  // The event pop-up with the content and the pending gains (taken now); it closes and
  // removes itself after the click.
  void ShowEventPanel(const std::string& content);
  // The same for a caller that waits: ends once the pop-up has scaled out after the click,
  // and then removes everything on the layer (notices included).
  engine::Sequence ShowEventPanelCoroutine(std::string content);

  // Whether anything is showing on the layer.
  bool CheckChild() const;
  // Whether a box is up on the layer: a speech box, an option box or a pop-up, which a panel
  // opened now would cover or slide in behind. Floating notices do not count: they pass by
  // themselves and hold nothing up.
  bool IsBoxShowing() const;

  void awake() override;

 private:
  game::EventPanel* MakeEventPanel(const std::string& content);
  static engine::Sequence RunEventPanelAndClear(engine::Handle<MessageManager> self,
                                                std::string content);
  void ClearLayer();
};

}  // namespace game
