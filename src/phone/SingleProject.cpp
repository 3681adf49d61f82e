/*
 * Builds the rows of the project list and fills them. buildSingleProject makes a row with its
 * picture, texts and button but no content, and SetSingleProject then gives it a project and a
 * click action, as often as needed.
 */
#include "phone/SingleProject.h"

#include "core/interface/SceneWidgets.h"
#include "core/scenes/Authored.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "phone/VErivProject.h"

namespace game {

// The row keeps the index and not the project, which is only read during the call. Parts that are
// missing are skipped.
void SingleProject::SetSingleProject(size_t index, const VErivProject& p,
                                     std::function<void()> action) {
  project = index;
  if (ProjectImage)
    ProjectImage->sprite =
        kTypePictureFolder + std::string(projectTypeName(p.GetVErivProjectType()));
  if (ProjectName) ProjectName->text = p.GetProjectName();
  if (ProjectStat) {
    ProjectStat->text = p.IsPublished() ? kPublished : kUnpublished;
    ProjectStat->color = p.IsPublished() ? publishedColor : unpublishedColor;
  }
  if (btn) {
    // A row can be filled again, and without this a click would also run the actions of earlier
    // fillings. An empty action leaves the row without any.
    btn->onClick.removeAllListeners();
    if (action) btn->onClick.addListener(std::move(action));
  }
}

engine::GameObject* buildSingleProject(engine::GameObject* parent) {
  namespace w = widgets;
  const Authored& a = Authored::get("Veriv");
  const engine::Vec2 size{a.getFloat("ListWidth", 280) - 10, a.getFloat("RowHeight", 80)};
  engine::GameObject* root = w::rect("SingleProject", parent, {0, 0}, size);
  w::box(root, a.getColor("RowColor", {0.92f, 0.93f, 0.96f, 1}));
  auto* row = root->addComponent<SingleProject>();
  row->btn = root->addComponent<engine::ui::Button>();
  // With the defaults the row is 270 x 80 and the picture 64, spanning -127 to -63 from the row's
  // centre. The texts are 182 wide around x = 36, from -55 to 127, which leaves 8 beside the
  // picture and 8 at the right edge.
  const float picture = size.y - 16;
  engine::GameObject* image =
      w::rect("ProjectImage", root, {-size.x * 0.5f + 8 + picture * 0.5f, 0}, {picture, picture});
  row->ProjectImage = w::box(image, {1, 1, 1, 1});
  // The component's own colour is the fallback when none is authored.
  row->unpublishedColor = a.getColor("RedColor", row->unpublishedColor);
  row->publishedColor = a.getColor("GreenColor", row->publishedColor);
  const float textX = picture * 0.5f + 4;
  const float textWidth = size.x - picture - 24;
  const engine::Color ink = a.getColor("InkColor", {0.15f, 0.15f, 0.18f, 1});
  row->ProjectName = w::label("ProjectName", root, {textX, size.y * 0.2f}, {textWidth, 34}, "", 22,
                              engine::ui::TextAnchor::MiddleLeft, ink);
  row->ProjectStat = w::label("ProjectStat", root, {textX, -size.y * 0.22f}, {textWidth, 30}, "",
                              18, engine::ui::TextAnchor::MiddleLeft, ink);
  return root;
}

}  // namespace game
