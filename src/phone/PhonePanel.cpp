#include "phone/PhonePanel.h"

#include "core/hub/InteractiveManager.h"
#include "core/places/MapApp.h"
#include "core/scenes/Authored.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

void PhonePanel::awake() { Instance.claim(this); }

void PhonePanel::RegisterApp(std::string templateName, std::string caption, UiTemplate builder) {
  const bool isNew = !Apps.Has(templateName);
  Apps.Register(templateName, caption, std::move(builder));
  if (!isNew || !Icons) return;
  const Authored& a = Authored::get("PhonePanel");
  const float size = a.getFloat("IconSize", 120);
  const float spacing = a.getFloat("IconSpacing", 150);
  const int index = static_cast<int>(Apps.Apps().size()) - 1;
  engine::GameObject* icon = engine::GameObject::createUi(templateName + "Icon", Icons);
  icon->transform().sizeDelta = {size, size};
  icon->transform().anchoredPosition = {a.getFloat("IconX", -440) + spacing * index,
                                        a.getFloat("IconY", 220)};
  icon->addComponent<engine::ui::Image>()->color = a.getColor("IconColor", {0.3f, 0.6f, 0.4f, 1});
  auto* button = icon->addComponent<engine::ui::Button>();
  engine::GameObject* label = engine::GameObject::createUi("Text", icon);
  label->transform().stretch();
  auto* t = label->addComponent<engine::ui::Text>();
  t->text = caption;
  t->alignment = engine::ui::TextAnchor::MiddleCenter;
  engine::Handle<PhonePanel> self(this);
  button->onClick.addListener([self, templateName] {
    if (self) self->OpenApp(templateName);
  });
}

void PhonePanel::ShowIn() { gameObject().setActive(true); }

void PhonePanel::OpenApp(const std::string& templateName) {
  gameObject().setActive(true);
  if (CurrentApp) CurrentApp->destroy();
  CurrentApp = Apps.Build(templateName, Content ? Content : &gameObject());
  if (!CurrentApp) return;
  engine::GameObject* close = CurrentApp->findDeep("CloseApp");
  auto* button = close ? close->getComponent<engine::ui::Button>() : nullptr;
  if (!button) {
    engine::Log::warning("PhonePanel: the app " + templateName + " has no CloseApp button");
    return;
  }
  // Through the hub, so that its busy flag clears with the phone.
  engine::Handle<PhonePanel> self(this);
  button->onClick.addListener([self] {
    if (InteractiveManager::Instance)
      InteractiveManager::Instance->ClosePhoePanel();
    else if (self)
      self->ClosePhonePanel();
  });
}

void PhonePanel::OpenMap() { OpenApp(MapApp::kTemplateName); }

void PhonePanel::CloseNow() {
  if (CurrentApp) CurrentApp->destroy();
  CurrentApp.reset();
  gameObject().setActive(false);
}

void PhonePanel::ClosePhonePanel() { CloseNow(); }

engine::Sequence PhonePanel::DoClosePanel() { return RunClose(this); }

engine::Sequence PhonePanel::RunClose(engine::Handle<PhonePanel> self) {
  // The phone body's slide comes with the phone itself; for now it closes at once.
  if (self) self->CloseNow();
  co_return;
}

engine::GameObject* buildPhonePanel(engine::GameObject* parent) {
  using engine::GameObject;
  const Authored& a = Authored::get("PhonePanel");
  GameObject* root = GameObject::createUi("PhonePanel", parent);
  root->transform().stretch();
  GameObject* body = GameObject::createUi("Body", root);
  body->transform().sizeDelta = {a.getFloat("Width", 640), a.getFloat("Height", 1080)};
  body->transform().anchoredPosition = {a.getFloat("X", 300), 0};
  body->addComponent<engine::ui::Image>()->color =
      a.getColor("BodyColor", {0.15f, 0.15f, 0.18f, 1});
  GameObject* icons = GameObject::createUi("Icons", body);
  icons->transform().stretch();
  GameObject* content = GameObject::createUi("Content", body);
  content->transform().stretch();

  auto* phone = root->addComponent<PhonePanel>();
  phone->Content = content;
  phone->Icons = icons;
  root->setActive(false);
  return root;
}

}  // namespace game
