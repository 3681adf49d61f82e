#pragma once
// The desk computer's coding app: the hub's projects listed newest first, and the selected one
// in the planning screen (unpublished) or the figures screen (published); the new-work panel
// with coding practice and the four project types; and the confirmation before publishing.
// The window keeps no state of its own: its rows are made anew from the hub's projects whenever
// it is shown, and it is a fresh window at every opening, destroyed when closed.
#include <cstddef>
#include <optional>

#include "core/Types.h"
#include "engine/Component.h"
#include "engine/Handle.h"

namespace engine {
class GameObject;
namespace ui {
class Button;
}
}  // namespace engine

namespace game {

class Afterpubnishment;
class MyComputerPanel;
class MyCourseTaskBar;
class NewProjectPanel;
class SingleProject;
class UIAnimation;
class Unpubnishment;
struct VErivProject;
enum class VErivProjectType;

class Veriv : public engine::Component {
 public:
  // The template's name, under which the computer's program slot holds the window.
  static constexpr const char* kTemplateName = "VErivEve";
  static constexpr float ScaleSeconds = 0.2f;
  static constexpr const char* kPublishLine =
      "发布的时候感觉得要一点仪式感呢，好，三二一。。点击回车。。。发布！；希望我做的这个东西能受到"
      "大家的认可吧，下载量多一点就好了。";
  static constexpr const char* kPublishEvent =
      "你做的项目发布了，从今天起，它每天都有可能给你带来收益。";

  engine::Handle<Unpubnishment> unpubnishment;
  engine::Handle<Afterpubnishment> afterpubnishment;
  engine::Handle<UIAnimation> newProjectPanel;  // the new-work panel's animator
  engine::Handle<MyCourseTaskBar> ProjectlistContent;
  UiTemplate SingleProjectTemplate;  // one row
  engine::Handle<UIAnimation> ConfirmPanel;
  engine::Handle<engine::ui::Button> ConfirmBtn;
  engine::Handle<SingleProject> currentSelectProject;

  // The project at an index of the hub's list; null when there is none (or no hub).
  static VErivProject* ProjectAt(size_t index);

  // Every row removed at once, then one per project of the hub, the newest first.
  void SetVEriv();
  // A click on a row: the row before it clickable again, this one selected and not
  // clickable, and its project shown.
  void SelectRow(SingleProject* row);
  // The planning screen for an unpublished project, the figures screen for a published one.
  void ShowProject(size_t project);
  // The new-work button: click sound, the panel scales in. CloseProjectPanel scales it out.
  void NewProject();
  void CloseProjectPanel();
  // A new project of the type on the hub, and the list made anew.
  void NewProject(VErivProjectType type);
  // The planning screen's publish button: the confirmation, whose button then publishes this
  // project (and nothing it was set to before).
  void ProjectPublish(size_t project);
  void ClosePublishPanel();
  // Publishes: the figures screen, the protagonist's line and the pop-up, the confirmation
  // away. The row keeps its old status until the list is made anew.
  void DoPublish(size_t project);
  // Click sound, the scale out, the window gone 0.18 s later.
  void ClosePanel();

  void onEnable() override;
};

// The coding app's window (shown; it scales in, filled from the hub) under `parent`.
engine::GameObject* buildVeriv(engine::GameObject* parent);
// Puts the coding app into the computer's program slot.
void registerVeriv(MyComputerPanel& computer);

}  // namespace game
