#include "core/interface/MyCourseTaskBar.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace game {

void MyCourseTaskBar::SetContentHeight(float h) {
  if (contentRectTra) contentRectTra->transform().sizeDelta.y = h;
}

void MyCourseTaskBar::AddItem(engine::GameObject* row) {
  if (!row) return;
  if (!contentRectTra) {
    engine::Log::warning("MyCourseTaskBar: no content to add the row " + row->name() + " to");
    return;
  }
  row->setParent(contentRectTra.get());
  row->transform().localScale = {1, 1};
  row->transform().localPosition = {0, 0, 0};
  items.push_back(row);
  AjustHeight();
}

void MyCourseTaskBar::AjustHeight() {
  if (!contentRectTra) return;
  const float spacing = group ? group->spacing : 0;
  const float top = group ? group->padding.top : 0;
  float sum = 0;
  const size_t n = contentRectTra->childCount();
  for (size_t i = 0; i < n; ++i) sum += contentRectTra->child(i)->transform().size().y;
  SetContentHeight(sum + spacing * (static_cast<float>(n) - 1) + top);
}

void MyCourseTaskBar::HeightForRows(size_t rows) {
  const float spacing = group ? group->spacing : 0;
  const float paddings = group ? group->padding.top + group->padding.bottom : 0;
  const float r = static_cast<float>(rows);
  SetContentHeight(itemHeight * r + paddings + spacing * (r - 1));
}

void MyCourseTaskBar::RemoveItem(engine::GameObject* row) {
  if (!row) return;
  std::erase_if(items,
                [row](const engine::Handle<engine::GameObject>& h) { return h.get() == row; });
  row->destroy();
  HeightForRows(items.size());
}

void MyCourseTaskBar::ClearItem() {
  if (contentRectTra) {
    for (size_t i = contentRectTra->childCount(); i-- > 0;) contentRectTra->child(i)->destroy();
  }
  items.clear();
  HeightForRows(0);
}

}  // namespace game
