/*
 * Binds one shared e-mail to a list row and builds the row's widgets. SetEmailButton copies the
 * texts and sets the dot from the e-mail, while CheckEmail writes the read flag through the shared
 * pointer, so the mark outlives the row. Selection is only the cover's visibility and is not
 * stored in the e-mail.
 */
#include "phone/EmailButton.h"

#include "core/interface/SceneWidgets.h"
#include "core/scenes/Authored.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"

namespace game {

void EmailButton::SetEmailButton(std::shared_ptr<EmailInBox> email) {
  Email = std::move(email);
  // A null e-mail is kept as the row's e-mail, but the texts and the dot stay as they were.
  if (!Email) return;
  if (Sender) Sender->text = Email->email.Sender;
  if (Title) Title->text = Email->email.Title + "。。。";
  if (IsCheckPiont) IsCheckPiont->setActive(!Email->EmailIsCheck);
}

void EmailButton::CheckEmail() {
  if (Email) Email->EmailIsCheck = true;
  if (IsCheckPiont) IsCheckPiont->setActive(false);
}

void EmailButton::SetSelected(bool selected) {
  if (Cover) Cover->setActive(selected);
}

engine::GameObject* buildEmailButton(engine::GameObject* parent) {
  namespace w = widgets;
  using engine::ui::TextAnchor;
  const Authored& a = Authored::get("EmailBox");
  // Leaves room for the margin of 5 that buildEmailBox puts on both sides of the list: a ListWidth
  // of 300 gives a row of 290 and texts of 240.
  const float width = a.getFloat("ListWidth", 300) - 10;
  const float height = a.getFloat("RowHeight", 84);
  engine::GameObject* root = w::rect("EmailButton", parent, {0, 0}, {width, height});
  w::box(root, a.getColor("RowColor", {0.92f, 0.93f, 0.96f, 1}));
  root->addComponent<engine::ui::LayoutElement>()->preferredHeight = height;
  auto* row = root->addComponent<EmailButton>();
  row->button = root->addComponent<engine::ui::Button>();
  const engine::Color ink = a.getColor("InkColor", {0.15f, 0.15f, 0.18f, 1});
  const float textWidth = width - 50;
  row->Sender = w::label("Sender", root, {-20, height * 0.25f}, {textWidth, height * 0.45f}, "",
                         a.getInt("SenderFontSize", 22), TextAnchor::MiddleLeft, ink);
  row->Title = w::label("Title", root, {-20, -height * 0.22f}, {textWidth, height * 0.45f}, "",
                        a.getInt("RowTitleFontSize", 18), TextAnchor::MiddleLeft, ink);
  engine::GameObject* dot =
      w::rect("IsCheckPiont", root, {width * 0.5f - 22, height * 0.25f}, {16, 16});
  w::box(dot, a.getColor("DotColor", {0.9f, 0.2f, 0.2f, 1}))->raycastTarget = false;
  row->IsCheckPiont = dot;
  engine::GameObject* cover = w::fullScreen("Cover", root);
  // The fallback colour is a quarter opaque, so the row's texts show through the cover.
  w::box(cover, a.getColor("CoverColor", {0.25f, 0.5f, 0.85f, 0.25f}))->raycastTarget = false;
  cover->setActive(false);
  row->Cover = cover;
  return root;
}

}  // namespace game
