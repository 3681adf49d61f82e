#include "phone/TitledWindows.h"

#include "core/interface/SceneWidgets.h"
#include "core/interface/UIAnimation.h"
#include "core/scenes/Authored.h"
#include "engine/GameObject.h"
#include "phone/MyComputerPanel.h"
#include "phone/PhoneApp.h"
#include "phone/PhonePanel.h"
#include "phone/ProgramWindow.h"
#include "phone/TaoBaoPanel.h"

namespace game {

namespace {

engine::GameObject* Titled(engine::GameObject* root, const std::string& title,
                           const char* closeName) {
  namespace w = widgets;
  const Authored& a = Authored::get("TitledWindows");
  w::box(root, a.getColor("Background", {0.93f, 0.94f, 0.96f, 1}));
  w::label("Title", root, {0, a.getFloat("TitleY", 200)}, {800, 60}, title, 36,
           engine::ui::TextAnchor::MiddleCenter, a.getColor("TitleColor", {0.15f, 0.17f, 0.2f, 1}));
  w::button(closeName, root, {0, a.getFloat("CloseY", -180)}, {180, 64}, a.getText("CloseText"),
            a.getColor("CloseColor", {0.6f, 0.3f, 0.25f, 1}));
  return root;
}

}  // namespace

engine::GameObject* buildTitledPhoneApp(engine::GameObject* parent, const std::string& title) {
  engine::GameObject* root = widgets::fullScreen(title, parent);
  Titled(root, title, "CloseApp");
  root->addComponent<UIAnimation>();
  PhoneApp::Attach(root);
  return root;
}

engine::GameObject* buildTitledProgram(engine::GameObject* parent, const std::string& title) {
  engine::GameObject* root = widgets::fullScreen(title, parent);
  Titled(root, title, "CloseProgram");
  root->addComponent<UIAnimation>()->SetZero();
  engine::Handle<ProgramWindow> h(root->addComponent<ProgramWindow>());
  if (auto* close = root->findDeep("CloseProgram")->getComponent<engine::ui::Button>())
    close->onClick.addListener([h] {
      if (h) h->Close();
    });
  return root;
}

void registerTitledApps(PhonePanel& phone) {
  const Authored& a = Authored::get("TitledWindows");
  const std::pair<const char*, std::string> apps[] = {
      {PhonePanel::kWeChat, a.getText("WeChatTitle")},
      {PhonePanel::kTamselBox, a.getText("TamselBoxTitle")},
      {PhonePanel::kBrellowBox, a.getText("BrellowBoxTitle")}};
  for (const auto& app : apps) {
    const std::string title = app.second;
    phone.RegisterApp(app.first, title, [title](engine::GameObject* parent) {
      return buildTitledPhoneApp(parent, title);
    });
  }
}

void registerTitledPrograms(MyComputerPanel& computer) {
  const Authored& a = Authored::get("TitledWindows");
  const std::pair<const char*, std::string> programs[] = {
      {MyComputerPanel::kLOLlancher, a.getText("LauncherTitle")},
      {MyComputerPanel::kLibrarySystem, a.getText("LibraryTitle")},
      {MyComputerPanel::kXuanLunWenPanel, a.getText("ThesisChoiceTitle")}};
  for (const auto& program : programs) {
    const std::string title = program.second;
    computer.Programs.Register(program.first, title, [title](engine::GameObject* parent) {
      return buildTitledProgram(parent, title);
    });
  }
  // The shop's window is its own frame, which animates itself whenever it becomes active.
  const std::string shop = a.getText("ShopTitle");
  computer.Programs.Register(
      MyComputerPanel::kTaobaoPanel, shop, [shop](engine::GameObject* parent) {
        engine::GameObject* root = widgets::fullScreen(shop, parent);
        Titled(root, shop, "ClosePanel");
        root->addComponent<UIAnimation>()->SetZero();
        auto* frame = root->addComponent<TaoBaoPanel>();
        engine::Handle<TaoBaoPanel> h(frame);
        if (auto* close = root->findDeep("ClosePanel")->getComponent<engine::ui::Button>())
          close->onClick.addListener([h] {
            if (h) h->ClosePanel();
          });
        return root;
      });
}

}  // namespace game
