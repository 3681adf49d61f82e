#pragma once
// The phone of the world's interface. Its body slides in from the right edge of the screen
// onto a home screen of app icons; an icon opens its app's window inside the phone and locks
// the icons until the window closes. The hub opens the phone on the home screen (ShowIn) or
// straight on the campus map (OpenMap), and closes it by sliding it out (DoClosePanel).
//
// Each app is registered in the app slot by its own subsystem under its template's name (the
// map first); the home screen's icons open the apps of those names. Which icons a world and a
// build channel show, and which of them the locks reach, follow the world.
#include <string>

#include "core/Types.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Instance.h"
#include "engine/Math.h"
#include "engine/Sequence.h"
#include "phone/AppSlot.h"

namespace engine {
class GameObject;
namespace ui {
class Button;
}
}  // namespace engine

namespace game {

class UIAnimation;

class PhonePanel : public engine::Component {
 public:
  static inline engine::InstanceSlot<PhonePanel> Instance;
  static constexpr float PullBackFadeSeconds = 0.2f;

  // The names the apps are registered under.
  static constexpr const char* kWeChat = "WeChat";
  static constexpr const char* kTamselBox = "TamselGameBox";
  static constexpr const char* kBrellowBox = "BrellowGameBox";
  static constexpr const char* kBala = "BalaVideo";
  static constexpr const char* kTencentVideo = "TencentVideo";

  // The body that slides, the largest distance it moves in one frame, and where it rests
  // when shown (it hides one body width to the right of that).
  engine::Handle<engine::GameObject> Phone;
  float Speed = 80;
  engine::Vec2 ShownPosition;
  // Where app windows are created, and the window made last (gone once it is destroyed).
  engine::Handle<engine::GameObject> Content;
  engine::Handle<engine::GameObject> CurrentApp;
  AppSlot Apps;
  // The icons of the home screen, and the button that puts the phone away.
  engine::Handle<engine::ui::Button> WechatIcon, IconTamsel, BrellowIcon, BalaIcon, TencentVideoBtn,
      MapIcon;
  engine::Handle<UIAnimation> PullBackButton;

  // Registers an app's window builder (a second registration of a name replaces the first).
  void RegisterApp(std::string templateName, std::string caption, UiTemplate builder);

  // The home screen: the phone slides in, then its pull-back button fades in.
  void ShowIn();
  void OpenPhonePanel() { ShowIn(); }
  // Straight onto an app window whose close button closes the whole phone through the hub;
  // the phone slides in without its pull-back button.
  void OpenMap();
  void OpenWeChat();
  // Slides the phone out, destroys the open window if it still exists, hides the panel.
  // Runs on whoever starts it (the hub); it holds the phone by handle.
  engine::Sequence DoClosePanel();
  // Hides the phone at once, the open window destroyed (for a scene without a hub).
  void ClosePhonePanel();
  // Slides the phone out only.
  void ShowOut();

  // The icons: each opens its app's window, scaling in, with the icons locked.
  void OpenWeChatThoughIcon() { OpenThroughIcon(kWeChat); }
  void OpenTamselThroughIcon() { OpenThroughIcon(kTamselBox); }
  void OpenBrellowThroughIcon() { OpenThroughIcon(kBrellowBox); }
  void OpenBalaThroughIcon() { OpenThroughIcon(kBala); }
  void OpenTencentVideoThoughIcon() { OpenThroughIcon(kTencentVideo); }
  void OpenThroughIcon(const std::string& templateName);
  // Not clickable / clickable: the chat and both game-box icons, the video site only in the
  // second world and the drama app only in the third.
  void LockAllIcon();
  void UnlockAllIcon();
  void ShowPullBackButton();

  // The icons the world and the channel show, then the icons unlocked.
  void onEnable() override;
  void awake() override;

 private:
  engine::GameObject* MakeWindow(const std::string& templateName);
  // The phone slides in straight onto the app's window, whose close closes the phone.
  void OpenOnApp(const std::string& templateName);
  void SetIconsLocked(bool locked);
  void Slide(bool in);
  // The body moves towards `target` by at most `speed` a frame and lands on it exactly.
  static engine::Sequence RunSlide(engine::Handle<engine::GameObject> body, engine::Vec2 target,
                                   float speed);
  static engine::Sequence RunClose(engine::Handle<PhonePanel> self);
  engine::Sequence RunShowIn(bool withPullBack);
  void CloseNow();
  engine::Vec2 HiddenPosition() const;

  engine::SequenceHandle sliding_;
};

// Makes the phone panel (hidden) under `parent`: the body with its home screen of icons, the
// area for app windows, the pull-back button and the home button.
engine::GameObject* buildPhonePanel(engine::GameObject* parent);

}  // namespace game
