/*
 * Measures and places a row or column of children, one axis per call. Both preferredSize and
 * arrange read a child's wishes through sizesOf, so measuring and placing work from the same
 * numbers. Along the group's direction the sizes add up and spare room is shared by flexible
 * weight; across it each child is fitted on its own.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/ui/LayoutRebuilder.h"

namespace engine::ui {

HorizontalOrVerticalLayoutGroup::Sizes HorizontalOrVerticalLayoutGroup::sizesOf(
    const GameObject& child, int axis) const {
  Sizes s;
  if (controls(axis)) {
    s.preferred = LayoutRebuilder::preferredSize(child, axis);
    s.flexible = LayoutRebuilder::flexibleSize(child, axis);
  } else {
    s.preferred = childSize(child, axis);
  }
  // Force expand is a minimum weight of 1, so a child with a flexible size of 3 still gets three
  // times the share of a plain one.
  if (expands(axis)) s.flexible = std::max(s.flexible, 1.0f);
  return s;
}

float HorizontalOrVerticalLayoutGroup::preferredSize(int axis) const {
  const bool along = axis == (vertical_ ? 1 : 0);
  const auto kids = layoutChildren();
  float total = 0;
  for (GameObject* k : kids) {
    const float p = sizesOf(*k, axis).preferred;
    total = along ? total + p : std::max(total, p);
  }
  // The size is unsigned, so without the empty test the subtraction would wrap to a huge count.
  if (along && !kids.empty()) total += spacing * (kids.size() - 1);
  return total + paddingTotal(axis);
}

void HorizontalOrVerticalLayoutGroup::arrange(int axis) {
  const bool along = axis == (vertical_ ? 1 : 0);
  const auto kids = layoutChildren();
  const float size = ownSize(axis);
  const float align = alignmentOn(axis);
  if (!along) {
    const float inner = size - paddingTotal(axis);
    for (GameObject* k : kids) {
      Sizes s = sizesOf(*k, axis);
      if (controls(axis)) {
        // Controlled children never spill out of the row across it: wrapped text wraps.
        const float w = s.flexible > 0 ? inner : std::min(inner, s.preferred);
        setChildAlongAxis(*k, axis, paddingStart(axis) + (inner - w) * align, w);
      } else {
        const float w = childSize(*k, axis);
        setChildAlongAxis(*k, axis, paddingStart(axis) + (inner - w) * align);
      }
    }
    return;
  }
  std::vector<Sizes> sizes;
  float totalPreferred = paddingTotal(axis), totalFlexible = 0;
  for (GameObject* k : kids) {
    sizes.push_back(sizesOf(*k, axis));
    totalPreferred += sizes.back().preferred;
    totalFlexible += sizes.back().flexible;
  }
  if (!kids.empty()) totalPreferred += spacing * (kids.size() - 1);
  float pos = paddingStart(axis);
  // Alignment shifts the whole run only when no child is flexible; otherwise the slots take up the
  // spare room. An overfull run starts at the padding.
  if (totalFlexible == 0 && totalPreferred < size) pos += (size - totalPreferred) * align;
  // Three children preferring 50 with weight 1 in a size of 300, no padding or spacing, leave 150,
  // so each slot becomes 100.
  const float perFlexible =
      totalFlexible > 0 && size > totalPreferred ? (size - totalPreferred) / totalFlexible : 0;
  for (size_t i = 0; i < kids.size(); ++i) {
    const float slot = sizes[i].preferred + sizes[i].flexible * perFlexible;
    if (controls(axis)) {
      setChildAlongAxis(*kids[i], axis, pos, slot);
    } else {
      const float actual = childSize(*kids[i], axis);
      setChildAlongAxis(*kids[i], axis, pos + (slot - actual) * align);
    }
    pos += slot + spacing;
  }
}

}  // namespace engine::ui
