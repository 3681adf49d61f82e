/*
 * Assembles the covers, the floating message and the event pop-up as object trees with their
 * components wired together. Each builder reads its authored record, with the values in the code
 * as fallbacks, and returns the root for the caller to run or remove. Both covers come from one
 * shared function that differs only in the starting opacity, the self-played show and an optional
 * picture.
 */
#include "core/interface/Templates.h"

#include "core/calendar/BlackCover.h"
#include "core/calendar/RollingText.h"
#include "core/interface/EventPanel.h"
#include "core/interface/MessageText.h"
#include "core/interface/SceneWidgets.h"
#include "core/interface/UIAnimation.h"
#include "core/scenes/Authored.h"
#include "engine/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

namespace {

using engine::GameObject;
namespace ui = engine::ui;

// Each authored key is the prefix plus a suffix: with "Tips" the size comes from TipsWidth and
// TipsHeight and the place from TipsX and TipsY, and the arguments serve when a key is missing.
// The text is centred here, so a caller wanting another alignment sets it afterwards.
engine::ui::Text* AddText(GameObject* parent, const char* name, const Authored& a,
                          const std::string& prefix, engine::Vec2 size, engine::Vec2 pos,
                          int fontSize, engine::Color color) {
  GameObject* o = GameObject::createUi(name, parent);
  o->transform().sizeDelta = {a.getFloat(prefix + "Width", size.x),
                              a.getFloat(prefix + "Height", size.y)};
  o->transform().anchoredPosition = {a.getFloat(prefix + "X", pos.x),
                                     a.getFloat(prefix + "Y", pos.y)};
  auto* t = o->addComponent<ui::Text>();
  t->fontSize = a.getInt(prefix + "FontSize", fontSize);
  t->color = a.getColor(prefix + "Color", color);
  t->alignment = ui::TextAnchor::MiddleCenter;
  return t;
}

GameObject* blackCover(GameObject* parent, bool playsItsShow, const std::string& picture) {
  const Authored& a = Authored::get("BlackCover");
  GameObject* root = GameObject::createUi("BlackCover", parent);
  root->transform().stretch();
  // The box covers the screen and catches every press while the cover shows.
  root->addComponent<ui::Image>()->color = a.getColor("Background", {0, 0, 0, 1});
  // A cover that plays its own show starts clear, as it has to fade in; the other starts opaque
  // and covers the screen from the first frame. UIAnimation on the same object finds this group
  // and does not add its own.
  root->addComponent<ui::CanvasGroup>()->alpha = playsItsShow ? 0 : 1;
  root->addComponent<UIAnimation>();
  // Made before the texts so that it lies under them.
  if (!picture.empty()) widgets::backdrop(root, picture);

  const engine::Color textColor = a.getColor("TextColor", {1, 1, 1, 1});
  ui::Text* tips = AddText(root, "Tips", a, "Tips", {1000, 80}, {0, -260}, 24, textColor);
  ui::Text* title = AddText(root, "Title", a, "Title", {800, 100}, {0, 80}, 48, textColor);
  ui::Text* caption = AddText(root, "Caption", a, "Caption", {600, 60}, {0, -20}, 32, textColor);
  auto* rolling = caption->gameObject().addComponent<RollingText>();
  // The component's current value is the fallback, so a missing key leaves its default in place;
  // the cover's times below work the same way.
  rolling->timer = a.getFloat("DotSeconds", rolling->timer);

  auto* cover = root->addComponent<BlackCover>();
  cover->Tips = tips;
  cover->Title = title;
  cover->Caption = caption;
  // Read after AddText has placed the caption, so it holds the authored height, or -20 when none
  // is given.
  cover->CaptionY = caption->transform().anchoredPosition.y;
  cover->PlayOnStart = playsItsShow;
  cover->FadeInSeconds = a.getFloat("FadeInSeconds", cover->FadeInSeconds);
  cover->HoldSeconds = a.getFloat("HoldSeconds", cover->HoldSeconds);
  cover->FadeOutSeconds = a.getFloat("FadeOutSeconds", cover->FadeOutSeconds);
  cover->SetTips();  // it became visible before its tip text was wired
  return root;
}

}  // namespace

