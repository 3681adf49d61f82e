#pragma once
// A scrolling column of rows whose content height follows its rows.
//
// Two height rules are kept as the lists rely on them: after adding, the measured heights of
// all children and the top padding; after removing, the nominal row height per remaining row
// and both paddings.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"

namespace engine {
class GameObject;
namespace ui {
class VerticalLayoutGroup;
}
}  // namespace engine

namespace game {

class MyCourseTaskBar : public engine::Component {
 public:
  std::vector<engine::Handle<engine::GameObject>> items;  // rows added here, in order
  engine::Handle<engine::GameObject> contentRectTra;      // scene value: holds the rows
  engine::Handle<engine::ui::VerticalLayoutGroup> group;  // scene value: padding and spacing
  float itemHeight = 0;                                   // scene value: one row's height

  // The row goes under the content at scale 1, position 0 (the layout group places it).
  void AddItem(engine::GameObject* row);
  // Height = Σ children's heights + spacing × (children − 1) + top padding.
  void AjustHeight();
  // Height = itemHeight × rows + top + bottom padding + spacing × (rows − 1).
  void RemoveItem(engine::GameObject* row);
  // Destroys every child of the content, last first; height as for 0 rows.
  void ClearItem();

 private:
  void SetContentHeight(float h);
  void HeightForRows(size_t rows);
};

// A scrolling list under `parent`: a clipping viewport of `size` centred at `pos`, its content
// column of rows `spacing` apart (anchored at the top, as wide as the view) and the list on
// the root. Returns the list.
MyCourseTaskBar* buildTaskBarList(const std::string& name, engine::GameObject* parent,
                                  engine::Vec2 pos, engine::Vec2 size, float itemHeight,
                                  float spacing);

}  // namespace game
