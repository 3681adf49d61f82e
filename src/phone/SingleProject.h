#pragma once
// One row of the coding app's project list: the type's picture, the name and the status, red
// while unpublished and green once published. A click runs the action of the last filling.
#include <cstddef>
#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"

namespace engine {
class GameObject;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace game {

struct VErivProject;

class SingleProject : public engine::Component {
 public:
  static constexpr const char* kUnpublished = "状态：未发布";
  static constexpr const char* kPublished = "状态：已发布";

  engine::Handle<engine::ui::Image> ProjectImage;
  engine::Handle<engine::ui::Text> ProjectName;
  engine::Handle<engine::ui::Text> ProjectStat;
  engine::Handle<engine::ui::Button> btn;
  size_t project = 0;  // its index in the hub's list
  // The pictures of the project types, one per type by its name.
  static constexpr const char* kTypePictureFolder = "Enviroment/Computer/Veriv/";
  engine::Color unpublishedColor{0.85f, 0.2f, 0.2f, 1};
  engine::Color publishedColor{0.2f, 0.65f, 0.3f, 1};

  void SetSingleProject(size_t index, const VErivProject& p, std::function<void()> action);
};

// A row (its parent's list places it) under `parent`.
engine::GameObject* buildSingleProject(engine::GameObject* parent);

}  // namespace game
