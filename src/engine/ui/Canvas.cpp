/*
 * Makes its object a screen-sized rectangle and registers with the current event system while
 * enabled. Drawing order comes from that registration: forEachInDrawOrder() takes the event
 * system's canvases and walks each tree parent first.
 */
#include "engine/ui/Canvas.h"

#include "engine/Camera.h"
#include "engine/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"

namespace engine::ui {

void Canvas::awake() {
  Transform& t = transform();
  t.makeRect();
  t.anchorMin = {0, 0};
  t.anchorMax = {0, 0};
  t.pivot = {0, 0};
  t.anchoredPosition = {0, 0};
  t.sizeDelta = {Runtime::kScreenWidth, Runtime::kScreenHeight};
}

void Canvas::onEnable() {
  // Without a current event system the canvas is not registered, and enabling is the only time it
  // tries.
  if (EventSystem* es = EventSystem::current()) es->addCanvas(this);
}

void Canvas::onDisable() {
  if (EventSystem* es = EventSystem::current()) es->removeCanvas(this);
}

std::vector<Canvas*> Canvas::inDrawOrder() {
  EventSystem* es = EventSystem::current();
  return es ? es->canvasesInDrawOrder() : std::vector<Canvas*>{};
}

namespace {
void visit(GameObject& o, const std::function<void(GameObject&)>& fn) {
  // Stopping here skips the whole subtree, so children of a hidden object are not visited either.
  if (!o.activeInHierarchy() || o.destroyPending()) return;
  fn(o);
  // Index loop: drawing code may not add children, but a callback could.
  for (size_t i = 0; i < o.childCount(); ++i) visit(*o.child(i), fn);
}
}  // namespace

void Canvas::forEachInDrawOrder(const std::function<void(GameObject&)>& fn) {
  for (Canvas* c : inDrawOrder()) visit(c->gameObject(), fn);
}

Vec2 screenCenter(const GameObject& o) {
  const Transform& t = o.transform();
  if (t.isRect()) return t.worldRect().center();
  Vec2 p = t.worldPosition();
  if (const Camera* cam = Camera::main()) return cam->worldToScreen(p);
  return p;
}

}  // namespace engine::ui
