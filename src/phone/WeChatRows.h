#pragma once
// The rows of the chat app's list: a conversation of today (the sender, the first sentence as
// its sketch, the unread dot) and a contact's card (favour, bond, and the confession button).
// Both refresh themselves when the player comes back from a conversation.
#include <functional>
#include <string>

#include "core/Types.h"
#include "engine/Component.h"
#include "engine/Handle.h"

namespace engine {
class GameObject;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace game {

struct Character;
struct WeChatMessage;

class IWeChatUpdate {
 public:
  virtual ~IWeChatUpdate() = default;
  virtual void UpdateChild() = 0;
};

class WeChatConversation : public engine::Component, public IWeChatUpdate {
 public:
  WeChatMessage* weChatMessage = nullptr;  // one of today's conversations on the hub
  engine::Handle<engine::GameObject> MessageIsNotCheckedImage;
  engine::Handle<engine::ui::Image> Portrait;
  engine::Handle<engine::ui::Text> CharacterName, Sketch;
  engine::Handle<engine::ui::Button> btn;

  void SetConversation(WeChatMessage* message, MainCharacterName world);
  void UpdateChild() override;
  // The preview of a content: its first sentence, cut to 4 characters and "。。。" when it is
  // longer than 5.
  static std::string SketchOf(const std::string& content);
  // The sender a conversation names; the head teacher's name none.
  static std::string SenderOf(const WeChatMessage& message);
};

class Contacts : public engine::Component, public IWeChatUpdate {
 public:
  static constexpr const char* kFeifeiButton = "吸引力";
  static constexpr const char* kConfessButton = "告白";
  static constexpr const char* kLoverButton = "情侣";
  static constexpr const char* kFeifeiLine =
      "额。。。哪有女孩子主动告白的啊。多丢脸啊。；如果他喜欢我的话，他自己会对我告白的吧。；我能"
      "做的，就是努力提高自己的魅力值，然后吸引力变高，那么他就会主动向我告白了吧。";
  static constexpr const char* kTooLittleCharmLine =
      "不行啦不行啦，魅力值不够啊，肯定会被拒绝的。；等有把握了再告白吧，我可不想被拒绝啊。";

  std::string ThisCharacter;  // the contact's name
  MainCharacterName world = MainCharacterName::Pipi;
  engine::Handle<engine::ui::Image> Portait;
  engine::Handle<engine::ui::Text> CharacterName, FavoriteDegree, EffectText, ConfessionText,
      ConfessionRequireText;
  engine::Handle<engine::ui::Button> ConfessionButton;
  // What a confession that may go ahead opens (the app's confession panel).
  std::function<void(const std::string&)> OpenConfession;

  void SetContacts(const std::string& name, MainCharacterName world);
  void UpdateChild() override;

 private:
  void SetConfessionButton(const Character& c);
};

engine::GameObject* buildWeChatConversation(engine::GameObject* parent, float width);
engine::GameObject* buildContacts(engine::GameObject* parent, float width);
// The row with one initial before the first contact of that initial.
engine::GameObject* buildInitialHeader(engine::GameObject* parent, float width,
                                       const std::string& initial);

}  // namespace game
