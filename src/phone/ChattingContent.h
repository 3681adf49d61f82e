#pragma once
// The rows of the chat window: the contact's and the protagonist's bubbles, money transfers,
// the coding data card, the time-skip row after a date, and the reward rows at a conversation's
// end, in a column that grows with them; and the confession reminder panel.
#include <string>
#include <vector>

#include "core/Types.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"

namespace engine {
class GameObject;
}

namespace game {

class MyCourseTaskBar;
class UIAnimation;

class ChattingContent : public engine::Component {
 public:
  static constexpr const char* kMe = "我";  // the protagonist's pictures and sender name
  static constexpr const char* kTimeSkip = "一段时间后";

  engine::Handle<MyCourseTaskBar> Content;   // the column of rows
  engine::Handle<UIAnimation> CompressTips;  // the confession reminder
  float DialogueInterval = 0.8f;             // the pause after each row played live
  MainCharacterName world = MainCharacterName::Pipi;

  // The rows; each returns the row made.
  engine::GameObject* AddBubble(const std::string& text, const std::string& sender);
  engine::GameObject* AddTransfer(int amount, const std::string& sender);
  engine::GameObject* AddDataCard(int download, int income);
  engine::GameObject* AddTimeSkip();
  engine::GameObject* AddReward(const std::string& text);
  // The reminder shown, its text set.
  void ShowCompressTips(const std::string& text);
  void Clear();
  // The rows now, in order (for the window's tests and checks).
  size_t RowCount() const;
  std::vector<std::string> RowTexts() const;

 private:
  engine::GameObject* Row(const std::string& name, float height);
};

// The chat's column of rows under `parent` (in `size`), with its reminder panel.
ChattingContent* buildChattingContent(engine::GameObject* parent, engine::Vec2 pos,
                                      engine::Vec2 size);

}  // namespace game
