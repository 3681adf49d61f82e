/*
 * Keeps the scrolled content as tall as its rows, so that the ScrollRect has the right extent to
 * scroll. AddItem measures the real children, while RemoveItem and ClearItem compute the height
 * from a row count and itemHeight. buildTaskBarList creates the hierarchy and sets the fields
 * these methods rely on.
 */
#include "core/interface/MyCourseTaskBar.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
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
  // Rows of 50 and 70 with spacing 10 and top padding 5 give 120 + 10 + 5 = 135.
  for (size_t i = 0; i < n; ++i) sum += contentRectTra->child(i)->transform().size().y;
  SetContentHeight(sum + spacing * (static_cast<float>(n) - 1) + top);
}

void MyCourseTaskBar::HeightForRows(size_t rows) {
  const float spacing = group ? group->spacing : 0;
  const float paddings = group ? group->padding.top + group->padding.bottom : 0;
  // Converted before the subtraction below, because 0 - 1 in size_t would wrap. Three rows of
  // height 50 with spacing 10 and no padding give 150 + 20 = 170.
  const float r = static_cast<float>(rows);
  SetContentHeight(itemHeight * r + paddings + spacing * (r - 1));
}

void MyCourseTaskBar::RemoveItem(engine::GameObject* row) {
  if (!row) return;
  std::erase_if(items,
                [row](const engine::Handle<engine::GameObject>& h) { return h.get() == row; });
  row->destroy();
  // Counts items, not children, since the destroyed row may still hang under the content at this
  // point.
  HeightForRows(items.size());
}

void MyCourseTaskBar::ClearItem() {
  if (contentRectTra) {
    // Runs from the last index down, so the remaining indices stay valid even if a child leaves
    // the list at once.
    for (size_t i = contentRectTra->childCount(); i-- > 0;) contentRectTra->child(i)->destroy();
  }
  items.clear();
  HeightForRows(0);
}

MyCourseTaskBar* buildTaskBarList(const std::string& name, engine::GameObject* parent,
                                  engine::Vec2 pos, engine::Vec2 size, float itemHeight,
                                  float spacing) {
  using engine::GameObject;
  GameObject* root = GameObject::createUi(name, parent);
  root->transform().anchoredPosition = pos;
  root->transform().sizeDelta = size;
  root->addComponent<engine::ui::RectMask2D>();
  GameObject* content = GameObject::createUi("Content", root);
  engine::Transform& t = content->transform();
  // Anchored along the top edge with the pivot at the top, the content takes the root's width and
  // grows downwards, and sizeDelta.y is its full height, as SetContentHeight assumes.
  t.anchorMin = {0, 1};
  t.anchorMax = {1, 1};
  t.pivot = {0.5f, 1};
  t.anchoredPosition = {0, 0};
  t.sizeDelta = {0, 0};
  auto* group = content->addComponent<engine::ui::VerticalLayoutGroup>();
  group->spacing = spacing;
  group->childForceExpandWidth = false;
  group->childForceExpandHeight = false;
  group->childAlignment = engine::ui::TextAnchor::UpperCenter;
  auto* scroll = root->addComponent<engine::ui::ScrollRect>();
  scroll->content = content;
  scroll->horizontal = false;
  auto* list = root->addComponent<MyCourseTaskBar>();
  list->contentRectTra = content;
  list->group = group;
  list->itemHeight = itemHeight;
  return list;
}

}  // namespace game
