/*
 * Runs the in-game phone: it slides the body in and out, builds app windows inside it and decides
 * which icons show and react. An app opens either from an icon, where closing it leads back to the
 * home screen, or straight from outside through OpenOnApp, where closing it closes the phone. Both
 * ways go through MakeWindow, which keeps one current window. The slides started here share
 * sliding_, and each start stops the one before, so two never pull the body at once.
 * buildPhonePanel assembles the objects and connects the buttons by handle.
 */
#include "phone/PhonePanel.h"

#include "core/hub/InteractiveManager.h"
#include "core/interface/SceneWidgets.h"
#include "core/interface/SoundManager.h"
#include "core/interface/UIAnimation.h"
#include "core/places/MapApp.h"
#include "core/run/GameManager.h"
#include "core/scenes/Authored.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"
#include "phone/Phone.h"
#include "phone/PhoneApp.h"

namespace game {

namespace {

void ClickSound() {
  if (SoundManager::Instance) SoundManager::Instance->PlayGameClickSound();
}

void SetShown(const engine::Handle<engine::ui::Button>& icon, bool shown) {
  if (icon) icon->gameObject().setActive(shown);
}

void SetClickable(const engine::Handle<engine::ui::Button>& icon, bool clickable) {
  if (icon) icon->interactable = clickable;
}

// Without a game manager the phone acts as in Pipi's world, and onEnable likewise falls back to
// the ForTamsel channel.
MainCharacterName World() {
  return GameManager::Instance ? GameManager::Instance->WhosWorld : MainCharacterName::Pipi;
}

}  // namespace

void PhonePanel::awake() { Instance.claim(this); }

void PhonePanel::RegisterApp(std::string templateName, std::string caption, UiTemplate builder) {
  Apps.Register(std::move(templateName), std::move(caption), std::move(builder));
}

void PhonePanel::onEnable() {
  const MainCharacterName world = World();
  const PackageFor channel =
      GameManager::Instance ? GameManager::Instance->packageFor : PackageFor::ForTamsel;
  switch (world) {
    case MainCharacterName::Pipi:
      // The two boxes stand in the same place, so each branch sets both; a channel that is neither
      // leaves them as they were.
      if (channel == PackageFor::ForTamsel) {
        SetShown(IconTamsel, true);
        SetShown(BrellowIcon, false);
      } else if (channel == PackageFor::ForBrellow) {
        SetShown(IconTamsel, false);
        SetShown(BrellowIcon, true);
      }
      break;
    case MainCharacterName::Xiaohu:
      SetShown(IconTamsel, false);
      SetShown(BrellowIcon, false);
      SetShown(BalaIcon, true);
      break;
    case MainCharacterName::Feifei:
      SetShown(IconTamsel, false);
      SetShown(BrellowIcon, false);
      break;
  }
  // The drama app belongs to the third world; its place shows the video site in the second.
  SetShown(TencentVideoBtn, world == MainCharacterName::Feifei);
  // Comes last because the window that locked the icons may have gone with the phone's last
  // closing, with nothing left to unlock them.
  UnlockAllIcon();
}

void PhonePanel::SetIconsLocked(bool locked) {
  SetClickable(WechatIcon, !locked);
  SetClickable(IconTamsel, !locked);
  SetClickable(BrellowIcon, !locked);
  const MainCharacterName world = World();
  // The video and drama icons are touched only in their own world; elsewhere they keep the
  // non-clickable state the builder gave them, even when everything is unlocked.
  if (world == MainCharacterName::Xiaohu) SetClickable(BalaIcon, !locked);
  if (world == MainCharacterName::Feifei) SetClickable(TencentVideoBtn, !locked);
}

void PhonePanel::LockAllIcon() { SetIconsLocked(true); }
void PhonePanel::UnlockAllIcon() { SetIconsLocked(false); }

// Sets scale and alpha outright: ShowIn leaves the alpha at 0 until its fade runs, so activating
// the button alone could leave it unseen.
void PhonePanel::ShowPullBackButton() {
  if (!PullBackButton) return;
  PullBackButton->gameObject().setActive(true);
  PullBackButton->SetOne();
  PullBackButton->Group(1)->alpha = 1;
}

// For a body 1180 wide shown at (0, 0) this is (1180, 0). Without a body the width counts as 0 and
// the result is the shown position.
engine::Vec2 PhonePanel::HiddenPosition() const {
  const float w = Phone ? Phone->transform().sizeDelta.x : 0;
  return {ShownPosition.x + w, ShownPosition.y};
}

// Speed is a distance per frame, not per second, and must be above 0 or a body away from its
// target never arrives. From 1180 to 0 at 80, fourteen steps leave 60 and the fifteenth lands. The
// slide ends quietly if the body is destroyed.
engine::Sequence PhonePanel::RunSlide(engine::Handle<engine::GameObject> body, engine::Vec2 target,
                                      float speed) {
  while (body) {
    // Taken anew in each pass, after the handle check, because the body may be gone after the wait
    // below.
    engine::Vec2& p = body->transform().anchoredPosition;
    const engine::Vec2 d = target - p;
    const float left = d.length();
    // Snapping prevents overshoot, makes the exact comparison below succeed and, with a body
    // already in place, avoids a division by zero.
    if (left <= speed)
      p = target;
    else
      p += d * (speed / left);
    if (p == target) co_return;
    co_await engine::Wait::frame();
  }
}

engine::Sequence PhonePanel::RunShowIn(bool withPullBack) {
  co_await RunSlide(Phone, ShownPosition, Speed);
  if (withPullBack && PullBackButton) co_await PullBackButton->FadeIn(PullBackFadeSeconds);
}

void PhonePanel::ShowIn() {
  gameObject().setActive(true);
  if (PullBackButton) {
    // Made transparent and inactive before the slide, so the button does not show until RunShowIn
    // fades it in after the body has landed.
    PullBackButton->Group(0)->alpha = 0;
    PullBackButton->gameObject().setActive(false);
  }
  stopSequence(sliding_);
  sliding_ = startSequence(RunShowIn(true));
}

engine::GameObject* PhonePanel::MakeWindow(const std::string& templateName) {
  // The former window goes before the new one is built, so a failed build leaves no current app
  // and returns null.
  if (CurrentApp) CurrentApp->destroy();
  CurrentApp.reset();
  engine::GameObject* window = Apps.Build(templateName, Content ? Content.get() : &gameObject());
  if (!window) return nullptr;
  window->setActive(true);
  CurrentApp = window;
  return window;
}

void PhonePanel::OpenOnApp(const std::string& templateName) {
  gameObject().setActive(true);
  if (PullBackButton) PullBackButton->gameObject().setActive(false);
  engine::GameObject* window = MakeWindow(templateName);
  // The app's phonePanel stays unset here, so its close does not bring back the pull-back button
  // on a phone that is itself leaving. Attach adds CloseAppp first; this listener comes after it.
  // If Attach gives null, the phone still slides in.
  if (PhoneApp* app = PhoneApp::Attach(window)) {
    // A window the hub opened closes the whole phone, through the hub so its busy flag clears.
    engine::Handle<PhonePanel> self(this);
    app->WhenCloseApp([self] {
      if (InteractiveManager::Instance)
        InteractiveManager::Instance->ClosePhoePanel();
      else if (self)
        self->ClosePhonePanel();
    });
  }
  stopSequence(sliding_);
  sliding_ = startSequence(RunShowIn(false));
}

void PhonePanel::OpenMap() { OpenOnApp(MapApp::kTemplateName); }
void PhonePanel::OpenWeChat() { OpenOnApp(kWeChat); }

void PhonePanel::OpenThroughIcon(const std::string& templateName) {
  ClickSound();
  LockAllIcon();
  if (PullBackButton) PullBackButton->gameObject().setActive(false);
  engine::GameObject* window = MakeWindow(templateName);
  // Attach returns null for a null window as well, so the one check below covers both an app that
  // could not be built and a window without a close button.
  PhoneApp* app = PhoneApp::Attach(window);
  if (!app) {
    // Nothing to close it with: the phone stays usable.
    UnlockAllIcon();
    ShowPullBackButton();
    return;
  }
  // Set before the window can be closed: through it CloseAppp unlocks the icons and shows the
  // pull-back button again.
  app->phonePanel = this;
  app->OpenApp();
}

void PhonePanel::CloseNow() {
  stopSequence(sliding_);
  if (CurrentApp) CurrentApp->destroy();
  CurrentApp.reset();
  // Put at the hidden place so that the next opening slides in from the right instead of starting
  // on the spot.
  if (Phone) Phone->transform().anchoredPosition = HiddenPosition();
  gameObject().setActive(false);
}

void PhonePanel::ClosePhonePanel() { CloseNow(); }

engine::Sequence PhonePanel::DoClosePanel() { return RunClose(this); }

// Static and holding the panel by handle, since the sequence may run on another object and outlive
// the panel. It stops a slide still under way before starting its own.
engine::Sequence PhonePanel::RunClose(engine::Handle<PhonePanel> self) {
  if (!self) co_return;
  self->stopSequence(self->sliding_);
  if (self->PullBackButton) self->PullBackButton->gameObject().setActive(false);
  co_await RunSlide(self->Phone, self->HiddenPosition(), self->Speed);
  // The panel may have been destroyed during the slide, so it is checked again. The window goes
  // only now, so it stays visible in the phone while the body moves out.
  if (!self) co_return;
  if (self->CurrentApp) self->CurrentApp->destroy();
  self->CurrentApp.reset();
  self->gameObject().setActive(false);
}

void PhonePanel::Slide(bool in) {
  stopSequence(sliding_);
  sliding_ = startSequence(RunSlide(Phone, in ? ShownPosition : HiddenPosition(), Speed));
}

void PhonePanel::ShowOut() { Slide(false); }

// ---- the template -----------------------------------------------------------------------------

namespace {

constexpr const char* kIconPictures = "Enviroment/Phone/Icons/";

// The name serves both as the object's name and as the picture's file name, so renaming an icon
// needs a picture of the new name. At size 120 the caption sits 80 below the icon's centre.
engine::ui::Button* Icon(engine::GameObject* home, const char* name, const std::string& caption,
                         engine::Vec2 pos, engine::Color color, std::function<void()> onClick) {
  namespace w = widgets;
  const Authored& a = Authored::get("PhonePanel");
  const float size = a.getFloat("IconSize", 120);
  engine::ui::Button* b = w::button(name, home, pos, {size, size}, "", color, std::move(onClick));
  // Its picture, "Enviroment/Phone/Icons/<name>", in its own colours.
  if (auto* img = b->gameObject().getComponent<engine::ui::Image>()) {
    img->sprite = std::string(kIconPictures) + name;
    img->color = engine::Color::white();
    img->placeholderName = false;  // the caption says what it is
  }
  // The caption under the icon, as on a phone's home screen.
  w::label("Caption", &b->gameObject(), {0, -size * 0.5f - 20}, {size + 40, 34}, caption, 22);
  return b;
}

}  // namespace

engine::GameObject* buildPhonePanel(engine::GameObject* parent) {
  namespace w = widgets;
  using engine::GameObject;
  const Authored& a = Authored::get("PhonePanel");
  GameObject* root = w::fullScreen("PhonePanel", parent);
  auto* phone = root->addComponent<PhonePanel>();

  // The body sits below the status line, scaled to fit between it and the bottom edge.
  GameObject* area = w::rect("PhoneArea", root, {0, a.getFloat("Y", -28)}, {0, 0});
  const float scale = a.getFloat("Scale", 0.9f);
  // The scale is on the parent, so the body slides in unscaled units: a step of 80 covers 72 of
  // the root's units at 0.9.
  area->transform().localScale = {scale, scale};
  const engine::Vec2 bodySize{a.getFloat("Width", 1180), a.getFloat("Height", 680)};
  // Starts one body width to the right, which matches HiddenPosition for the shown position set
  // below, so the first ShowIn has a way to slide.
  GameObject* body = w::rect("Phone", area, {bodySize.x, 0}, bodySize);
  w::box(body, a.getColor("BodyColor", {0.15f, 0.15f, 0.18f, 1}));
  w::backdrop(body, "Enviroment/Phone/Body");  // the shell with the home screen's wallpaper
  phone->Phone = body;
  phone->ShownPosition = {0, 0};
  phone->Speed = a.getFloat("Speed", 80);

  const float inset = a.getFloat("ScreenInset", 26);
  GameObject* screen =
      w::rect("Screen", body, {0, 0}, bodySize - engine::Vec2{2 * inset, 2 * inset});
  w::box(screen, a.getColor("ScreenColor", {0.2f, 0.32f, 0.42f, 1}));
  // Clips whatever reaches past the screen's edges, such as a window larger than the screen.
  screen->addComponent<engine::ui::RectMask2D>();

  // The home screen: a row of icons.
  GameObject* home = w::fullScreen("Home", screen);
  auto* homeScreen = home->addComponent<Phone>();
  homeScreen->phonePanel = phone;
  engine::Handle<PhonePanel> h(phone);
  engine::Handle<Phone> hs(homeScreen);
  const float x0 = a.getFloat("IconX", -375), dx = a.getFloat("IconSpacing", 150);
  const float y = a.getFloat("IconY", 140);
  const engine::Color color = a.getColor("IconColor", {0.3f, 0.6f, 0.4f, 1});
  int slot = 0;
  // Each call takes the next place in the row, so the order of calls is the order of icons: x
  // -375, -225, -75 and 75 by default. Icons that share a place must reuse one stored result.
  const auto next = [&] { return engine::Vec2{x0 + dx * static_cast<float>(slot++), y}; };
  phone->MapIcon = Icon(home, "MapIcon", a.getText("MapCaption"), next(), color, [hs] {
    if (hs) hs->OpenMapApp();
  });
  phone->WechatIcon = Icon(home, "WechatIcon", a.getText("WeChatCaption"), next(), color, [h] {
    if (h) h->OpenWeChatThoughIcon();
  });
  // The two game boxes share a place: a channel shows one of them.
  const engine::Vec2 boxPlace = next();
  phone->IconTamsel = Icon(home, "IconTamsel", a.getText("TamselCaption"), boxPlace, color, [h] {
    if (h) h->OpenTamselThroughIcon();
  });
  phone->BrellowIcon = Icon(home, "BrellowIcon", a.getText("BrellowCaption"), boxPlace, color, [h] {
    if (h) h->OpenBrellowThroughIcon();
  });
  phone->BrellowIcon->gameObject().setActive(false);
  const engine::Vec2 videoPlace = next();
  phone->BalaIcon = Icon(home, "BalaIcon", a.getText("BalaCaption"), videoPlace, color, [h] {
    if (h) h->OpenBalaThroughIcon();
  });
  phone->BalaIcon->gameObject().setActive(false);
  // Needed because UnlockAllIcon leaves this icon alone outside Xiaohu's world.
  phone->BalaIcon->interactable = false;  // clickable in the second world only
  phone->TencentVideoBtn =
      Icon(home, "TencentVideoBtn", a.getText("TencentVideoCaption"), videoPlace, color, [h] {
        if (h) h->OpenTencentVideoThoughIcon();
      });
  phone->TencentVideoBtn->interactable = false;  // clickable in the third world only

  // App windows open over the home screen, filling the screen.
  GameObject* content = w::fullScreen("Content", screen);
  phone->Content = content;
  // The shell again, its screen left open, over the apps: their corners go under its rim.
  engine::ui::Image* frame = w::backdrop(body, "Enviroment/Phone/Frame");
  frame->gameObject().setName("Frame");

  // The pull-back button in the home screen's lower-right corner, and the home button on the
  // body's right edge.
  engine::ui::Button* pullBack =
      w::button("PullBackButton", screen,
                {a.getFloat("PullBackX", 470), a.getFloat("PullBackY", -250)}, {180, 64},
                a.getText("PullBackText"), a.getColor("PullBackColor", {0.6f, 0.3f, 0.25f, 1}), [] {
                  if (InteractiveManager::Instance) InteractiveManager::Instance->ClosePhoePanel();
                });
  // The handle is to the animation, not the button, because the panel fades it and sets its scale
  // and alpha.
  phone->PullBackButton = pullBack->gameObject().addComponent<UIAnimation>();
  pullBack->gameObject().setActive(false);
  // A child of the body, not the screen, as it lies on the rim outside the mask. With an inset of
  // 26 it is 20 wide at x 577, the middle of the rim.
  w::button("HomeButton", body, {bodySize.x * 0.5f - inset * 0.5f, 0}, {inset - 6, 90}, "",
            a.getColor("HomeButtonColor", {0.35f, 0.35f, 0.4f, 1}), [hs] {
              if (hs) hs->HomeButton();
            });

  // Hidden once everything is connected; ShowIn or OpenOnApp activates it.
  root->setActive(false);
  return root;
}

}  // namespace game
