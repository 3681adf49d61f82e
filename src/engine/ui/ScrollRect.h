#pragma once
// A scrolling view: `content` moves inside `viewport` (none: this object's rectangle), dragged
// with the held pointer, scrolled by a wheel or set by a normalised position, always clamped
// so the content covers the view (content smaller than the view sits by its pivot). The
// viewport clips what is drawn and hit. Normalised positions: 0 is the bottom / left end,
// 1 the top / right end.
#include "engine/Handle.h"
#include "engine/Signal.h"
#include "engine/ui/PointerTarget.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

class Scrollbar;

class ScrollRect : public PointerTarget {
 public:
  Handle<GameObject> content;
  Handle<GameObject> viewport;
  bool horizontal = true;
  bool vertical = true;
  float scrollSensitivity = 30;  // pixels per wheel step
  Handle<Scrollbar> horizontalScrollbar;
  Handle<Scrollbar> verticalScrollbar;
  // When the normalised position changed, checked once a frame in the late update.
  Signal<Vec2> onValueChanged;

  // Positions lay out the content first, so they are right just after adding items.
  Vec2 normalizedPosition();
  void setNormalizedPosition(Vec2 p);
  float horizontalNormalizedPosition() { return normalizedPosition().x; }
  float verticalNormalizedPosition() { return normalizedPosition().y; }
  void setHorizontalNormalizedPosition(float x);
  void setVerticalNormalizedPosition(float y);
  // Moves the content as a wheel would: positive steps towards the top (the left when it only
  // scrolls horizontally).
  void scroll(float steps);
  bool isDragging() const { return dragging_; }

  void lateUpdate() override;

 protected:
  bool handlesDrag() const override { return true; }
  bool handlesScroll() const override { return true; }
  void onBeginDrag(Vec2 pressPos) override;
  void onDrag(Vec2 pos) override;
  void onEndDrag(Vec2 pos) override { dragging_ = false; }
  void onScroll(float steps) override { scroll(steps); }
  void onDisable() override;

 private:
  Rect viewRect() const;
  float normalizedOn(int axis, const Rect& view, const Rect& c) const;
  void setNormalizedOn(int axis, float v);
  void moveContent(Vec2 canvasDelta);
  void clampContent();
  void layoutContent();
  void syncScrollbar(Scrollbar* bar, int axis, float& lastValue);

  bool dragging_ = false;
  Vec2 dragPointerStart_;
  Vec2 dragContentStart_;
  Vec2 lastReported_{-1, -1};
  float lastBarValue_[2] = {-1, -1};
};

}  // namespace engine::ui
