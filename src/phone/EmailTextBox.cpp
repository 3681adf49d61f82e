/*
 * Copies one e-mail's texts into the pane's labels, or empties them, and builds the pane. No
 * reference to the e-mail is kept, so a later change to it shows only after another
 * SetEmailTextBox. The builder ends with Clear, so a new pane starts in the same state as one
 * cleared by the mail window.
 */
#include "phone/EmailTextBox.h"

#include "core/interface/SceneWidgets.h"
#include "core/scenes/Authored.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"

namespace game {

void EmailTextBox::SetEmailTextBox(const OriginEmail& email) {
  if (Title) Title->text = email.Title;
  // The indent is put once before the whole text; further paragraphs inside the content get none
  // from here.
  if (Content) Content->text = std::string(kIndent) + email.Content;
  if (From) From->text = email.From;
  // Set both ways, so an e-mail without an advertisement hides the button a previous one left
  // showing.
  if (AdsButton) AdsButton->setActive(email.IsContainAds);
}

void EmailTextBox::Clear() {
  if (Title) Title->text.clear();
  if (Content) Content->text.clear();
  if (From) From->text.clear();
  if (AdsButton) AdsButton->setActive(false);
}

engine::GameObject* buildEmailTextBox(engine::GameObject* parent, engine::Vec2 pos,
                                      engine::Vec2 size) {
  namespace w = widgets;
  using engine::ui::TextAnchor;
  const Authored& a = Authored::get("EmailBox");
  engine::GameObject* root = w::rect("EmailTextBox", parent, pos, size);
  w::box(root, a.getColor("PaneColor", {0.96f, 0.96f, 0.93f, 1}));
  const engine::Color ink = a.getColor("InkColor", {0.15f, 0.15f, 0.18f, 1});
  const float inner = size.x - 40;
  const float half = size.y * 0.5f;
  auto* pane = root->addComponent<EmailTextBox>();
  pane->Title = w::label("Title", root, {0, half - 35}, {inner, 50}, "",
                         a.getInt("TitleFontSize", 28), TextAnchor::MiddleCenter, ink);
  // The text fills the room between the title and the signature.
  const float contentHeight = size.y - 70 - 120;
  // For a pane 440 high the content gets 250, from y 150 down to -100. The signature below spans
  // -110 to -150 and the button -160 to -210, so a change to one of these offsets has to be
  // matched in the others.
  pane->Content =
      w::label("Content", root, {0, half - 70 - contentHeight * 0.5f}, {inner, contentHeight}, "",
               a.getInt("ContentFontSize", 22), TextAnchor::UpperLeft, ink);
  pane->From = w::label("From", root, {0, -half + 90}, {inner, 40}, "",
                        a.getInt("FromFontSize", 22), TextAnchor::MiddleRight, ink);
  engine::ui::Button* ads =
      w::button("AdsButton", root, {0, -half + 35}, {220, 50}, a.getText("AdsText"),
                a.getColor("AdsColor", {0.85f, 0.45f, 0.2f, 1}), {}, 22);
  pane->AdsButton = &ads->gameObject();
  pane->Clear();
  return root;
}

}  // namespace game
