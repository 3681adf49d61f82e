/*
 * Builds the talk's widgets in code: the two speech boxes, the sliding option list with its rows,
 * and the legacy panel with its slots. A builder reads its measures, colours and hint text from an
 * authored section, mostly with a fallback written beside the key, creates the objects under the
 * given parent, and stores pointers to them in the component that will drive them. Texts that
 * depend on the talk start empty. The speech boxes start at zero scale, the option list off screen
 * and the legacy panel inactive, so something else has to bring them into view.
 */
#include "characters/DialogueTemplates.h"

#include "characters/CharacterWord.h"
#include "characters/DialogueBox.h"
#include "characters/LegacyOption.h"
#include "characters/MyWord.h"
#include "characters/NewOption.h"
#include "characters/NewOptionBox.h"
#include "characters/OptionBox.h"
#include "core/interface/SceneWidgets.h"
#include "core/interface/UIAnimation.h"
#include "core/scenes/Authored.h"
#include "engine/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace game {

namespace {

using engine::GameObject;
namespace ui = engine::ui;
namespace w = widgets;

// Makes an empty label whose place, size and font size can each be overridden by a key made of the
// prefix and a suffix. With the prefix "Hint" these are HintX, HintY, HintWidth, HintHeight and
// HintFontSize. An authored position replaces the computed one outright, so it no longer follows
// the size of the box.
ui::Text* Text(GameObject* parent, const char* name, const Authored& a, const std::string& key,
               engine::Vec2 pos, engine::Vec2 size, int fontSize, ui::TextAnchor align,
               engine::Color color) {
  ui::Text* t = w::label(name, parent, {a.getFloat(key + "X", pos.x), a.getFloat(key + "Y", pos.y)},
                         {a.getFloat(key + "Width", size.x), a.getFloat(key + "Height", size.y)},
                         "", a.getInt(key + "FontSize", fontSize), align, color);
  return t;
}

// The frame both speech boxes share: the box, its animator, the typed content and the hint.
// `top` is the room kept above the content for a header.
template <class Box>
Box* SpeechFrame(GameObject* parent, const char* name, const Authored& a, float top) {
  // Clear of the desk's buttons in the lower right corner.
  GameObject* root = w::rect(name, parent, {a.getFloat("X", -70), a.getFloat("Y", -260)},
                             {a.getFloat("Width", 900), a.getFloat("Height", 160)});
  w::box(root, a.getColor("Background", {0.97f, 0.96f, 0.92f, 0.95f}));
  // At zero scale the box exists but can't be seen until it is scaled up.
  root->transform().localScale = {0, 0};
  auto* anim = root->addComponent<UIAnimation>();

  // Read back from the object, so the layout below follows an authored Width and Height.
  const engine::Vec2 size = root->transform().sizeDelta;
  const float margin = a.getFloat("Margin", 30);
  const engine::Color ink = a.getColor("TextColor", {0.12f, 0.12f, 0.12f, 1});
  // The header's room comes off the top only; the lower edge stays put. In a 900 by 160 box with
  // margin 30, a header of 40 gives a text area 76 high centred at -28, and no header gives 116
  // centred at -8. Both end at -66.
  ui::Text* content = w::label("Content", root, {0, -top * 0.5f - 8},
                               {size.x - 2 * margin, size.y - top - 2 * margin + 16}, "",
                               a.getInt("ContentFontSize", 28), ui::TextAnchor::UpperLeft, ink);
  // By default the hint's right edge lines up with the text margin: in a box 900 wide its centre
  // is at 450 - 30 - 90 = 330, and half its width of 180 brings it to 420.
  ui::Text* hint =
      Text(root, "ClickerContinue", a, "Hint", {size.x * 0.5f - margin - 90, -size.y * 0.5f + 20},
           {180, 30}, 20, ui::TextAnchor::MiddleRight, a.getColor("HintColor", ink));
  // The hint is hidden twice, by alpha and by being inactive. Activating it alone shows nothing
  // until the alpha is raised too.
  hint->gameObject().addComponent<ui::CanvasGroup>()->alpha = 0;
  hint->gameObject().setActive(false);  // faded in when a sentence is typed

  auto* box = root->addComponent<Box>();
  box->Content = content;
  box->ClickerContinue = hint;
  box->uiAnimation = anim;
  // The fallback is the component's own initial value, so this can only be read once the component
  // exists.
  box->WriteCharacterSpeed = a.getFloat("WriteCharacterSpeed", box->WriteCharacterSpeed);
  return box;
}

}  // namespace

