/*
 * Finds which collider boxes overlap, reports what changed since the last step and answers point
 * queries. Colliders join and leave colliders_ as they are enabled and disabled; step() compares
 * the overlaps it finds with those kept in touching_, then sends exits and after them enters to
 * the components of both objects. The point casts use neither list: they walk the object trees of
 * the current runtime's scenes.
 */
#include "engine/Physics2D.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Runtime.h"

namespace engine {

// The offset goes through the whole transform, the size is only scaled, and the box stays aligned
// to the axes. A centre at (10, 5), size 2 x 1 and scale 3 x 2 give x 7, y 4, width 6, height 2.
Rect Collider2D::worldBounds() const {
  Affine m = transform().localToWorld();
  Vec2 c = m.apply(offset);
  float w = size.x * m.scaleX(), h = size.y * m.scaleY();
  return {c.x - w * 0.5f, c.y - h * 0.5f, w, h};
}

void Collider2D::onEnable() {
  if (Runtime* rt = Runtime::current()) rt->physics().add(this);
}

void Collider2D::onDisable() {
  if (Runtime* rt = Runtime::current()) rt->physics().remove(this);
}

void Physics2D::add(Collider2D* c) {
  if (std::find(colliders_.begin(), colliders_.end(), c) == colliders_.end())
    colliders_.push_back(c);
}

void Physics2D::remove(Collider2D* c) {
  std::erase(colliders_, c);
  // A collider that comes back while still overlapping therefore counts as a new contact and gets
  // enter again.
  std::erase_if(touching_, [&](const Pair& p) { return p.moving == c || p.other == c; });
}

namespace {
template <class F>
void tell(GameObject& o, F f) {
  // Copy first: a callback may add or remove components.
  std::vector<Handle<Component>> comps;
  for (auto& c : o.components()) comps.emplace_back(c.get());
  for (auto& h : comps)
    if (Component* c = h.get(); c && c->isActiveAndEnabled()) f(*c);
}

void enterOrExit(Collider2D* a, Collider2D* b, bool trigger, bool enter) {
  Handle<Collider2D> ha(a), hb(b);
  tell(a->gameObject(), [&](Component& c) {
    // Checked for every component, since the callback before may have destroyed the other
    // collider.
    if (!hb) return;
    if (trigger)
      enter ? c.onTriggerEnter2D(*hb) : c.onTriggerExit2D(*hb);
    else
      enter ? c.onCollisionEnter2D(*hb) : c.onCollisionExit2D(*hb);
  });
  if (!ha || !hb) return;
  tell(b->gameObject(), [&](Component& c) {
    if (!ha) return;
    if (trigger)
      enter ? c.onTriggerEnter2D(*ha) : c.onTriggerExit2D(*ha);
    else
      enter ? c.onCollisionEnter2D(*ha) : c.onCollisionExit2D(*ha);
  });
}
}  // namespace

void Physics2D::step() {
  std::vector<Pair> now;
  std::vector<Collider2D*> all = colliders_;
  for (Collider2D* m : all) {
    if (!m->isMoving) continue;
    Rect mb = m->worldBounds();
    for (Collider2D* o : all) {
      if (o == m || &o->gameObject() == &m->gameObject()) continue;
      // While both move, the lower address is stored as moving, so the pair keeps its order
      // between steps and same() can match it.
      if (o->isMoving && o < m) continue;  // each pair of moving colliders once
      if (mb.overlaps(o->worldBounds())) now.push_back({m, o, m->isTrigger || o->isTrigger});
    }
  }
  // The trigger flag is left out: flipping it during contact sends nothing, and the exit uses the
  // flag of the last overlapping step.
  auto same = [](const Pair& a, const Pair& b) {
    return a.moving == b.moving && a.other == b.other;
  };
  // With A-B and A-C touching before and A-C and A-D now, A-B exits, A-D enters and A-C sends
  // nothing.
  std::vector<Pair> exits, enters;
  for (auto& p : touching_)
    if (std::none_of(now.begin(), now.end(), [&](auto& q) { return same(p, q); }))
      exits.push_back(p);
  for (auto& p : now)
    if (std::none_of(touching_.begin(), touching_.end(), [&](auto& q) { return same(p, q); }))
      enters.push_back(p);
  touching_ = now;
  // Callbacks last: they may move, add or remove colliders (remove() prunes touching_).
  for (auto& p : exits) {
    // exits is a local copy that remove() cannot prune, so both pointers are looked up before they
    // are followed.
    if (std::find(colliders_.begin(), colliders_.end(), p.moving) == colliders_.end()) continue;
    if (std::find(colliders_.begin(), colliders_.end(), p.other) == colliders_.end()) continue;
    enterOrExit(p.moving, p.other, p.trigger, false);
  }
  for (auto& p : enters) {
    if (std::find(colliders_.begin(), colliders_.end(), p.moving) == colliders_.end()) continue;
    if (std::find(colliders_.begin(), colliders_.end(), p.other) == colliders_.end()) continue;
    enterOrExit(p.moving, p.other, p.trigger, true);
  }
}

namespace {
void castInto(const GameObject& o, Vec2 p, std::vector<RaycastHit>& out, bool firstOnly) {
  // An inactive object hides its whole subtree; with firstOnly, one hit ends the walk everywhere.
  if (!o.activeInHierarchy() || (firstOnly && !out.empty())) return;
  for (auto& c : o.components())
    if (auto* col = c->as<Collider2D>(); col && col->isActiveAndEnabled())
      if (col->worldBounds().contains(p)) {
        out.push_back({col});
        if (firstOnly) return;
      }
  for (auto& ch : o.children()) castInto(*ch, p, out, firstOnly);
}

std::vector<RaycastHit> cast(Vec2 p, bool firstOnly) {
  std::vector<RaycastHit> out;
  Runtime* rt = Runtime::current();
  if (!rt) return out;
  // The active scene comes first, so raycastPoint() prefers its colliders to persistent ones.
  for (Scene* s : {rt->scenes().activeScene(), rt->scenes().persistentScene()})
    for (auto& r : s->roots()) castInto(*r, p, out, firstOnly);
  return out;
}
}  // namespace

RaycastHit Physics2D::raycastPoint(Vec2 worldPoint) {
  auto hits = cast(worldPoint, true);
  return hits.empty() ? RaycastHit{} : hits.front();
}

std::vector<RaycastHit> Physics2D::raycastPointAll(Vec2 worldPoint) {
  return cast(worldPoint, false);
}

}  // namespace engine
