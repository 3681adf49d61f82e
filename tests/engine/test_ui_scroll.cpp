// Scroll areas: dragging, clamping, positions, bars, clipping, and drags that are not clicks.
#include <vector>

#include "test_ui_support.h"

using namespace engine;
using uitest::UiFixture;

namespace {

// A 200 x 200 view at (100, 100) over a column of ten 50 px buttons (500 px of content).
struct UiScroll : UiFixture {
  ui::ScrollRect* scroll = nullptr;
  GameObject* content = nullptr;
  std::vector<int> clicks = std::vector<int>(10, 0);
  std::vector<ui::Button*> items;

  void SetUp() override {
    UiFixture::SetUp();
    GameObject* view = imageBox("View", canvas, {100, 100, 200, 200});
    scroll = view->addComponent<ui::ScrollRect>();
    scroll->horizontal = false;
    content = GameObject::createUi("Content", view);
    Transform& t = content->transform();
    t.anchorMin = {0, 1};
    t.anchorMax = {1, 1};
    t.pivot = {0.5f, 1};
    t.sizeDelta = {0, 0};
    auto* g = content->addComponent<ui::VerticalLayoutGroup>();
    g->childControlWidth = true;
    g->childForceExpandHeight = false;
    content->addComponent<ui::ContentSizeFitter>()->verticalFit =
        ui::ContentSizeFitter::FitMode::PreferredSize;
    scroll->content = content;
    for (int i = 0; i < 10; ++i)
      items.push_back(button("Item", content, {0, 0, 10, 50}, &clicks[i]));
    rt.step();
  }
  float contentTop() const {
    Rect r = content->transform().worldRect();
    return r.y + r.h;
  }
};

TEST_F(UiScroll, DraggingMovesTheContentWithinItsEnds) {
  ASSERT_FLOAT_EQ(content->transform().size().y, 500);
  EXPECT_FLOAT_EQ(contentTop(), 300);
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);

  drag({200, 150}, {200, 250});  // up by 100
  EXPECT_FLOAT_EQ(contentTop(), 400);
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1 - 100 / 300.0f, 1e-5);
  drag({200, 150}, {200, 700});  // far past the bottom end
  EXPECT_FLOAT_EQ(contentTop(), 600);
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0);
  drag({200, 290}, {200, -60}, 10);  // past the top end, off the screen
  EXPECT_FLOAT_EQ(contentTop(), 300);

  scroll->setVerticalNormalizedPosition(0.5f);
  EXPECT_FLOAT_EQ(contentTop(), 450);
  scroll->scroll(2);  // two wheel steps towards the top
  EXPECT_FLOAT_EQ(contentTop(), 450 - 2 * scroll->scrollSensitivity);
  EXPECT_TRUE(rt.events().scrollAt({200, 200}, 100));
  EXPECT_FLOAT_EQ(contentTop(), 300);
}

TEST_F(UiScroll, ADragIsNotAClickButAStillTapIs) {
  const Vec2 onFirst = ui::screenCenter(items[0]->gameObject());
  tap(onFirst);
  EXPECT_EQ(clicks[0], 1);
  drag(onFirst, onFirst + Vec2{0, 30});
  EXPECT_EQ(clicks[0], 1);
  EXPECT_FLOAT_EQ(contentTop(), 330);
  drag(onFirst, onFirst + Vec2{0, 5});  // under the drag threshold: still a click
  EXPECT_EQ(clicks[1] + clicks[0], 2);
}

TEST_F(UiScroll, OnlyWhatIsInsideTheViewTakesThePointer) {
  // Item 5 sits below the view until the content is scrolled up.
  const Vec2 below{200, 100 - 25 - 50};
  tap(below);
  EXPECT_EQ(clicks[5], 0);
  EXPECT_EQ(rt.events().hitTest(below), nullptr);
  scroll->setVerticalNormalizedPosition(0);  // items 6..9 in view
  rt.step();
  tap(ui::screenCenter(items[9]->gameObject()));
  EXPECT_EQ(clicks[9], 1);
}

TEST_F(UiScroll, ABarAndTheContentFollowEachOther) {
  GameObject* barObject = imageBox("Bar", canvas, {300, 100, 20, 200});
  auto* bar = barObject->addComponent<ui::Scrollbar>();
  bar->direction = ui::Scrollbar::Direction::BottomToTop;
  GameObject* area = box("Sliding Area", barObject, {0, 0, 20, 200});
  GameObject* handle = imageBox("Handle", area, {0, 0, 0, 0});
  handle->transform().stretch();
  bar->handleRect = handle;
  scroll->verticalScrollbar = bar;
  std::vector<Vec2> positions;
  scroll->onValueChanged.addListener([&](Vec2 p) { positions.push_back(p); });
  rt.step();
  EXPECT_NEAR(bar->size, 200 / 500.0f, 1e-5);
  EXPECT_FLOAT_EQ(bar->value(), 1);
  EXPECT_NEAR(handle->transform().worldRect().y, 100 + 200 * 0.6f, 1e-3);

  drag({200, 150}, {200, 300});  // content up by 150: half way
  EXPECT_NEAR(bar->value(), 0.5f, 1e-5);
  ASSERT_FALSE(positions.empty());
  EXPECT_NEAR(positions.back().y, 0.5f, 1e-5);

  // Pressing the bar below its handle jumps the handle there and the content follows.
  tap({310, 100 + 40});
  EXPECT_NEAR(bar->value(), 0, 1e-5);
  EXPECT_FLOAT_EQ(contentTop(), 600);
}

}  // namespace