// Adds a header row and a portrait to the shared frame. The header's height is passed to the frame
// as well, so the text below gives way when the header grows.
GameObject* buildCharacterWord(GameObject* parent) {
  const Authored& a = Authored::get("CharacterWord");
  const float header = a.getFloat("HeaderHeight", 40);
  auto* box = SpeechFrame<CharacterWord>(parent, "CharacterWord", a, header);
  box->ClickerContinue->text = a.getText("HintText");
  GameObject* root = &box->gameObject();
  const engine::Vec2 size = root->transform().sizeDelta;
  // The same key and fallback as in the shared frame; they must stay equal for the header to start
  // level with the text.
  const float margin = a.getFloat("Margin", 30);
  const float y = size.y * 0.5f - header * 0.5f - 6;
  const engine::Color name = a.getColor("NameColor", {0.55f, 0.25f, 0.2f, 1});
  const engine::Color ink = a.getColor("HeaderColor", {0.3f, 0.3f, 0.3f, 1});
  // Positions are centres, so half the width is added to reach the left edge. In a box 900 wide
  // the name covers -420 to -180, the favour -170 to 10 and the patience 10 to 170.
  box->CharacterName = w::label("CharacterName", root, {-size.x * 0.5f + margin + 120, y},
                                {240, header}, "", 26, ui::TextAnchor::MiddleLeft, name);
  box->CharacterFavorite = w::label("CharacterFavorite", root, {-size.x * 0.5f + margin + 340, y},
                                    {180, header}, "", 22, ui::TextAnchor::MiddleLeft, ink);
  box->CharacterPatience = w::label("CharacterPatience", root, {-size.x * 0.5f + margin + 510, y},
                                    {160, header}, "", 22, ui::TextAnchor::MiddleLeft, ink);
  // The speaker's portrait, just left of the box and level with its top; shown for the people
  // who have one.
  const float face = a.getFloat("PortraitSize", 110);
  GameObject* portrait = w::rect("Portrait", root, {-size.x * 0.5f - face * 0.5f - 6,
                                                    size.y * 0.5f - face * 0.5f},
                                 {face, face});
  box->Portrait = portrait->addComponent<ui::Image>();
  // Keeps the picture from catching pointer events.
  box->Portrait->raycastTarget = false;
  portrait->setActive(false);
  return root;
}

// The protagonist's box has no header, so the text gets the full height between the margins.
GameObject* buildMyWord(GameObject* parent) {
  const Authored& a = Authored::get("MyWord");
  auto* box = SpeechFrame<MyWord>(parent, "MyWord", a, 0);
  box->ClickerContinue->text = a.getText("HintText");
  return &box->gameObject();
}

// Makes the holder, the sliding part and the background, but no rows; the box gets the row builder
// to make them with.
GameObject* buildNewOptionBox(GameObject* parent) {
  const Authored& a = Authored::get("NewOptionBox");
  // A full-screen holder that takes no pointer itself.
  GameObject* root = w::fullScreen("NewOptionBox", parent);
  GameObject* content = GameObject::createUi("Content", root);
  // Anchored at the right edge, its left edge there: just off the screen until it slides in.
  content->transform().anchorMin =
      content->transform().anchorMax = {1, a.getFloat("AnchorY", 0.55f)};
  // With the pivot on the left edge, x = 0 leaves the whole list beyond the right edge, and x =
  // -400 shows all of it at the default width.
  content->transform().pivot = {0, 0.5f};
  content->transform().sizeDelta = {a.getFloat("Width", 400), a.getFloat("StartHeight", 20)};
  content->transform().anchoredPosition = {0, 0};

  GameObject* bg = GameObject::createUi("ButtonsBG", content);
  bg->transform().sizeDelta = content->transform().sizeDelta;
  w::box(bg, a.getColor("Background", {0.2f, 0.22f, 0.28f, 0.85f}));
  auto* layout = bg->addComponent<ui::VerticalLayoutGroup>();
  // The width of 400 less 14 on both sides leaves 372, the default width of a row. Change these
  // three together.
  const float padding = a.getFloat("Padding", 14);
  layout->padding = {padding, padding, padding, padding};
  layout->spacing = a.getFloat("Spacing", 10);
  layout->childAlignment = ui::TextAnchor::UpperCenter;
  // Without forced expansion the rows aren't spread out to fill spare room.
  layout->childForceExpandWidth = false;
  layout->childForceExpandHeight = false;

  auto* box = root->addComponent<NewOptionBox>();
  box->OptionBoxMoveSpeed = a.getFloat("OptionBoxMoveSpeed", box->OptionBoxMoveSpeed);
  box->OptionTemplate = &buildNewOption;
  box->Content = content;
  box->ButtonsBG = bg;
  return root;
}

