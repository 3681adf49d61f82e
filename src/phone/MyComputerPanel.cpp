#include "phone/MyComputerPanel.h"

#include "core/interface/MessageManager.h"
#include "core/interface/SceneWidgets.h"
#include "core/interface/SoundManager.h"
#include "core/interface/UIAnimation.h"
#include "core/run/GameManager.h"
#include "core/scenes/Authored.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

namespace game {

namespace {

void Click() {
  if (SoundManager::Instance) SoundManager::Instance->PlayGameClickSound();
}

}  // namespace

void MyComputerPanel::onEnable() {
  if (auto* anim = gameObject().getComponent<UIAnimation>()) startSequence(anim->ScaleIn(0.2f));
}

void MyComputerPanel::OpenComputerPanel() {
  Click();
  gameObject().setActive(true);
}

void MyComputerPanel::CloseComputer() {
  Click();
  if (auto* anim = gameObject().getComponent<UIAnimation>())
    anim->StandarScaleOut();  // hides the window at its end
  else
    gameObject().setActive(false);
}

void MyComputerPanel::OpenProgram(const std::string& templateName) {
  Click();
  Programs.Build(templateName, ExePanel ? ExePanel : &gameObject());
}

void MyComputerPanel::OpenXuankeSystem() {
  Click();
  if (!IsSelectCourSystemActive) {
    if (MessageManager::Instance)
      MessageManager::Instance->ShowMessageImmediate("选课系统现在未开放", MessageColor::Red);
    return;
  }
  // The course-selection window (the thesis choice in the last year) comes with the studies;
  // opening the entry is what counts for the desk and the bed.
  const bool lastYear =
      GameManager::Instance && GameManager::Instance->CurrentSchoolYear == GameManager::LastYear;
  engine::Log::info(lastYear ? "MyComputerPanel: the thesis choice is opened"
                             : "MyComputerPanel: course selection is opened");
  IsSelectCourSystemActive = false;
}

engine::GameObject* buildMyComputerPanel(engine::GameObject* parent) {
  namespace w = widgets;
  const Authored& a = Authored::get("MyComputerPanel");
  engine::GameObject* root = w::rect("MyComputerPanel", parent, {0, 0},
                                     {a.getFloat("Width", 900), a.getFloat("Height", 560)});
  w::box(root, a.getColor("Background", {0.12f, 0.16f, 0.22f, 0.97f}));
  root->addComponent<UIAnimation>();
  auto* panel = root->addComponent<MyComputerPanel>();
  engine::Handle<MyComputerPanel> h(panel);
  w::label("Title", root, {0, 230}, {800, 60}, a.getText("TitleText"), 32);
  w::button("XuankeButton", root, {0, 40}, {320, 90}, a.getText("XuankeText"),
            a.getColor("ButtonColor", {0.25f, 0.5f, 0.8f, 1}), [h] {
              if (h) h->OpenXuankeSystem();
            });
  w::button("CloseButton", root, {360, 230}, {120, 60}, a.getText("CloseText"),
            a.getColor("CloseColor", {0.6f, 0.25f, 0.25f, 1}), [h] {
              if (h) h->CloseComputer();
            });
  // The program windows open over the window's own buttons.
  panel->ExePanel = w::fullScreen("ExePanel", root);
  root->setActive(false);
  return root;
}

}  // namespace game