GameObject* buildBlackCover(GameObject* parent, bool playsItsShow) {
  return blackCover(parent, playsItsShow, "");
}

GameObject* buildDayCover(GameObject* parent) {
  // Without a "DayPicture" the name is empty, no picture is added and the result looks like the
  // plain cover.
  return blackCover(parent, false, Authored::get("BlackCover").getString("DayPicture", ""));
}

// Stands 120 above the parent's centre by default and starts fully opaque. The wording is not set
// here, only the look and the three values that MessageText uses.
GameObject* buildFloatingMessage(GameObject* parent) {
  const Authored& a = Authored::get("FloatingMessage");
  GameObject* root = GameObject::createUi("MessageText", parent);
  root->transform().sizeDelta = {a.getFloat("Width", 900), a.getFloat("Height", 60)};
  root->transform().anchoredPosition = {a.getFloat("X", 0), a.getFloat("Y", 120)};
  root->addComponent<ui::CanvasGroup>()->alpha = 1;
  auto* text = root->addComponent<ui::Text>();
  text->fontSize = a.getInt("FontSize", 32);
  text->alignment = ui::TextAnchor::MiddleCenter;
  auto* notice = root->addComponent<MessageText>();
  notice->risingSpeed = a.getFloat("RisingSpeed", notice->risingSpeed);
  notice->VisibleSeconds = a.getFloat("VisibleSeconds", notice->VisibleSeconds);
  notice->FadeSpeed = a.getFloat("FadeSpeed", notice->FadeSpeed);
  return root;
}

GameObject* buildEventPanel(GameObject* parent) {
  const Authored& a = Authored::get("EventPanel");
  GameObject* root = GameObject::createUi("EventPanelRoot", parent);
  root->transform().stretch();
  // A clear blocker: presses on the world beside the pop-up are held back.
  root->addComponent<ui::Image>()->color = a.getColor("Shade", {0, 0, 0, 0.35f});

  GameObject* panel = GameObject::createUi("EventPanel", root);
  panel->transform().sizeDelta = {a.getFloat("Width", 760), a.getFloat("Height", 420)};
  panel->addComponent<ui::Image>()->color = a.getColor("Background", {0.96f, 0.94f, 0.88f, 1});
  panel->addComponent<UIAnimation>();
  // Starts at zero size, so the panel stays unseen until it is scaled up, while the shade behind
  // it is already at full size. UIAnimation sits on the panel and not on the root, so scaling
  // leaves the shade alone.
  panel->transform().localScale = {0, 0};

  const engine::Color ink = a.getColor("TextColor", {0.15f, 0.15f, 0.15f, 1});
  ui::Text* content = AddText(panel, "Content", a, "Content", {680, 220}, {0, 60}, 28, ink);
  // Replaces the centring from AddText, so longer text runs from the top left corner.
  content->alignment = ui::TextAnchor::UpperLeft;
  ui::Text* effect = AddText(panel, "Effect", a, "Effect", {680, 80}, {0, -110}, 26,
                             a.getColor("EffectColor", {0.1f, 0.5f, 0.2f, 1}));
  effect->alignment = ui::TextAnchor::UpperLeft;
  // The object is named "ClickerContinue", but its authored keys begin with "Hint".
  ui::Text* hint = AddText(panel, "ClickerContinue", a, "Hint", {300, 40}, {220, -180}, 22, ink);
  hint->text = a.getText("HintText");
  hint->alignment = ui::TextAnchor::MiddleRight;
  hint->gameObject().setActive(false);  // faded in when the typing is done

  auto* ep = panel->addComponent<EventPanel>();
  ep->Content = content;
  ep->Effect = effect;
  ep->ClickerContinue = hint;
  // The component sits on the panel, so it is given the root as well: hiding or removing the panel
  // alone would leave the full-screen blocker holding back presses.
  ep->FatherObject = root;
  ep->WriteCharacterSpeed = a.getFloat("WriteCharacterSpeed", ep->WriteCharacterSpeed);
  return root;
}

}  // namespace game
