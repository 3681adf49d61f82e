/*
 * Offers the replies of a conversation and settles what they cost. SetOption builds one numbered
 * button per reply but keeps them hidden behind a prompt; tapping the prompt swaps it for the
 * buttons, and tapping a button reports its index to the chatting director. Clear returns the area
 * to its empty state and also runs before new replies are built. The cost check is separate from
 * the buttons: it is static, works on the cost text alone and draws on the timer's action points
 * and the player's money.
 */
#include "phone/WeChatInputArea.h"

#include <optional>

#include "core/calendar/Timer.h"
#include "core/interface/SceneWidgets.h"
#include "core/player/Player.h"
#include "core/scenes/Authored.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Numbers.h"
#include "engine/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "phone/ChattingDirector.h"
#include "phone/ListRows.h"

namespace game {

namespace {

// Shared by the button positions, the height sum and the place of the panel, which have to agree.
constexpr float kOptionHeight = 56;
constexpr float kSpacing = 8;

// A default item is Unknown with amount 0. CheckConsume acts on the other two kinds only, so such
// an item blocks nothing and charges nothing.
struct CostItem {
  enum Kind { ActionPoints, Money, Unknown } kind = Unknown;
  int amount = 0;
};

// Reads "行动力：2；现金：50" as two items, ActionPoints 2 and Money 50, in text order. An item without a
// value, with a number outside 0 to 1000000 or with another key is logged and becomes an Unknown
// one.
std::vector<CostItem> ReadCost(const std::string& consume) {
  std::vector<CostItem> out;
  for (const std::string& item : DialogueScript::Sentences(consume)) {
    const std::vector<std::string> parts = engine::split(item, DialogueScript::kKeySeparator);
    const std::string key = engine::trim(parts[0]);
    std::optional<int> n;
    if (parts.size() >= 2) n = engine::parseIntIn(engine::trim(parts[1]), 0, 1000000);
    if (!n || (key != "行动力" && key != "现金")) {
      engine::Log::error("SomethingWrong: the reply cost \"" + item + "\" is not paid");
      out.push_back({});
      continue;
    }
    out.push_back({key == "行动力" ? CostItem::ActionPoints : CostItem::Money, *n});
  }
  return out;
}

}  // namespace

// Works in two passes so that a refusal leaves everything unspent: with "行动力：2；现金：50" and too
// little money, the first pass returns false before the action points are touched. A text that
// yields no items is accepted.
bool WeChatInputArea::CheckConsume(const std::string& consume) {
  const std::vector<CostItem> items = ReadCost(consume);
  for (const CostItem& c : items) {
    if (c.kind == CostItem::ActionPoints &&
        !(Timer::Instance && Timer::Instance->IsActionPointEnough(c.amount)))
      return false;
    if (c.kind == CostItem::Money &&
        !(Player::Instance && Player::Instance->IsMoneyEnough(c.amount)))
      return false;
  }
  for (const CostItem& c : items) {
    // The instances are used without a test here because the first pass has already returned false
    // if one that is needed was missing.
    if (c.kind == CostItem::ActionPoints) Timer::Instance->ActionPointComsume(c.amount);
    if (c.kind == CostItem::Money) Player::Instance->SpendMoney(c.amount);
  }
  return true;
}

void WeChatInputArea::SetOption(const std::vector<ScriptOption>& options) {
  // The earlier buttons have to be gone before new ones are added, since AdjustHeight counts the
  // panel's children.
  Clear();
  if (!OptionsPanel) return;
  namespace w = widgets;
  const Authored& look = Authored::get("WeChatApp");
  const float width = OptionsPanel->transform().sizeDelta.x;
  engine::Handle<WeChatInputArea> self(this);
  for (size_t i = 0; i < options.size(); ++i) {
    // Positions count up from the bottom, so the first reply ends on top: three replies lie at
    // 128, 64 and 0.
    const float y = static_cast<float>(options.size() - 1 - i) * (kOptionHeight + kSpacing);
    engine::ui::Button* b = w::button(
        "ResponeOption", OptionsPanel.get(), {0, y}, {width - 20, kOptionHeight},
        options[i].Label(), look.getColor("OptionColor", {0.95f, 0.95f, 0.97f, 1}), {}, 22);
    if (auto* t = b->gameObject().findDeep("Text")->getComponent<engine::ui::Text>())
      t->color = look.getColor("InkColor", {0.1f, 0.1f, 0.12f, 1});
    w::label("No", &b->gameObject(), {-(width - 20) * 0.5f + 20, 0}, {30, kOptionHeight},
             std::to_string(i + 1), 22, engine::ui::TextAnchor::MiddleCenter,
             look.getColor("HintColor", {0.45f, 0.45f, 0.5f, 1}));
    engine::Handle<engine::ui::Button> btn(b);
    const int index = static_cast<int>(i);
    // Added after the button exists because the click needs a handle to it. The index counts from
    // 0 while the number shown counts from 1.
    b->onClick.addListener([self, btn, index] {
      // Turned off before the director hears of the choice, so a second tap on the button cannot
      // report it again.
      if (btn) btn->interactable = false;
      if (self && self->chattingDirector) self->chattingDirector->ReplyChosen(index);
    });
  }
  AdjustHeight();
  // The replies are ready but stay hidden until OpenOptions swaps them with the prompt.
  OptionsPanel->setActive(false);
  if (WaittingForInput) {
    WaittingForInput->gameObject().setActive(true);
    WaittingForInput->interactable = true;
    if (auto* t = WaittingForInput->gameObject().findDeep("Text")->getComponent<engine::ui::Text>())
      t->text = kWaiting;
  }
}

void WeChatInputArea::OpenOptions() {
  if (WaittingForInput) {
    WaittingForInput->interactable = false;
    WaittingForInput->gameObject().setActive(false);
  }
  if (OptionsPanel) OptionsPanel->setActive(true);
}

void WeChatInputArea::Clear() {
  RemoveRowsNow(OptionsPanel.get());
  if (WaittingForInput) {
    WaittingForInput->interactable = false;
    WaittingForInput->gameObject().setActive(false);
  }
  DeltaHeight = 0;
}

// Gives the buttons in child order as plain pointers, which hold only until Clear next removes
// them.
std::vector<engine::ui::Button*> WeChatInputArea::OptionButtons() const {
  std::vector<engine::ui::Button*> out;
  if (!OptionsPanel) return out;
  for (size_t i = 0; i < OptionsPanel->childCount(); ++i)
    if (auto* b = OptionsPanel->child(i)->getComponent<engine::ui::Button>()) out.push_back(b);
  return out;
}

void WeChatInputArea::AdjustHeight() {
  const size_t n = OptionsPanel ? OptionsPanel->childCount() : 0;
  // The buttons, the gaps between them and one spacing above and below: three replies need 3 * 56
  // + 2 * 8 + 2 * 8 = 200, so an area 70 high gets a DeltaHeight of 130. Zero is handled apart
  // because n - 1 would wrap around in the unsigned type.
  const float h = n == 0 ? 0 : n * kOptionHeight + (n - 1) * kSpacing + 2 * kSpacing;
  DeltaHeight = h - originHeight;
}

WeChatInputArea* buildWeChatInputArea(engine::GameObject* parent, engine::Vec2 pos,
                                      engine::Vec2 size) {
  namespace w = widgets;
  const Authored& look = Authored::get("WeChatApp");
  engine::GameObject* root = w::rect("WeChatInputArea", parent, pos, size);
  w::box(root, look.getColor("InputColor", {0.9f, 0.9f, 0.92f, 1}));
  auto* area = root->addComponent<WeChatInputArea>();
  area->originHeight = size.y;
  engine::Handle<WeChatInputArea> h(area);
  engine::ui::Button* waiting = w::button(
      "WaittingForInput", root, {0, 0}, {size.x - 20, size.y - 10}, "",
      look.getColor("PromptColor", {1, 1, 1, 1}),
      [h] {
        if (h) h->OpenOptions();
      },
      24);
  if (auto* t = waiting->gameObject().findDeep("Text")->getComponent<engine::ui::Text>())
    t->color = look.getColor("HintColor", {0.45f, 0.45f, 0.5f, 1});
  area->WaittingForInput = waiting;
  // The replies rise above the area, over the lower part of the chat.
  engine::GameObject* options =
      w::rect("Options", root, {0, size.y * 0.5f + kOptionHeight * 0.5f + kSpacing}, {size.x, 10});
  area->OptionsPanel = options;
  // Called once the prompt and the panel are assigned, so the area starts with its prompt hidden
  // and not clickable.
  area->Clear();
  return area;
}

}  // namespace game
