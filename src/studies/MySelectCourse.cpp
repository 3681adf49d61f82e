/*
 * Builds one row of the chosen-course list and fills it from a subject. The builder makes the
 * labels and a remove button without an action; SetRow then stores the subject and writes its
 * texts, so whoever handles the row can read the course back from it.
 */
#include "studies/MySelectCourse.h"

#include "core/interface/SceneWidgets.h"
#include "core/scenes/Authored.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "studies/Subject.h"

namespace game {

void MySelectCourse::SetRow(std::shared_ptr<Subject> subject) {
  course = std::move(subject);
  // A null subject clears the stored course but leaves the label texts untouched.
  if (!course) return;
  if (CourseName) CourseName->text = course->SubjectName;
  if (CourseType) CourseType->text = course->subjectType == SubjectType::选修课 ? "选" : "必";
}

engine::GameObject* buildMySelectCourse(engine::GameObject* parent) {
  namespace w = widgets;
  using Anchor = engine::ui::TextAnchor;
  const Authored& a = Authored::get("SelcectCourseSystem");
  // The type label and the button are placed from the row's edges: at width 300 the button's
  // centre is at 106 and its right side at 144, 6 short of the edge.
  const engine::Vec2 size{a.getFloat("RowWidth", 300), a.getFloat("RowHeight", 46)};
  engine::GameObject* row = w::rect("MySelectCourse", parent, {0, 0}, size);
  w::box(row, a.getColor("RowColor", {1, 1, 1, 0.12f}));
  auto* r = row->addComponent<MySelectCourse>();
  r->CourseType = w::label("CourseType", row, {-size.x * 0.5f + 22, 0}, {36, size.y}, "", 22);
  r->CourseName = w::label("CourseName", row, {-15, 0}, {170, size.y}, "", 22, Anchor::MiddleLeft);
  r->RemoveButton = w::button("RemoveButton", row, {size.x * 0.5f - 44, 0}, {76, size.y - 8},
                              a.getText("RemoveText"),
                              a.getColor("RemoveColor", {0.65f, 0.3f, 0.25f, 1}), {}, 18);
  return row;
}

}  // namespace game