// Builds one row: name and costs in the upper half, effect text in the lower, and a money tag
// beside it.
GameObject* buildNewOption(GameObject* parent) {
  const Authored& a = Authored::get("NewOption");
  const engine::Vec2 size{a.getFloat("Width", 372), a.getFloat("Height", 92)};
  GameObject* row = w::rect("NewOption", parent, {0, 0}, size);
  w::box(row, a.getColor("Background", {0.97f, 0.95f, 0.9f, 1}));
  auto* button = row->addComponent<ui::Button>();
  const engine::Color ink = a.getColor("TextColor", {0.15f, 0.15f, 0.15f, 1});
  const engine::Color cost = a.getColor("CostColor", {0.6f, 0.25f, 0.2f, 1});
  const float left = -size.x * 0.5f;

  auto* o = row->addComponent<NewOption>();
  o->btn = button;
  o->OptionNameText = w::label("OptionName", row, {left + 100, 22}, {180, 36}, "", 26,
                               ui::TextAnchor::MiddleLeft, ink);
  o->EffectText = w::label("EffectText", row, {0, -22}, {size.x - 24, 34}, "", 18,
                           ui::TextAnchor::MiddleLeft, a.getColor("EffectColor", ink));
  o->OptionConsume = w::label("OptionConsume", row, {left + 250, 30}, {130, 24}, "", 16,
                              ui::TextAnchor::MiddleLeft, cost);
  o->OptionPatienceConsume = w::label("OptionPatienceConsume", row, {left + 250, 8}, {130, 24}, "",
                                      16, ui::TextAnchor::MiddleLeft, cost);
  // Lies outside the row: at the default width it covers -258 to -194, 8 short of the row's left
  // edge at -186.
  GameObject* money = w::rect("MoneySpend", row, {-left - 40, 22}, {64, 30});
  w::box(money, a.getColor("MoneyColor", {0.95f, 0.78f, 0.25f, 1}));
  // No pointer to this label is stored; the amount has to be reached through the MoneySpend
  // object.
  w::label("content", money, {0, 0}, {64, 30}, "", 18, ui::TextAnchor::MiddleCenter, ink);
  money->setActive(false);
  o->MoneySpend = money;
  return row;
}

