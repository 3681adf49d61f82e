/*
 * Makes plain app windows out of a title and a close button and registers them with the phone. The
 * registered builder creates the full-screen root, has Titled fill it, then adds the animation and
 * the PhoneApp.
 */
#include "phone/TitledWindows.h"

#include "core/interface/SceneWidgets.h"
#include "core/interface/UIAnimation.h"
#include "core/scenes/Authored.h"
#include "engine/GameObject.h"
#include "phone/PhoneApp.h"
#include "phone/PhonePanel.h"
#include "phone/ProgramWindow.h"

namespace game {

namespace {

// Fills a root that already exists and returns it. The close button gets its name from the caller
// and no click action here.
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
  // The title serves as the root's object name as well as the text shown.
  engine::GameObject* root = widgets::fullScreen(title, parent);
  Titled(root, title, "CloseApp");
  root->addComponent<UIAnimation>();
  PhoneApp::Attach(root);
  return root;
}


void registerTitledApps(PhonePanel& phone) {
  const Authored& a = Authored::get("TitledWindows");
  // Each pair is a template name and its title; a further entry registers a further app.
  const std::pair<const char*, std::string> apps[] = {
      {PhonePanel::kWeChat, a.getText("WeChatTitle")}};
  for (const auto& app : apps) {
    // Copied into the builder, which may run long after this array is gone.
    const std::string title = app.second;
    phone.RegisterApp(app.first, title, [title](engine::GameObject* parent) {
      return buildTitledPhoneApp(parent, title);
    });
  }
}


}  // namespace game
