/*
 * Builds the hidden settings panel and keeps the sound switch in step with its toggle. The builder
 * lays out the widgets, then hands the toggle and two texts to the component. SetSettingPanel
 * copies the stored setting into the toggle; after that, update copies the toggle back to the
 * setting and the audio sources. The fill has to come before the first update, or the toggle's
 * starting state would overwrite the stored choice.
 */
#include "core/interface/SettingPanel.h"

#include "core/hub/InteractiveManager.h"
#include "core/interface/SceneWidgets.h"
#include "core/interface/SoundManager.h"
#include "core/interface/UIAnimation.h"
#include "core/run/GameManager.h"
#include "core/scenes/Authored.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Log.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace game {

void SettingPanel::SetSettingPanel() {
  const int v = SoundManager::ReadSoundSetting();
  // A stored 2, say, leaves the toggle alone here, and the next update then stores the toggle's
  // state as 1 or 0.
  if (sound_toggle && (v == 0 || v == 1)) sound_toggle->setIsOn(v == 1);

  if (QQqun) {
    // With no game manager the line falls back to the author's group text.
    const bool official =
        GameManager::Instance && GameManager::Instance->packageFor == PackageFor::ForTamsel;
    const Authored& texts = Authored::get("SettingPanel");
    QQqun->text = official ? texts.getText("OfficialGroupLine") : texts.getText("AuthorGroupLine");
  }
}

void SettingPanel::update() {
  if (!sound_toggle) return;
  if (SoundState) {
    const Authored& texts = Authored::get("SettingPanel");
    SoundState->text =
        sound_toggle->isOn() ? texts.getText("SoundOnText") : texts.getText("SoundOffText");
  }
  // Sent every frame, changed or not, so a value written to the setting elsewhere lasts only until
  // the next update while the panel is shown.
  if (SoundManager::Instance) SoundManager::Instance->SoundMute(sound_toggle->isOn());
}

engine::GameObject* buildSettingPanel(engine::GameObject* parent) {
  namespace w = widgets;
  using engine::GameObject;
  const Authored& a = Authored::get("SettingPanel");
  GameObject* root = w::fullScreen("SettingPanel", parent);
  w::box(root, a.getColor("Backdrop", {0, 0, 0, 0.45f}));  // keeps taps off what lies beneath
  const engine::Vec2 size{a.getFloat("Width", 640), a.getFloat("Height", 420)};
  GameObject* panel = w::rect("Panel", root, {0, 0}, size);
  w::box(panel, a.getColor("Background", {0.95f, 0.93f, 0.88f, 1}));
  const engine::Color ink = a.getColor("TextColor", {0.15f, 0.15f, 0.15f, 1});
  // Rows are placed from the panel's centre, so the top edge is half the height: at the default
  // 420 it is 210, which puts the title at 165, the sound row at 75 and the buttons at -150.
  const float top = size.y * 0.5f;

  w::label("SettingTitle", panel, {0, top - 45}, {size.x, 60}, a.getText("Title"), 34,
           engine::ui::TextAnchor::MiddleCenter, ink);

  // The sound switch: its caption, then the toggle with its check mark and its state.
  w::label("SoundCaption", panel, {-90, top - 135}, {160, 64}, a.getText("SoundText"), 30,
           engine::ui::TextAnchor::MiddleRight, ink);
  GameObject* toggleObj = w::rect("SoundToggle", panel, {60, top - 135}, {120, 64});
  w::box(toggleObj, a.getColor("ToggleColor", {0.55f, 0.55f, 0.55f, 1}));
  GameObject* check = w::rect("Checkmark", toggleObj, {0, 0}, {112, 56});
  engine::ui::Image* checkImage =
      w::box(check, a.getColor("ToggleOnColor", {0.3f, 0.6f, 0.35f, 1}));
  checkImage->raycastTarget = false;
  // Made after the check mark, so the state text is drawn over it.
  engine::ui::Text* state =
      w::label("SoundState", toggleObj, {0, 0}, {120, 64}, a.getText("SoundOnText"), 28);
  auto* toggle = toggleObj->addComponent<engine::ui::Toggle>();
  toggle->graphic = checkImage;

  engine::ui::Text* contact = w::label("QQqun", panel, {0, top - 225}, {size.x - 40, 50}, "", 24,
                                       engine::ui::TextAnchor::MiddleCenter, ink);

  const float buttonsY = -top + 60;
  // Both button callbacks capture nothing and look up their manager when pressed, so the panel can
  // be built before either manager exists.
  w::button("ReturnToMain", panel, {-130, buttonsY}, {220, 70}, a.getText("ReturnText"),
            a.getColor("ReturnColor", {0.25f, 0.4f, 0.75f, 1}), [] {
              if (GameManager::Instance)
                GameManager::Instance->ReturnToMain();
              else
                engine::Log::warning("SettingPanel: no game manager to return to the menu");
            });
  w::button("SettingClose", panel, {130, buttonsY}, {220, 70}, a.getText("CloseText"),
            a.getColor("CloseColor", {0.6f, 0.3f, 0.25f, 1}), [] {
              if (InteractiveManager::Instance) InteractiveManager::Instance->CloseSettingPanel();
            });

  root->addComponent<UIAnimation>();  // the hub scales the panel in and out
  // Hidden before the component is added, so its pointers are wired by the time the panel is first
  // shown.
  root->setActive(false);
  auto* s = root->addComponent<SettingPanel>();
  s->sound_toggle = toggle;
  s->QQqun = contact;
  s->SoundState = state;
  return root;
}

}  // namespace game
