// Layout groups and size fitters: where children go and how big lists grow.
#include <vector>

#include "test_ui_support.h"

using namespace engine;
using uitest::UiFixture;

namespace {

struct UiLayout : UiFixture {
  // Top edge of a child, measured down from its parent's top edge.
  static float topOffset(const GameObject& o) {
    // World y grows upwards, so a top edge is y + h.
    Rect p = o.parent()->transform().worldRect(), r = o.transform().worldRect();
    return (p.y + p.h) - (r.y + r.h);
  }
  static float leftOffset(const GameObject& o) {
    return o.transform().worldRect().x - o.parent()->transform().worldRect().x;
  }
};

TEST_F(UiLayout, VerticalGroupStacksChildrenInsideThePadding) {
  GameObject* list = box("List", canvas, {100, 100, 300, 400});
  auto* g = list->addComponent<ui::VerticalLayoutGroup>();
  // The order is left, right, top, bottom, as the offsets below show: 5 above the first child, 10
  // beside it.
  g->padding = {10, 20, 5, 7};
  g->spacing = 4;
  // With this on, spare height would be shared out among the children and the offsets would no
  // longer be plain sums.
  g->childForceExpandHeight = false;
  std::vector<GameObject*> items;
  for (float h : {30.f, 50.f, 20.f}) items.push_back(box("Item", list, {0, 0, 100, h}));
  rt.step();
  EXPECT_FLOAT_EQ(topOffset(*items[0]), 5);
  EXPECT_FLOAT_EQ(topOffset(*items[1]), 5 + 30 + 4);
  EXPECT_FLOAT_EQ(topOffset(*items[2]), 5 + 30 + 4 + 50 + 4);
  for (GameObject* i : items) {
    EXPECT_FLOAT_EQ(leftOffset(*i), 10);
    EXPECT_FLOAT_EQ(i->transform().size().x, 100);  // sizes not controlled
  }

  // Controlled and expanded widths fill the room between the paddings; an inactive child
  // leaves no gap; a child added later is placed by the next frame.
  g->childControlWidth = true;
  items[1]->setActive(false);
  GameObject* late = box("Late", list, {0, 0, 100, 10});
  rt.step();
  EXPECT_FLOAT_EQ(items[0]->transform().size().x, 300 - 10 - 20);
  EXPECT_FLOAT_EQ(topOffset(*items[2]), 5 + 30 + 4);
  EXPECT_FLOAT_EQ(topOffset(*late), 5 + 30 + 4 + 20 + 4);

  // Alignment moves the block inside the spare room.
  g->childAlignment = ui::TextAnchor::LowerCenter;
  // Controlled children fill the 270 between the paddings, which leaves no room to centre in. With
  // control off the first item keeps its last width, so it is set back to 100.
  g->childControlWidth = false;
  items[0]->transform().sizeDelta.x = 100;
  g->rebuild();
  // Three active heights and two gaps make 68. Of 400 less 12 of padding, 320 stay spare and push
  // the block down to 325; sideways 170 are spare, so the left offset is 10 + 85.
  const float used = 30 + 4 + 20 + 4 + 10;
  EXPECT_FLOAT_EQ(topOffset(*items[0]), 5 + (400 - 12 - used));
  EXPECT_FLOAT_EQ(leftOffset(*items[0]), 10 + (270 - 100) / 2.0f);
}

TEST_F(UiLayout, ListContentGrowsWithItsTextsAndItems) {
  GameObject* content = box("Content", canvas, {0, 100, 200, 10});
  // The pivot is at the top left, so new height extends downwards and the top edge can stay at
  // 600.
  content->transform().pivot = {0, 1};
  content->transform().anchoredPosition = {0, 600};  // top edge stays at y = 600
  auto* g = content->addComponent<ui::VerticalLayoutGroup>();
  g->padding = {0, 0, 10, 10};
  g->spacing = 5;
  g->childControlWidth = g->childControlHeight = true;
  g->childForceExpandHeight = false;
  auto* fit = content->addComponent<ui::ContentSizeFitter>();
  fit->verticalFit = ui::ContentSizeFitter::FitMode::PreferredSize;
  auto addLine = [&](const std::string& s) {
    auto* t = box("Line", content, {0, 0, 10, 10})->addComponent<ui::Text>();
    t->text = s;
    t->fontSize = 20;  // 24 per line with the fixed-width metrics
    return t;
  };
  addLine("短");
  // At 20 a character ten fit in a width of 200, so thirteen need two lines, 48 high.
  ui::Text* longLine = addLine("这一行有十二个字会折成两行");  // 13 x 20 = 260 > 200
  rt.step();
  EXPECT_FLOAT_EQ(longLine->transform().size().y, 48);
  EXPECT_FLOAT_EQ(content->transform().size().y, 10 + 24 + 5 + 48 + 10);
  EXPECT_FLOAT_EQ(content->transform().worldRect().y + content->transform().size().y, 600);

  addLine("再来一行");
  rt.step();
  // 126, against 97 before: one more line of 24 and a gap of 5.
  EXPECT_FLOAT_EQ(content->transform().size().y, 10 + 24 + 5 + 48 + 5 + 24 + 10);
}

TEST_F(UiLayout, GridFillsRowsOfCells) {
  GameObject* grid = box("Grid", canvas, {100, 100, 400, 400});
  auto* g = grid->addComponent<ui::GridLayoutGroup>();
  g->padding = {10, 10, 20, 0};
  g->cellSize = {100, 50};
  g->spacing = {10, 5};
  std::vector<GameObject*> cells;
  for (int i = 0; i < 7; ++i) cells.push_back(box("Cell", grid, {0, 0, 1, 1}));

  struct Case {
    const char* name;
    ui::GridLayoutGroup::Constraint constraint;
    int count;
    int columns;
  };
  // Three cells need 320 of the 380 and four would need 430, so three fit. With three fixed rows,
  // 7 cells take 7 / 3 rounded up, again three columns.
  const Case cases[] = {
      {"two fixed columns", ui::GridLayoutGroup::Constraint::FixedColumnCount, 2, 2},
      {"as many as fit 380 px", ui::GridLayoutGroup::Constraint::Flexible, 0, 3},
      {"three fixed rows", ui::GridLayoutGroup::Constraint::FixedRowCount, 3, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    g->constraint = c.constraint;
    g->constraintCount = c.count;
    rt.step();
    for (int i = 0; i < 7; ++i) {
      EXPECT_EQ(cells[i]->transform().size(), (Vec2{100, 50}));
      // 110 is a cell's width plus spacing and 55 its height plus spacing; cells run along a row
      // first.
      EXPECT_FLOAT_EQ(leftOffset(*cells[i]), 10 + (i % c.columns) * 110.0f);
      EXPECT_FLOAT_EQ(topOffset(*cells[i]), 20 + (i / c.columns) * 55.0f);
    }
  }
  // Preferred height for a fitted grid: rows of cells plus the padding.
  g->constraint = ui::GridLayoutGroup::Constraint::FixedColumnCount;
  g->constraintCount = 2;
  // Axis 1 is height: 7 cells in two columns make 4 rows, so 235. Axis 0 is width, 230.
  EXPECT_FLOAT_EQ(g->preferredSize(1), 20 + 4 * 50 + 3 * 5);
  EXPECT_FLOAT_EQ(g->preferredSize(0), 20 + 2 * 100 + 10);
}

TEST_F(UiLayout, ForcedExpansionSpreadsUncontrolledChildren) {
  GameObject* row = box("Row", canvas, {0, 0, 300, 100});
  row->addComponent<ui::HorizontalLayoutGroup>();  // force expand on, sizes not controlled
  GameObject* a = box("A", row, {0, 0, 50, 40});
  GameObject* b = box("B", row, {0, 0, 50, 40});
  rt.step();
  EXPECT_FLOAT_EQ(leftOffset(*a), 0);
  // The spare 200 is split evenly, so each child gets a slot of 150 and stands at its start with
  // its own width of 50.
  EXPECT_FLOAT_EQ(leftOffset(*b), 150);
  EXPECT_FLOAT_EQ(topOffset(*b), 0);
  EXPECT_FLOAT_EQ(b->transform().size().x, 50);
}

TEST_F(UiLayout, IgnoredChildrenKeepTheirPlace) {
  GameObject* list = box("List", canvas, {0, 0, 300, 300});
  list->addComponent<ui::VerticalLayoutGroup>()->childForceExpandHeight = false;
  GameObject* deco = box("Decoration", list, {40, 40, 20, 20});
  deco->addComponent<ui::LayoutElement>()->ignoreLayout = true;
  GameObject* item = box("Item", list, {0, 0, 100, 30});
  rt.step();
  EXPECT_EQ(deco->transform().worldRect(), (Rect{40, 40, 20, 20}));
  // The decoration comes first in the list, yet takes no room: the item is at the very top.
  EXPECT_FLOAT_EQ(topOffset(*item), 0);
}

}  // namespace