// Builds the whole legacy panel once, slots included, and returns it inactive. Unlike the rows of
// the option list, the slots are fixed in number here.
GameObject* buildDialoguePanel(GameObject* parent) {
  const Authored& a = Authored::get("DialoguePanel");
  const engine::Vec2 size{a.getFloat("Width", 1000), a.getFloat("Height", 230)};
  GameObject* root =
      w::rect("DialoguePanel", parent, {a.getFloat("X", 0), a.getFloat("Y", -220)}, size);
  w::box(root, a.getColor("Background", {0.97f, 0.96f, 0.92f, 0.95f}));
  root->addComponent<UIAnimation>();
  const engine::Color ink = a.getColor("TextColor", {0.12f, 0.12f, 0.12f, 1});
  const engine::Color header = a.getColor("HeaderColor", {0.3f, 0.3f, 0.3f, 1});
  const float left = -size.x * 0.5f, top = size.y * 0.5f;

  auto* box = root->addComponent<DialogueBox>();
  box->WriteCharacterSpeed = a.getFloat("WriteCharacterSpeed", box->WriteCharacterSpeed);
  box->CharacterName =
      w::label("CharacterName", root, {left + 150, top - 26}, {240, 40}, "", 26,
               ui::TextAnchor::MiddleLeft, a.getColor("NameColor", {0.55f, 0.25f, 0.2f, 1}));
  box->Relationship = w::label("Relationship", root, {left + 390, top - 26}, {200, 40}, "", 22,
                               ui::TextAnchor::MiddleLeft, header);
  box->FavoriteDegree = w::label("FavoriteDegree", root, {left + 590, top - 26}, {200, 40}, "", 22,
                                 ui::TextAnchor::MiddleLeft, header);
  box->Content = w::label("Content", root, {0, -10}, {size.x - 60, size.y - 90}, "",
                          a.getInt("ContentFontSize", 28), ui::TextAnchor::UpperLeft, ink);
  // Since left is negative, -left is the right edge: at the default size the hint is centred at
  // 500 - 110 = 390.
  box->ClickerContinue = w::label("ClickerContinue", root, {-left - 110, -top + 22}, {180, 30},
                                  a.getText("HintText"), 20, ui::TextAnchor::MiddleRight, ink);
  box->ClickerContinue->gameObject().addComponent<ui::CanvasGroup>()->alpha = 0;
  box->ClickerContinue->gameObject().setActive(false);

  // The slots in a row above the text; hidden below the screen until the text is typed.
  GameObject* slots = w::rect("OptionBox", root, {0, 0}, {size.x, 80});
  auto* options = slots->addComponent<OptionBox>();
  // Relative to the panel's centre. With the default height of 230 the row stands at 115 + 60 =
  // 175, and its lower edge at 135 clears the panel's top by 20.
  options->ShowPos = {0, top + a.getFloat("SlotsAbove", 60)};
  options->hidePos = {0, -a.getFloat("HiddenBelow", 700)};
  options->OptionBoxMoveSpeed = a.getFloat("OptionBoxMoveSpeed", options->OptionBoxMoveSpeed);
  const int count = a.getInt("Slots", 5);
  const float slotWidth = a.getFloat("SlotWidth", 180), gap = 14;
  // Centres the row on the panel. Five slots of 180 with gaps of 14 have their centres at -388,
  // -194, 0, 194 and 388 and take 956 of the panel's 1000; a sixth would need 1150.
  const float first = -(count - 1) * (slotWidth + gap) * 0.5f;
  for (int i = 0; i < count; ++i) {
    GameObject* o = w::rect("Option" + std::to_string(i + 1), slots,
                            {first + i * (slotWidth + gap), 0}, {slotWidth, 72});
    w::box(o, a.getColor("SlotColor", {0.2f, 0.22f, 0.28f, 0.9f}));
    o->addComponent<ui::Button>();  // before the slot, which listens to it as it wakes
    auto* slot = o->addComponent<Option>();
    slot->OptionNameText = w::label("OptionName", o, {0, 10}, {slotWidth - 16, 36}, "", 24,
                                    ui::TextAnchor::MiddleCenter, engine::Color::white());
    slot->OptionConsume = w::label("OptionConsume", o, {0, -20}, {slotWidth - 16, 22}, "", 16,
                                   ui::TextAnchor::MiddleCenter, engine::Color::white());
    slot->OptionConditionText = w::label("OptionCondition", o, {0, 0}, {slotWidth - 16, 30}, "", 18,
                                         ui::TextAnchor::MiddleCenter, engine::Color::white());
    GameObject* money = w::rect("MoneySpend", o, {slotWidth * 0.5f - 26, 22}, {48, 24});
    w::box(money, a.getColor("MoneyColor", {0.95f, 0.78f, 0.25f, 1}));
    w::label("content", money, {0, 0}, {48, 24}, "", 16, ui::TextAnchor::MiddleCenter, ink);
    slot->MoneySpend = money;
    o->setActive(false);
    // The list keeps the slots in order from left to right.
    options->OptionList.push_back(slot);
  }
  box->optionbox = options;
  // Comes after hidePos and the slot list are filled in.
  options->HideImmediate();
  root->transform().localScale = {0, 0};
  root->setActive(false);  // closed until a talk opens it
  return root;
}

}  // namespace game
