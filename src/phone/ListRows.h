#pragma once
// Emptying a column of rows that is about to be refilled: the old rows leave it at once (their
// destruction waits for the frame's end), so neither a layout nor a height counts them, and no
// button of an earlier filling is left to be pressed.
#include "engine/GameObject.h"

namespace game {

inline void RemoveRowsNow(engine::GameObject* column) {
  if (!column) return;
  while (column->childCount() > 0) {
    engine::GameObject* old = column->child(column->childCount() - 1);
    old->setActive(false);
    old->setParent(nullptr);
    old->destroy();
  }
}

}  // namespace game
