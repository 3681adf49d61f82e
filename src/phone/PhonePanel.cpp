#include "phone/PhonePanel.h"

#include "core/scenes/Authored.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

void PhonePanel::awake() { Instance.claim(this); }

void PhonePanel::ShowIn() { gameObject().setActive(true); }

void PhonePanel::OpenMap() {
  gameObject().setActive(true);
  if (CurrentApp) CurrentApp->destroy();
  engine::GameObject* parent = Content ? Content : &gameObject();
  CurrentApp = buildMapApp(parent, MapTemplate);
}

void PhonePanel::CloseNow() {
  if (CurrentApp) CurrentApp->destroy();
  CurrentApp.reset();
  gameObject().setActive(false);
}

void PhonePanel::ClosePhonePanel() { CloseNow(); }

engine::Sequence PhonePanel::DoClosePanel() {
  // The phone body's slide comes with the phone itself; for now it closes at once.
  if (PhonePanel* p = Instance.get()) p->CloseNow();
  co_return;
}

engine::GameObject* buildPhonePanel(engine::GameObject* parent, const MapAppData& map) {
  using engine::GameObject;
  const Authored& a = Authored::get("PhonePanel");
  GameObject* root = GameObject::createUi("PhonePanel", parent);
  root->transform().stretch();
  GameObject* body = GameObject::createUi("Body", root);
  body->transform().sizeDelta = {a.getFloat("Width", 640), a.getFloat("Height", 1080)};
  body->transform().anchoredPosition = {a.getFloat("X", 300), 0};
  body->addComponent<engine::ui::Image>()->color =
      a.getColor("BodyColor", {0.15f, 0.15f, 0.18f, 1});
  GameObject* content = GameObject::createUi("Content", body);
  content->transform().stretch();

  GameObject* mapButton = GameObject::createUi("MapButton", body);
  mapButton->transform().sizeDelta = {a.getFloat("MapButtonSize", 120),
                                      a.getFloat("MapButtonSize", 120)};
  mapButton->transform().anchoredPosition = {a.getFloat("MapButtonX", -440),
                                             a.getFloat("MapButtonY", 220)};
  mapButton->addComponent<engine::ui::Image>()->color =
      a.getColor("MapIconColor", {0.3f, 0.6f, 0.4f, 1});
  auto* button = mapButton->addComponent<engine::ui::Button>();
  GameObject* label = GameObject::createUi("Text", mapButton);
  label->transform().stretch();
  auto* t = label->addComponent<engine::ui::Text>();
  t->text = a.getString("MapText", "地图");
  t->alignment = engine::ui::TextAnchor::MiddleCenter;

  auto* phone = root->addComponent<PhonePanel>();
  phone->Content = content;
  phone->MapTemplate = map;
  engine::Handle<PhonePanel> h(phone);
  button->onClick.addListener([h] {
    if (h) h->OpenMap();
  });
  root->setActive(false);
  return root;
}

}  // namespace game
