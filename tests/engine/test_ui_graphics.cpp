// What the renderer reads: opacity through groups, canvas order, image rectangles, screen
// positions of interface and world objects.
#include <string>
#include <vector>

#include "engine/Camera.h"
#include "test_ui_support.h"

using namespace engine;
using uitest::UiFixture;

namespace {

struct UiGraphics : UiFixture {};

TEST_F(UiGraphics, OpacityMultipliesThroughNestedGroups) {
  GameObject* outer = box("Outer", canvas, {0, 0, 400, 400});
  auto* g1 = outer->addComponent<ui::CanvasGroup>();
  GameObject* middle = box("Middle", outer, {0, 0, 400, 400});  // no group of its own
  GameObject* inner = box("Inner", middle, {0, 0, 400, 400});
  auto* g2 = inner->addComponent<ui::CanvasGroup>();
  auto* img = imageBox("Picture", inner, {0, 0, 100, 100})->getComponent<ui::Image>();
  auto* beside = imageBox("Beside", canvas, {500, 0, 100, 100})->getComponent<ui::Image>();
  g1->alpha = 0.5f;
  g2->alpha = 0.4f;
  img->color = {1, 1, 1, 0.8f};
  EXPECT_FLOAT_EQ(img->effectiveAlpha(), 0.5f * 0.4f * 0.8f);
  EXPECT_FLOAT_EQ(img->drawColor().a, 0.5f * 0.4f * 0.8f);
  EXPECT_FLOAT_EQ(beside->effectiveAlpha(), 1);
  g1->setEnabled(false);
  EXPECT_FLOAT_EQ(img->effectiveAlpha(), 0.4f * 0.8f);
  // A group on the graphic's own object counts too.
  img->gameObject().addComponent<ui::CanvasGroup>()->alpha = 0.5f;
  EXPECT_FLOAT_EQ(img->effectiveAlpha(), 0.4f * 0.8f * 0.5f);
}

TEST_F(UiGraphics, CanvasesDrawBySortingOrderThenTreeOrder) {
  GameObject* a = makeCanvas("A", 0);
  GameObject* b = makeCanvas("B", -1);
  GameObject* nested = box("Nested", a, {0, 0, 10, 10});
  nested->addComponent<ui::Canvas>();  // part of A's tree, not a canvas of its own
  auto order = ui::Canvas::inDrawOrder();
  ASSERT_EQ(order.size(), 3u);
  EXPECT_EQ(&order[0]->gameObject(), b);
  EXPECT_EQ(&order[1]->gameObject(), canvas);
  EXPECT_EQ(&order[2]->gameObject(), a);
  // Objects draw canvas by canvas, parents before children, inactive subtrees skipped.
  GameObject* under = box("Under", b, {0, 0, 10, 10});
  box("Leaf", under, {0, 0, 10, 10});
  box("Off", b, {0, 0, 10, 10})->setActive(false);
  std::vector<std::string> names;
  ui::Canvas::forEachInDrawOrder([&](GameObject& o) { names.push_back(o.name()); });
  EXPECT_EQ(names, (std::vector<std::string>{"B", "Under", "Leaf", "Canvas", "A", "Nested"}));

  a->setActive(false);
  EXPECT_EQ(ui::Canvas::inDrawOrder().size(), 2u);
  EXPECT_EQ(canvas->transform().worldRect(), (Rect{0, 0, 1280, 720}));
}

TEST_F(UiGraphics, ImageFillsAndKeepsAspect) {
  auto* img = imageBox("Bar", canvas, {0, 0, 200, 100})->getComponent<ui::Image>();
  img->fillAmount = 0.25f;
  EXPECT_EQ(img->drawRect(), (Rect{0, 0, 50, 100}));
  img->fillAmount = 1;
  img->preserveAspect = true;
  EXPECT_EQ(img->drawRect({50, 50}), (Rect{50, 0, 100, 100}));
  EXPECT_EQ(img->drawRect(), (Rect{0, 0, 200, 100}));  // size unknown: the whole rectangle
}

TEST_F(UiGraphics, ScreenCentreOfInterfaceAndWorldObjects) {
  GameObject* panel = box("Panel", canvas, {100, 200, 300, 100});
  GameObject* child = GameObject::createUi("Child", panel);  // anchored at the panel's centre
  child->transform().sizeDelta = {10, 10};
  EXPECT_EQ(ui::screenCenter(*child), (Vec2{250, 250}));

  GameObject* cam = GameObject::create("Camera");
  cam->addComponent<Camera>()->orthographicSize = 5;  // 72 pixels a unit
  cam->transform().localPosition = {10, 0};
  GameObject* person = GameObject::create("Person");
  person->transform().localPosition = {11, -1};
  EXPECT_EQ(ui::screenCenter(*person), (Vec2{640 + 72, 360 - 72}));
}

}  // namespace
