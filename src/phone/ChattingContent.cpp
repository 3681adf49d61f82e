/*
 * Builds the chat window's rows from plain widgets and appends them to one scrolling column. Each
 * kind of row asks Row for an empty strip of the right height, then hangs its boxes and labels on
 * it, with colours read from the WeChatApp look. Rows are display only: paying money or recording
 * the conversation is left to the caller. buildChattingContent has to set Content and CompressTips
 * first; without a column no row is made and the caller gets null.
 */
#include "phone/ChattingContent.h"

#include <algorithm>

#include "core/interface/MyCourseTaskBar.h"
#include "core/interface/Portraits.h"
#include "core/interface/SceneWidgets.h"
#include "core/interface/UIAnimation.h"
#include "core/scenes/Authored.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "phone/ListRows.h"

namespace game {

namespace {

constexpr float kPortrait = 56;
constexpr float kMargin = 8;  // the rows' Top and Bottom

const Authored& Look() { return Authored::get("WeChatApp"); }

// A view 500 wide gives rows of 488, one 150 wide gives the floor of 200, and no column at all
// gives 400.
float RowWidth(const MyCourseTaskBar* list) {
  // The column stretches over its view, so the view says how wide a row is.
  return list ? std::max(200.0f, list->gameObject().transform().sizeDelta.x - 12) : 400.0f;
}

}  // namespace

// The row is made without a parent and AddItem puts it into the column. The column is tested
// first, so no stray object is created when there is none.
engine::GameObject* ChattingContent::Row(const std::string& name, float height) {
  if (!Content) return nullptr;
  engine::GameObject* row = widgets::rect(name, nullptr, {0, 0}, {RowWidth(Content.get()), height});
  Content->AddItem(row);
  // The newest row in view.
  if (auto* scroll = Content->gameObject().getComponent<engine::ui::ScrollRect>())
    scroll->setVerticalNormalizedPosition(0);
  return row;
}

engine::GameObject* ChattingContent::AddBubble(const std::string& text, const std::string& sender) {
  namespace w = widgets;
  // The sender decides the side: the protagonist's portrait stands at the right edge, anyone
  // else's at the left, and the bubble's offset is mirrored with it.
  const bool mine = sender == kMe;
  const float width = RowWidth(Content.get());
  // In a row of 488 this leaves 372 for the text and 392 for the bubble. The bubble then ends 20
  // short of the portrait and 20 short of the row's opposite edge.
  const float textWidth = width - kPortrait - 60;
  // Measure the wrapped text first: the bubble takes its height.
  engine::GameObject* probe = w::rect("Measure", nullptr, {0, 0}, {textWidth, 10});
  auto* t = probe->addComponent<engine::ui::Text>();
  t->text = text;
  t->fontSize = 24;
  // A text 28 high gives a bubble of 40. The row is still sized by the portrait then, 56 + 16 =
  // 72, and grows only once the bubble is higher than 56.
  const float h = std::max(30.0f, t->preferredHeight() + 12);
  // The probe serves only as a ruler; the visible label is made anew below with the same width and
  // font size, which must stay equal for the height to fit.
  probe->destroy();

  engine::GameObject* row = Row(mine ? "MyBubble" : "Bubble", std::max(h, kPortrait) + 2 * kMargin);
  if (!row) return nullptr;
  const float side = mine ? 1.0f : -1.0f;
  engine::GameObject* portrait =
      w::rect("Portrait", row, {side * (width - kPortrait) * 0.5f, 0}, {kPortrait, kPortrait});
  w::box(portrait, engine::Color::white())->sprite = portraitSprite(world, sender);
  engine::GameObject* bg =
      w::rect("contentBackgroud", row, {-side * (kPortrait + 20) * 0.5f + side * 10, 0},
              {textWidth + 20, h});
  w::box(bg, mine ? Look().getColor("MyBubbleColor", {0.62f, 0.9f, 0.45f, 1})
                  : Look().getColor("BubbleColor", {1, 1, 1, 1}));
  w::label("content", bg, {0, 0}, {textWidth, h}, text, 24, engine::ui::TextAnchor::MiddleLeft,
           Look().getColor("InkColor", {0.1f, 0.1f, 0.12f, 1}));
  return row;
}

engine::GameObject* ChattingContent::AddTransfer(int amount, const std::string& sender) {
  namespace w = widgets;
  const float width = RowWidth(Content.get());
  // The card sits on the contact's side whatever the sender, who only selects the portrait. The
  // height is the card's 90 plus both margins.
  engine::GameObject* row = Row("TransferMoneyMessage", 90 + 2 * kMargin);
  if (!row) return nullptr;
  engine::GameObject* portrait =
      w::rect("Portrait", row, {-(width - kPortrait) * 0.5f, 0}, {kPortrait, kPortrait});
  w::box(portrait, engine::Color::white())->sprite = portraitSprite(world, sender);
  engine::GameObject* bg = w::rect("transferMoneyBackgroud", row, {-40, 0}, {260, 90});
  w::box(bg, Look().getColor("TransferColor", {0.98f, 0.62f, 0.25f, 1}));
  w::label("money", bg, {0, 0}, {240, 80}, "已收钱" + std::to_string(amount), 26,
           engine::ui::TextAnchor::MiddleCenter);
  return row;
}

engine::GameObject* ChattingContent::AddDataCard(int download, int income) {
  namespace w = widgets;
  const float width = RowWidth(Content.get());
  engine::GameObject* row = Row("ShowData", 110 + 2 * kMargin);
  if (!row) return nullptr;
  engine::GameObject* portrait =
      w::rect("Portrait", row, {-(width - kPortrait) * 0.5f, 0}, {kPortrait, kPortrait});
  // The world is fixed here instead of taken from `world`, so the assistant has the same picture
  // in whichever world the chat is played.
  w::box(portrait, engine::Color::white())->sprite =
      portraitSprite(MainCharacterName::Xiaohu, "数据助手");
  engine::GameObject* bg = w::rect("Card", row, {-20, 0}, {300, 110});
  w::box(bg, Look().getColor("CardColor", {0.85f, 0.92f, 1, 1}));
  const engine::Color ink = Look().getColor("InkColor", {0.1f, 0.1f, 0.12f, 1});
  w::label("TotalDownload", bg, {0, 22}, {280, 40}, "下载：" + std::to_string(download), 24,
           engine::ui::TextAnchor::MiddleLeft, ink);
  w::label("TotalIncome", bg, {0, -22}, {280, 40}, "收入：" + std::to_string(income), 24,
           engine::ui::TextAnchor::MiddleLeft, ink);
  return row;
}

engine::GameObject* ChattingContent::AddTimeSkip() {
  engine::GameObject* row = Row("TimeSkip", 40);
  if (row)
    widgets::label("Text", row, {0, 0}, {300, 36}, kTimeSkip, 20,
                   engine::ui::TextAnchor::MiddleCenter,
                   Look().getColor("HintColor", {0.45f, 0.45f, 0.5f, 1}));
  return row;
}

engine::GameObject* ChattingContent::AddReward(const std::string& text) {
  namespace w = widgets;
  engine::GameObject* row = Row("RewardContent", 40);
  if (!row) return nullptr;
  engine::GameObject* probe = w::rect("Measure", nullptr, {0, 0}, {1000, 30});
  auto* t = probe->addComponent<engine::ui::Text>();
  t->text = text;
  t->fontSize = 20;
  // Without wrapping, the preferred width is that of the whole text on one line, and the grey box
  // can hug it: a text 200 wide gets a box of 224 and a label of 210.
  t->wrap = false;
  const float textWidth = t->preferredWidth();
  probe->destroy();
  engine::GameObject* bg = w::rect("Bg", row, {0, 0}, {textWidth + 24, 34});
  w::box(bg, Look().getColor("RewardColor", {0.8f, 0.8f, 0.82f, 1}));
  w::label("Ccontent", bg, {0, 0}, {textWidth + 10, 30}, text, 20,
           engine::ui::TextAnchor::MiddleCenter,
           Look().getColor("InkColor", {0.1f, 0.1f, 0.12f, 1}));
  return row;
}

// Only the text changes here; the director runs the panel's ScaleIn afterwards. The label is found
// by its name "Text", which buildChattingContent gives it.
void ChattingContent::ShowCompressTips(const std::string& text) {
  if (!CompressTips) return;
  if (auto* t = CompressTips->gameObject().findDeep("Text"))
    if (auto* label = t->getComponent<engine::ui::Text>()) label->text = text;
}

void ChattingContent::Clear() {
  if (!Content) return;
  // The rows go first and `items` is emptied next, so ClearItem does not start with entries for
  // rows already removed.
  RemoveRowsNow(Content->contentRectTra.get());
  Content->items.clear();
  Content->ClearItem();
}

size_t ChattingContent::RowCount() const {
  // Counts the column's real children, not the `items` list.
  const engine::GameObject* c = Content ? Content->contentRectTra.get() : nullptr;
  return c ? c->childCount() : 0;
}

std::vector<std::string> ChattingContent::RowTexts() const {
  std::vector<std::string> out;
  const engine::GameObject* c = Content ? Content->contentRectTra.get() : nullptr;
  if (!c) return out;
  for (size_t i = 0; i < c->childCount(); ++i) {
    std::string text;
    // Texts of one row are joined without a separator, inactive ones included. A time-skip row
    // reads "TimeSkip:一段时间后".
    for (const engine::ui::Text* t : c->child(i)->getComponentsInChildren<engine::ui::Text>(true))
      text += t->text;
    out.push_back(c->child(i)->name() + ":" + text);
  }
  return out;
}

ChattingContent* buildChattingContent(engine::GameObject* parent, engine::Vec2 pos,
                                      engine::Vec2 size) {
  namespace w = widgets;
  MyCourseTaskBar* list = buildTaskBarList("Scroll", parent, pos, size, 80, 6);
  // Rows keep the width Row gave them instead of being resized by the layout group.
  list->group->childControlWidth = false;
  list->group->padding = {6, 6, 10, 10};
  auto* content = list->gameObject().addComponent<ChattingContent>();
  content->Content = list;
  content->DialogueInterval = Look().getFloat("DialogueInterval", 0.8f);

  // The panel hangs on the parent, beside the column, so Clear leaves it in place and RowCount
  // does not count it.
  engine::GameObject* tips = w::rect("CompressTips", parent, {0, 0}, {size.x - 40, 160});
  w::box(tips, Look().getColor("TipsColor", {1, 0.85f, 0.9f, 1}));
  w::label("Text", tips, {0, 0}, {size.x - 60, 140}, "", 24, engine::ui::TextAnchor::MiddleCenter,
           Look().getColor("InkColor", {0.1f, 0.1f, 0.12f, 1}));
  auto* anim = tips->addComponent<UIAnimation>();
  anim->SetZero();
  tips->setActive(false);
  content->CompressTips = anim;
  return content;
}

}  // namespace game
