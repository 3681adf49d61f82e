#pragma once
// The agreement panel of the first start: the player reads the privacy policy and the user
// agreement in its text view and accepts them once ("同意协议" = 1 is stored, the panel fades
// out and the start gate begins) or declines, which leaves the game. It lies on the
// advertising manager's canvas, over the menu and its cover.
#include <string>

#include "engine/Component.h"

namespace engine {
class GameObject;
namespace ui {
class ScrollRect;
class Text;
}  // namespace ui
}  // namespace engine

namespace game {

class yinigsixieyiPanel : public engine::Component {
 public:
  static constexpr float kFadeSeconds = 0.5f;
  // The two texts, content of the build under the resources.
  static constexpr const char* kPrivacyPolicy = "Platform/PrivacyPolicy";
  static constexpr const char* kUserAgreement = "Platform/UserAgreement";

  engine::GameObject* xieyiDisplay = nullptr;  // the text view
  engine::ui::Text* Content = nullptr;         // its text
  engine::ui::ScrollRect* scroll = nullptr;    // its scrolling

  // The text view with the privacy policy, or with the user agreement; Back hides it.
  void ShowYinsi();
  void Showyonghu();
  void Back();
  // Stores the acceptance, fades the panel out and starts the gate.
  void Agree();
  // Leaves the game.
  void DontAgree();

  // The text of a legal document; empty (logged) when it cannot be read.
  static std::string LegalText(const char* name);

 private:
  void ShowText(const char* name);
  bool agreed_ = false;
};

// The panel under `parent`, shown, its text view hidden.
engine::GameObject* buildAgreementPanel(engine::GameObject* parent);

}  // namespace game
