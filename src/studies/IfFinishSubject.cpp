/*
 * Plays a pop-up as one sequence: fill the texts, scale in, wait, hold until confirmed, scale out.
 * Both public entry points only prepare strings and hand them to Show, which does the work. Show
 * and the input side meet in two flags: ReadyToClick lets update accept the pointer, and
 * ClickComfirm, set by update or by the button, releases the waiting loop. The builder makes the
 * shade, the panel and its wiring.
 */
#include "studies/IfFinishSubject.h"

#include "core/interface/SceneWidgets.h"
#include "core/interface/SoundManager.h"
#include "core/interface/UIAnimation.h"
#include "core/scenes/Authored.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "studies/Subject.h"

namespace game {

std::string IfFinishSubject::RewardText(const Subject& subject) {
  std::string out;
  for (const PropertiseAndValue& r : subject.FinishPropertiseReward) {
    if (!out.empty()) out += "  ";
    const std::string value = std::to_string(r.value);
    // Coding is shown as a plain value, the other attributes as a daily gain. The leading
    // std::string makes the + signs join strings; two bare literals could not be added.
    out += r.propertyName == 角色属性名::编程
               ? std::string("编程") + ":" + value
               : attributeName(r.propertyName) + ":+" + value + "每天";
  }
  return out;
}

engine::Sequence IfFinishSubject::ShowMessage(std::string Content1, std::string Content2,
                                              std::string reward) {
  return Show(std::move(Content1), std::move(Content2), std::move(reward));
}

// Not a coroutine itself: the subject is read here, while the strings are built, and Show owns its
// copies, so the running sequence keeps no reference to the subject.
engine::Sequence IfFinishSubject::DoShowFinishSubject(const Subject& subject) {
  return Show("你的" + subject.SubjectName + "课程完全掌握啦！", kMasteredLine,
              RewardText(subject));
}

void IfFinishSubject::update() {
  if (ReadyToClick && engine::Input::getMouseButton(0)) ClickComfirm = true;
}

engine::Sequence IfFinishSubject::Show(std::string discrip, std::string myWord,
                                       std::string reward) {
  if (SoundManager::Instance) SoundManager::Instance->PlayGameClickSound();
  // Both flags are cleared on each showing, since a confirmation left from the previous one would
  // close this one as soon as the waits are over.
  ReadyToClick = false;
  ClickComfirm = false;
  if (Title) Title->text = kTitle;
  if (Discrip) Discrip->text = discrip;
  if (MyWord) MyWord->text = myWord;
  if (Reward) Reward->text = reward;
  if (!animator) {
    animator = gameObject().getComponent<UIAnimation>();
    if (!animator) animator = gameObject().addComponent<UIAnimation>();
  }

  co_await animator->ScaleIn(ScaleSeconds);
  co_await engine::Wait::seconds(ReadySeconds);
  // Until here a pointer still held from the press that opened the pop-up has no effect. A button
  // press during the waits is kept in ClickComfirm, so the loop below then ends at once.
  ReadyToClick = true;
  while (!ClickComfirm) co_await engine::Wait::frame();
  // The scale-out hides the pop-up, which ends this sequence with it.
  co_await animator->ScaleOut(ScaleSeconds);
}

engine::GameObject* buildIfFinishSubject(engine::GameObject* parent) {
  namespace w = widgets;
  namespace ui = engine::ui;
  const Authored& a = Authored::get("IfFinishSubject");
  engine::GameObject* root = w::fullScreen("IfFinishSubjectRoot", parent);
  w::box(root, a.getColor("Shade", {0, 0, 0, 0.35f}));
  engine::GameObject* panel = w::rect("IfFinishSubject", root, {0, 20},
                                      {a.getFloat("Width", 720), a.getFloat("Height", 420)});
  w::box(panel, a.getColor("Background", {0.98f, 0.95f, 0.86f, 1}));
  // Starts at zero scale so that nothing of the panel shows before Show scales it in; the shade
  // belongs to the root and is not scaled.
  panel->transform().localScale = {0, 0};
  auto* anim = panel->addComponent<UIAnimation>();
  // Also the fallback for the title, line and reward colours when those are not authored.
  const engine::Color ink = a.getColor("TextColor", {0.15f, 0.15f, 0.15f, 1});

  auto* popUp = panel->addComponent<IfFinishSubject>();
  popUp->animator = anim;
  popUp->Title = w::label("Title", panel, {0, 160}, {600, 60}, "", 40, ui::TextAnchor::MiddleCenter,
                          a.getColor("TitleColor", ink));
  popUp->Discrip =
      w::label("Discrip", panel, {0, 80}, {640, 80}, "", 28, ui::TextAnchor::MiddleCenter, ink);
  popUp->MyWord = w::label("MyWord", panel, {0, 0}, {640, 80}, "", 22, ui::TextAnchor::MiddleCenter,
                           a.getColor("LineColor", ink));
  popUp->Reward = w::label("Reward", panel, {0, -80}, {640, 60}, "", 26,
                           ui::TextAnchor::MiddleCenter, a.getColor("RewardColor", ink));
  // The button's callback holds a handle and tests it before use, rather than keeping a raw
  // pointer to the pop-up.
  engine::Handle<IfFinishSubject> self(popUp);
  w::button("Comfirm", panel, {0, -160}, {200, 60}, a.getText("ConfirmText"),
            a.getColor("ButtonColor", {0.85f, 0.55f, 0.3f, 1}), [self] {
              if (self) self->Comfirm();
            });
  return root;
}

}  // namespace game
