/*
 * Builds the agreement panel in code and carries out its buttons. Two buttons load a legal text
 * into one shared text view that lies over the agreement box, and Back hides that view again.
 * Accepting stores the choice, starts the fade and calls the advertising manager in the same step;
 * declining quits. The panel component sits on the root object, and the builder hands it the text
 * view, its text and its scroll area once they exist.
 */
#include "platform/yinigsixieyiPanel.h"

#include <optional>

#include "core/interface/SceneWidgets.h"
#include "core/interface/UIAnimation.h"
#include "core/scenes/Authored.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Settings.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "platform/ADManager.h"

namespace game {

// An empty text counts as a missing one: both are logged and give an empty string, so the text
// view then opens blank.
std::string yinigsixieyiPanel::LegalText(const char* name) {
  std::optional<std::string> text = engine::Resources::loadText(name);
  if (!text || text->empty()) {
    engine::Log::error(std::string("agreement panel: no text for ") + name);
    return {};
  }
  return *text;
}

// Both documents share one view, so the text is replaced on each opening. Each pointer is tested
// because the builder fills them in only at its end.
void yinigsixieyiPanel::ShowText(const char* name) {
  if (Content) Content->text = LegalText(name);
  if (xieyiDisplay) xieyiDisplay->setActive(true);
  // 1 is the top and 0 the bottom. Without this the second document would open where the first one
  // was left.
  if (scroll) scroll->setVerticalNormalizedPosition(1);  // from the top
}

void yinigsixieyiPanel::ShowYinsi() { ShowText(kPrivacyPolicy); }

void yinigsixieyiPanel::Showyonghu() { ShowText(kUserAgreement); }

void yinigsixieyiPanel::Back() {
  if (xieyiDisplay) xieyiDisplay->setActive(false);
}

void yinigsixieyiPanel::Agree() {
  // The panel is still there while it fades for half a second, so a second tap can arrive. The
  // flag belongs to this component and is not read back from the settings.
  if (agreed_) return;  // one acceptance starts one gate
  agreed_ = true;
  // Stored before the gate is started, and also when there is no advertising manager to start it.
  engine::Settings::SetInt(ADManager::kAgreementKey, 1);
  // The builder already adds a UIAnimation; adding one here covers a panel that was put together
  // without it.
  UIAnimation* anim = gameObject().getComponent<UIAnimation>();
  if (!anim) anim = gameObject().addComponent<UIAnimation>();
  startSequence(anim->FadeOut(kFadeSeconds));
  // The gate does not wait for the fade: Checkfcm runs in this same call, while the panel is still
  // fading.
  if (ADManager* ad = ADManager::ins.get())
    ad->Checkfcm();
  else
    engine::Log::warning("agreement panel: no advertising manager to start the gate");
}

void yinigsixieyiPanel::DontAgree() { engine::Application::quit(); }

engine::GameObject* buildAgreementPanel(engine::GameObject* parent) {
  namespace w = widgets;
  using engine::GameObject;
  using engine::ui::TextAnchor;
  const Authored& a = Authored::get("AgreementPanel");
  const engine::Color ink = a.getColor("TextColor", {0.15f, 0.15f, 0.15f, 1});
  const engine::Color paper = a.getColor("Background", {0.95f, 0.93f, 0.88f, 1});

  GameObject* root = w::fullScreen("YingsiPanel", parent);
  w::box(root, a.getColor("Backdrop", {0, 0, 0, 0.6f}));  // the menu takes no taps beneath
  root->addComponent<engine::ui::CanvasGroup>()->alpha = 1;
  root->addComponent<UIAnimation>();
  auto* panel = root->addComponent<yinigsixieyiPanel>();
  engine::Handle<yinigsixieyiPanel> self(panel);
  // Turns a member function into a button callback. The closure holds a handle instead of the raw
  // pointer and tests it on each press, so a button that outlives the component does nothing.
  auto bind = [self](void (yinigsixieyiPanel::*op)()) {
    return [self, op] {
      if (self) (self.get()->*op)();
    };
  };

  GameObject* box = w::rect("AgreementBox", root, {0, 0}, {760, 480});
  w::box(box, paper);
  w::label("AgreementTitle", box, {0, 190}, {700, 60}, a.getText("Title"), 36,
           TextAnchor::MiddleCenter, ink);
  w::label("AgreementIntro", box, {0, 70}, {680, 150}, a.getText("Intro"), 24,
           TextAnchor::UpperLeft, ink);
  const engine::Color link = a.getColor("LinkColor", {0.25f, 0.4f, 0.75f, 1});
  w::button("UserAgreementButton", box, {-150, -40}, {240, 56}, a.getText("UserAgreementText"),
            link, bind(&yinigsixieyiPanel::Showyonghu), 24);
  w::button("PrivacyPolicyButton", box, {150, -40}, {240, 56}, a.getText("PrivacyPolicyText"), link,
            bind(&yinigsixieyiPanel::ShowYinsi), 24);
  w::button("DontAgreeButton", box, {-150, -170}, {220, 64}, a.getText("DontAgreeText"),
            a.getColor("DontAgreeColor", {0.55f, 0.55f, 0.58f, 1}),
            bind(&yinigsixieyiPanel::DontAgree));
  w::button("AgreeButton", box, {150, -170}, {220, 64}, a.getText("AgreeText"),
            a.getColor("AgreeColor", {0.3f, 0.6f, 0.35f, 1}), bind(&yinigsixieyiPanel::Agree));

  // The text view: the document scrolls inside a clipped window, over the panel.
  GameObject* display = w::fullScreen("xieyiDisplay", root);
  // A second backdrop, over the agreement box, so the buttons beneath take no taps while a
  // document is open.
  w::box(display, a.getColor("Backdrop", {0, 0, 0, 0.6f}));
  GameObject* sheet = w::rect("DocumentSheet", display, {0, 0}, {980, 640});
  w::box(sheet, paper);
  GameObject* view = w::rect("DocumentView", sheet, {0, 30}, {920, 520});
  w::box(view, paper);
  // Clips the document to the 920 by 520 window; without it a long text would be drawn over the
  // sheet and the Back button.
  view->addComponent<engine::ui::RectMask2D>();
  auto* scroll = view->addComponent<engine::ui::ScrollRect>();
  scroll->horizontal = false;
  GameObject* content = GameObject::createUi("DocumentText", view);
  engine::Transform& t = content->transform();
  // Anchored along the top edge with the pivot at the top: a width delta of 0 means the full 920
  // of the view, and a longer text grows downwards from the first line.
  t.anchorMin = {0, 1};
  t.anchorMax = {1, 1};
  t.pivot = {0.5f, 1};
  t.sizeDelta = {0, 0};
  auto* text = content->addComponent<engine::ui::Text>();
  text->fontSize = a.getInt("DocumentFontSize", 24);
  text->color = ink;
  text->alignment = TextAnchor::UpperLeft;
  // The height follows the text, which gives the scroll area its range; the height of 0 set above
  // is only the starting value.
  content->addComponent<engine::ui::ContentSizeFitter>()->verticalFit =
      engine::ui::ContentSizeFitter::FitMode::PreferredSize;
  scroll->content = content;
  w::button("BackButton", sheet, {0, -275}, {200, 56}, a.getText("BackText"),
            a.getColor("BackColor", {0.25f, 0.4f, 0.75f, 1}), bind(&yinigsixieyiPanel::Back));
  display->setActive(false);

  panel->xieyiDisplay = display;
  panel->Content = text;
  panel->scroll = scroll;
  return root;
}

}  // namespace game
