#pragma once
// The phone's chat app: today's conversations and the contacts behind two tabs, and the chat
// window that slides in beside the list when a conversation opens. A fresh window at every
// opening; everything that lasts lives in the hub's contact list. The confession on a contact
// card (first two worlds) opens a small panel whose confirm makes the contact the lover and
// plays the contact's lover conversation.
#include <string>
#include <vector>

#include "core/Types.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/Sequence.h"

namespace engine {
class GameObject;
namespace ui {
class Button;
class Text;
}  // namespace ui
}  // namespace engine

namespace game {

class ChattingDirector;
class MyCourseTaskBar;
class PhonePanel;
class UIAnimation;
class WeChatConversation;
struct WeChatMessage;

class WeChatApp : public engine::Component {
 public:
  static constexpr const char* kConversations = "会话";
  static constexpr const char* kContacts = "联系人";
  static constexpr float kConfessionScaleSeconds = 0.2f;

  engine::Handle<ChattingDirector> chattingDirector;
  engine::Handle<engine::ui::Text> Header;
  engine::Handle<MyCourseTaskBar> Content;
  engine::Handle<engine::ui::Button> ConversationButton, MailListButton;
  engine::Color OriginColor{0.85f, 0.85f, 0.88f, 1}, ActiveColor{0.35f, 0.75f, 0.45f, 1};
  engine::Handle<engine::GameObject> Left, Right;
  float MoveSpeed = 80;
  float Width = 1100;  // how far the panels slide
  std::string ComfessionObject;
  engine::Handle<UIAnimation> ConfessionPanel;
  MainCharacterName world = MainCharacterName::Pipi;

  void GenerateConversation();
  void GenerateMailList();
  // Opens a conversation: a read one is replayed, an unread one played live.
  void SwichToChattingBox(WeChatMessage* message);
  void SwichToMailList();
  void OpenComfessionPanel(const std::string& name);
  void CloseComFessionPanel();
  void Comfession();
  // Whether the chat window is the one in view.
  bool InChat() const { return inChat_; }

  void onEnable() override;

 private:
  void ClearList();
  void SetTabs(bool conversations);
  engine::Sequence DoSwichToChatting(WeChatMessage* message, bool live);
  engine::Sequence DoSwichToMailList();
  engine::Sequence DoComfession(std::string name);
  engine::Sequence DoSwich(bool toChat);
  void RefreshRows();

  bool inChat_ = false;
  engine::SequenceHandle sliding_;
};

// The chat app's window under `parent`.
engine::GameObject* buildWeChatApp(engine::GameObject* parent);
// Puts the chat app into the phone's app slot and the new-message mark on its icon.
void registerWeChatApp(PhonePanel& phone);

// The mark on the phone's chat icon, shown exactly while a conversation of today is unread.
class WeChatIcon : public engine::Component {
 public:
  engine::Handle<engine::GameObject> HasNewMessage;
  void update() override;
};

}  // namespace game
