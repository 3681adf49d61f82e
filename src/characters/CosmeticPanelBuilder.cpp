/*
 * Builds the make-up panel, its row entries and the button that opens it out of plain widgets, and
 * ties them to their components through handles. Sizes and colours come from the authored values,
 * with fallback numbers given here. Opening and closing go through the hub, while choosing an item
 * and starting go straight to the slot or the panel. The panel is handed back inactive and waits
 * to be opened.
 */
#include "characters/CosmeticPanelBuilder.h"

#include <string>

#include "characters/Cosmetic.h"
#include "characters/CosmeticPanel.h"
#include "characters/CosmeticReminder.h"
#include "characters/MyCosmetic.h"
#include "characters/SelectCosmeticDisplay.h"
#include "characters/SingleCosmetic.h"
#include "core/hub/InteractiveManager.h"
#include "core/interface/SceneWidgets.h"
#include "core/interface/UIAnimation.h"
#include "core/scenes/Authored.h"
#include "engine/GameObject.h"
#include "engine/ui/HorizontalLayoutGroup.h"

namespace game {

namespace {

namespace w = widgets;
using engine::Color;
using engine::GameObject;
using engine::Vec2;
using engine::ui::TextAnchor;

// The hub is looked up at each tap rather than kept from building time; a tap without a hub does
// nothing.
void OpenPanel() {
  if (InteractiveManager* hub = InteractiveManager::Instance.get()) hub->OpenCosmeticPanel();
}

void ClosePanel() {
  if (InteractiveManager* hub = InteractiveManager::Instance.get()) hub->CloseCosmeticPanel();
}

// The slot of one type at `x`: the type's name, the detail part and the "don't have" part.
MyCosmetic* buildSlot(GameObject* window, CosmeticType type, float x, CosmeticPanel* panel) {
  const Authored& a = Authored::get("CosmeticPanel");
  const Color ink = a.getColor("TextColor", {0.25f, 0.18f, 0.2f, 1});
  const Vec2 size{a.getFloat("SlotWidth", 230), a.getFloat("SlotHeight", 300)};
  const std::string typeName = cosmeticTypeName(type);
  GameObject* root =
      w::rect(std::string("Slot") + typeName, window, {x, a.getFloat("SlotY", 95)}, size);
  w::box(root, a.getColor("SlotColor", {1, 0.94f, 0.95f, 1}));
  // Placed from the top edge: with the default height of 300 its centre is at 150 - 22 = 128, so
  // the 40 high label spans 108 to 148.
  w::label("TypeName", root, {0, size.y * 0.5f - 22}, {size.x - 20, 40}, typeName, 28,
           TextAnchor::MiddleCenter, ink);

  auto* slot = root->addComponent<MyCosmetic>();
  slot->cosmeticPanel = panel;
  // Both looks are stored on the slot, so that it can switch its one button between them; the
  // button itself starts with the Choose colour and text.
  slot->Choose = {a.getString("ChooseSprite", ""),
                  a.getColor("ChooseColor", {0.85f, 0.45f, 0.55f, 1})};
  slot->Cancel = {a.getString("CancelSprite", ""),
                  a.getColor("CancelColor", {0.55f, 0.55f, 0.6f, 1})};

  // This part and DontHave below cover the same area of the slot, one for an owned item and one
  // for none.
  GameObject* detail = w::fullScreen("Cosmeticdetail", root);
  const float picture = a.getFloat("PictureSize", 96);
  GameObject* img = w::rect("CosmeticImg", detail, {0, 60}, {picture, picture});
  slot->CosmeticImg = w::box(img, Color::white());
  slot->CosmeticImg->preserveAspect = true;
  // The picture takes no pointer input, so it cannot keep a click from what lies behind it.
  slot->CosmeticImg->raycastTarget = false;
  // The offsets below are fixed and fit the default slot height of 300: the picture spans 12 to
  // 108, the name -24 to 8, and the last row ends at -104, where the button begins. The button
  // ends at -148, just above the slot's edge at -150, so a lower SlotHeight needs new offsets.
  const float row = size.x - 20;
  slot->CosmeticName =
      w::label("CosmeticName", detail, {0, -8}, {row, 32}, "", 24, TextAnchor::MiddleCenter, ink);
  slot->CosmeticLevel =
      w::label("CosmeticLevel", detail, {0, -38}, {row, 28}, "", 20, TextAnchor::MiddleCenter, ink);
  slot->CosmeticEffect = w::label("CosmeticEffect", detail, {0, -64}, {row, 28}, "", 20,
                                  TextAnchor::MiddleCenter, ink);
  slot->ActionConsum =
      w::label("ActionConsum", detail, {0, -90}, {row, 28}, "", 20, TextAnchor::MiddleCenter, ink);
  // The click action holds a handle instead of the raw pointer, so a click after the slot has gone
  // does nothing.
  engine::Handle<MyCosmetic> self(slot);
  slot->btn = w::button(
      std::string("Select") + typeName, detail, {0, -126}, {150, 44}, MyCosmetic::kChooseText,
      slot->Choose.color,
      [self] {
        if (self) self->SelectThisCosmetic();
      },
      24);
  slot->Cosmeticdetail = detail;

  GameObject* none = w::fullScreen("DontHave", root);
  w::label("DontHaveText", none, {0, 0}, {row, 120}, a.getText("DontHaveText"), 22,
           TextAnchor::MiddleCenter, a.getColor("DontHaveColor", {0.55f, 0.5f, 0.5f, 1}));
  slot->DontHave = none;
  // Comes after the parts and texts have been assigned, since the slot reaches them through those
  // handles; a new slot starts out as one without an item.
  slot->ShowNone();
  return slot;
}

// The selection marker: a frame over the picked entry that lets the pointer through.
GameObject* buildSelectMarker(GameObject* parent) {
  const Authored& a = Authored::get("CosmeticPanel");
  const float entry = a.getFloat("EntrySize", 60);
  // With the default entry of 60 the marker is 68 wide and high, so it stands out 4 beyond each
  // edge once centred.
  GameObject* o = w::rect("SelectImg", parent, {0, 0}, {entry + 8, entry + 8});
  w::box(o, a.getColor("MarkerColor", {1, 0.8f, 0.2f, 0.45f}))->raycastTarget = false;
  return o;
}

}  // namespace

// The picture and the button sit on one object, so the whole square can be pressed. No click
// action is given here; the entry has the button in Btn.
GameObject* buildSingleCosmetic(GameObject* parent) {
  const Authored& a = Authored::get("CosmeticPanel");
  const float size = a.getFloat("EntrySize", 60);
  GameObject* o = w::rect("SingleCosmetic", parent, {0, 0}, {size, size});
  auto* img = w::box(o, Color::white());
  img->preserveAspect = true;
  auto* entry = o->addComponent<SingleCosmetic>();
  entry->Img = img;
  entry->Btn = o->addComponent<engine::ui::Button>();
  return o;
}

GameObject* buildCosmeticPanel(GameObject* parent) {
  const Authored& a = Authored::get("CosmeticPanel");
  const Color ink = a.getColor("TextColor", {0.25f, 0.18f, 0.2f, 1});
  GameObject* root = w::fullScreen("CosmeticPanel", parent);
  w::box(root, a.getColor("Backdrop", {0, 0, 0, 0.45f}));
  auto* panel = root->addComponent<CosmeticPanel>();
  root->addComponent<UIAnimation>();

  const Vec2 size{a.getFloat("Width", 1040), a.getFloat("Height", 640)};
  GameObject* window = w::rect("CosmeticWindow", root, {0, 0}, size);
  w::box(window, a.getColor("Background", {0.98f, 0.9f, 0.92f, 1}));
  w::label("Title", window, {0, size.y * 0.5f - 36}, {size.x - 40, 50}, a.getText("TitleText"), 34,
           TextAnchor::MiddleCenter, ink);

  // The slots, left to right in the order the panel names them.
  const float spacing = a.getFloat("SlotSpacing", 250);
  // Each type is paired with the panel's own handle for it, so one loop can build a slot and store
  // it. A wrong pair would show items in another type's slot, since SlotOf goes by these handles.
  // The order is that of the screen, not the enum's: 眼霜 stands before 面膜.
  const struct {
    CosmeticType type;
    engine::Handle<MyCosmetic> CosmeticPanel::*slot;
  } slots[] = {{CosmeticType::口红, &CosmeticPanel::口红},
               {CosmeticType::眼霜, &CosmeticPanel::眼霜},
               {CosmeticType::面膜, &CosmeticPanel::面膜},
               {CosmeticType::香水, &CosmeticPanel::香水}};
  // Centres the four slots: the default spacing of 250 gives -375, -125, 125 and 375. Slots 230
  // wide then leave 20 between neighbours, and the outer edges at -490 and 490 stay inside the
  // window of 1040.
  float x = -1.5f * spacing;
  for (const auto& s : slots) {
    panel->*s.slot = buildSlot(window, s.type, x, panel);
    x += spacing;
  }

  // Today's row with its caption, and its totals to the right.
  const float rowY = a.getFloat("ChosenY", -110);
  w::label("ChosenCaption", window, {-420, rowY}, {150, 40}, a.getText("ChosenText"), 24,
           TextAnchor::MiddleCenter, ink);
  GameObject* rowObject =
      w::rect("已选择", window, {-90, rowY}, {a.getFloat("ChosenWidth", 480), 80});
  w::box(rowObject, a.getColor("ChosenColor", {1, 1, 1, 0.7f}));
  // Entries get a parent of their own below the row's background, so the layout group arranges
  // nothing but entries.
  GameObject* content = w::fullScreen("Content", rowObject);
  auto* group = content->addComponent<engine::ui::HorizontalLayoutGroup>();
  // The default row is 480 by 80, which leaves 460 by 60 inside the padding. Entries of 60 just
  // fit in height, and six of them need 6 * 60 + 5 * 10 = 410 in width.
  group->spacing = 10;
  group->padding = {10, 10, 10, 10};
  // Without forced expansion the entries keep together at the left instead of being spread over
  // the row.
  group->childForceExpandWidth = false;
  group->childForceExpandHeight = false;
  group->childAlignment = TextAnchor::MiddleLeft;
  auto* chosen = rowObject->addComponent<Cosmetic>();
  chosen->Content = content;
  chosen->group = group;
  chosen->SingleCosmeticTemplate = [](GameObject* p) { return buildSingleCosmetic(p); };
  panel->已选择 = chosen;

  auto* totals = window->addComponent<SelectCosmeticDisplay>();
  totals->cosmetic = chosen;
  const float captionX = a.getFloat("TotalsX", 300);
  // Each line names its caption's key, its label, its offset from the row's middle and the handle
  // to fill. With the default row at -110 the lines stand at -80, -110 and -140.
  const struct {
    const char* key;
    const char* name;
    float dy;
    engine::Handle<engine::ui::Text> SelectCosmeticDisplay::*text;
  } lines[] = {
      {"CharmText", "CharmGain", 30, &SelectCosmeticDisplay::CharmGain},
      {"HappinessText", "HappinessGain", 0, &SelectCosmeticDisplay::HappinessGain},
      {"ActionPointText", "ActionPointConsum", -30, &SelectCosmeticDisplay::ActionPointConsum}};
  for (const auto& line : lines) {
    w::label(std::string(line.name) + "Caption", window, {captionX, rowY + line.dy}, {120, 30},
             a.getText(line.key), 22, TextAnchor::MiddleRight, ink);
    // The caption spans 240 to 360 by default and is aligned right; the value spans 360 to 460 and
    // is aligned left, so the two meet at 360.
    totals->*line.text = w::label(line.name, window, {captionX + 110, rowY + line.dy}, {100, 30},
                                  "0", 22, TextAnchor::MiddleLeft, ink);
  }
  panel->selectCosmeticDisplay = totals;

  panel->MyWord =
      w::label("MyWord", window, {0, a.getFloat("WordsY", -195)}, {size.x - 80, 56}, "", 24,
               TextAnchor::MiddleCenter, a.getColor("WordsColor", {0.55f, 0.25f, 0.4f, 1}));
  // Only stored here; the panel calls it at the first pick of an entry.
  panel->SelectImgTemplate = [](GameObject* p) { return buildSelectMarker(p); };

  engine::Handle<CosmeticPanel> self(panel);
  const float buttonsY = a.getFloat("ButtonsY", -270);
  w::button("BegginToCosmeta", window, {-130, buttonsY}, {220, 64}, a.getText("StartText"),
            a.getColor("StartColor", {0.85f, 0.4f, 0.55f, 1}), [self] {
              if (self) self->BegginToCosmeta();
            });
  w::button("CosmeticClose", window, {130, buttonsY}, {220, 64}, a.getText("CloseText"),
            a.getColor("CloseColor", {0.55f, 0.55f, 0.6f, 1}), &ClosePanel);
  // Hidden once everything is wired. Showing it runs the panel's onEnable, which fills slots, row
  // and totals afresh, so nothing filled in while building has to last.
  root->setActive(false);
  return root;
}

GameObject* buildCosmeticButton(GameObject* parent) {
  const Authored& a = Authored::get("CosmeticPanel");
  engine::ui::Button* button = w::button(
      "CosmeticButton", parent, {a.getFloat("ButtonX", 560), a.getFloat("ButtonY", -10)}, {110, 56},
      a.getText("ButtonText"), a.getColor("ButtonColor", {0.85f, 0.45f, 0.6f, 1}), &OpenPanel);
  GameObject* o = &button->gameObject();
  // A child of the button, so it moves and hides with it. It spans -200 to -60 from the button's
  // middle, 5 clear of the left edge at -55.
  engine::ui::Text* reminder =
      w::label("CosmeticReminder", o, {-130, 0}, {140, 40}, "", 22, TextAnchor::MiddleRight);
  // Has to be on the label's own object, because its awake looks for the Text there.
  reminder->gameObject().addComponent<CosmeticReminder>();
  return o;
}

}  // namespace game
