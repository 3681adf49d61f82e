/*
 * Builds the mail box button with its unread mark and keeps that mark in step with the hub. The
 * component polls the hub instead of being told of new mail, so reading or sending an e-mail needs
 * no call here.
 */
#include "phone/MailBoxButton.h"

#include "core/hub/InteractiveManager.h"
#include "core/interface/SceneWidgets.h"
#include "core/scenes/Authored.h"
#include "engine/GameObject.h"

namespace game {

void MailBoxButton::ShowMark() {
  // The builder adds the component before handing it the dot, so a call in between finds no mark.
  // Without a hub nothing counts as unread.
  if (!有新消息) return;
  const bool unread =
      InteractiveManager::Instance && InteractiveManager::Instance->CheckUnreadMail();
  有新消息->setActive(unread);
}

engine::GameObject* buildMailBoxButton(engine::GameObject* parent, engine::Vec2 pos,
                                       engine::Vec2 size, engine::Color color,
                                       std::function<void()> onClick) {
  namespace w = widgets;
  const Authored& a = Authored::get("EmailBox");
  engine::ui::Button* b = w::button("MailBoxButton", parent, pos, size, a.getText("ButtonText"),
                                    color, std::move(onClick));
  engine::GameObject* root = &b->gameObject();
  // A dot with a word on the button's top-right corner.
  const float mark = a.getFloat("MarkSize", 34);
  // At a mark size of 34 the centre lies 10.2 inside the corner, so the dot sticks out 6.8 past
  // the top and right edges.
  engine::GameObject* dot = w::rect(
      "有新消息", root, {size.x * 0.5f - mark * 0.3f, size.y * 0.5f - mark * 0.3f}, {mark, mark});
  // Not a raycast target, so the dot does not take presses meant for the button beneath it.
  w::box(dot, a.getColor("MarkColor", {0.9f, 0.2f, 0.2f, 1}))->raycastTarget = false;
  w::label("Text", dot, {0, 0}, {mark, mark}, a.getText("MarkText"), 18);
  dot->setActive(false);
  root->addComponent<MailBoxButton>()->有新消息 = dot;
  return root;
}

}  // namespace game
