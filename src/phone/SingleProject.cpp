#include "phone/SingleProject.h"

#include "core/interface/SceneWidgets.h"
#include "core/scenes/Authored.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "phone/VErivProject.h"

namespace game {

void SingleProject::SetSingleProject(size_t index, const VErivProject& p,
                                     std::function<void()> action) {
  project = index;
  const size_t type = static_cast<size_t>(p.GetVErivProjectType());
  if (ProjectImage && type < typePictures.size()) ProjectImage->color = typePictures[type];
  if (ProjectName) ProjectName->text = p.GetProjectName();
  if (ProjectStat) {
    ProjectStat->text = p.IsPublished() ? kPublished : kUnpublished;
    ProjectStat->color = p.IsPublished() ? publishedColor : unpublishedColor;
  }
  if (btn) {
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
  const float picture = size.y - 16;
  engine::GameObject* image =
      w::rect("ProjectImage", root, {-size.x * 0.5f + 8 + picture * 0.5f, 0}, {picture, picture});
  row->ProjectImage = w::box(image, {1, 1, 1, 1});
  const char* keys[] = {"ScriptColor", "PluginColor", "AppColor", "GameColor"};
  const engine::Color defaults[] = {{0.55f, 0.75f, 0.45f, 1},
                                    {0.4f, 0.6f, 0.85f, 1},
                                    {0.65f, 0.5f, 0.8f, 1},
                                    {0.9f, 0.5f, 0.4f, 1}};
  for (size_t i = 0; i < row->typePictures.size(); ++i)
    row->typePictures[i] = a.getColor(keys[i], defaults[i]);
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
