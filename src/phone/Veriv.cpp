/*
 * Builds the coding app's window and drives it: listing the hub's projects, showing the selected
 * one, and creating and publishing projects. A row carries its project's index in the hub's list,
 * which goes from SelectRow to ShowProject and on to the screen that fits the project's status.
 * Publishing takes two steps: ProjectPublish ties the index to the confirmation button, and
 * DoPublish acts on it. Indices are looked up afresh through ProjectAt, so no pointer into the
 * list is kept between clicks.
 */
#include "phone/Veriv.h"

#include <vector>

#include "core/hub/InteractiveManager.h"
#include "core/interface/MyCourseTaskBar.h"
#include "core/interface/SceneWidgets.h"
#include "core/interface/UIAnimation.h"
#include "core/scenes/Authored.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "phone/Afterpubnishment.h"
#include "phone/CodingAppParts.h"
#include "phone/MyComputerPanel.h"
#include "phone/NewProjectPanel.h"
#include "phone/ProgramWindow.h"
#include "phone/SingleProject.h"
#include "phone/Unpubnishment.h"
#include "phone/VErivProject.h"

namespace game {

// The pointer leads into the hub's vector and is lost when that reallocates, so use it at once and
// keep the index instead.
VErivProject* Veriv::ProjectAt(size_t index) {
  InteractiveManager* hub = InteractiveManager::Instance.get();
  if (!hub) return nullptr;
  std::vector<VErivProject>& list = hub->codingProjects.ProjectList;
  return index < list.size() ? &list[index] : nullptr;
}

void Veriv::onEnable() { SetVEriv(); }

// Also drops the selection, since the selected row is among those removed. The screens on the
// right are left as they are.
void Veriv::SetVEriv() {
  currentSelectProject.reset();
  if (!ProjectlistContent) return;
  // The old rows leave the list at once (their destruction waits for the frame's end), so
  // neither the layout nor the list's height counts them.
  if (engine::GameObject* content = ProjectlistContent->contentRectTra.get())
    while (content->childCount() > 0) {
      // Detaching is what ends this loop: destroy alone would leave the child counted until the
      // frame's end, and the loop would never finish.
      engine::GameObject* old = content->child(content->childCount() - 1);
      old->setActive(false);
      old->setParent(nullptr);
      old->destroy();
    }
  ProjectlistContent->ClearItem();
  InteractiveManager* hub = InteractiveManager::Instance.get();
  if (!hub) {
    engine::Log::warning("Veriv: no hub in this scene; the coding app lists nothing");
    return;
  }
  if (!SingleProjectTemplate) return;
  const std::vector<VErivProject>& list = hub->codingProjects.ProjectList;
  engine::Handle<Veriv> self(this);
  // Testing before the decrement lets an unsigned index run down to 0 without wrapping: three
  // projects give 2, 1, 0, and an empty list gives no pass.
  for (size_t i = list.size(); i-- > 0;) {
    engine::GameObject* o = SingleProjectTemplate(ProjectlistContent->contentRectTra.get());
    auto* row = o ? o->getComponent<SingleProject>() : nullptr;
    if (!row) {
      engine::Log::error("Veriv: the row template makes no SingleProject");
      if (o) o->destroy();
      return;
    }
    ProjectlistContent->AddItem(o);
    engine::Handle<SingleProject> r(row);
    // The row gets the hub's index, not its place on screen: of three projects, the top row holds
    // 2. The handles make a click do nothing once the window or the row is gone.
    row->SetSingleProject(i, list[i], [self, r] {
      if (self && r) self->SelectRow(r.get());
    });
    ProjectlistContent->AjustHeight();
  }
}

// The old row is released before the new one is locked. If both are the same row it ends up
// locked; the other way round it would stay clickable.
void Veriv::SelectRow(SingleProject* row) {
  if (!row) return;
  if (currentSelectProject && currentSelectProject->btn)
    currentSelectProject->btn->interactable = true;
  currentSelectProject = row;
  if (row->btn) row->btn->interactable = false;
  ShowProject(row->project);
}

// One screen is shown and the other hidden, and only the shown one is filled. An index without a
// project leaves both untouched.
void Veriv::ShowProject(size_t index) {
  const VErivProject* p = ProjectAt(index);
  if (!p) return;
  const bool published = p->IsPublished();
  if (afterpubnishment) {
    afterpubnishment->gameObject().setActive(published);
    if (published) afterpubnishment->SetThis(index);
  }
  if (unpubnishment) {
    unpubnishment->gameObject().setActive(!published);
    if (!published) unpubnishment->SetThis(index);
  }
}

void Veriv::NewProject() {
  coding::Click();
  if (newProjectPanel) startSequence(newProjectPanel->ScaleIn(ScaleSeconds));
}

void Veriv::CloseProjectPanel() {
  coding::Click();
  if (newProjectPanel) startSequence(newProjectPanel->ScaleOut(ScaleSeconds));
}

// Making the list anew also clears the selection, so the new project is listed but not yet
// selected.
void Veriv::NewProject(VErivProjectType type) {
  if (InteractiveManager* hub = InteractiveManager::Instance.get()) hub->NewProject(type);
  SetVEriv();
}

void Veriv::ProjectPublish(size_t project) {
  coding::Click();
  if (ConfirmBtn) {
    // Without this the listeners would pile up: opening the confirmation for project 0, going back
    // and opening it for project 2 would publish both on one click.
    ConfirmBtn->onClick.removeAllListeners();
    engine::Handle<Veriv> self(this);
    ConfirmBtn->onClick.addListener([self, project] {
      if (self) self->DoPublish(project);
    });
  }
  if (ConfirmPanel) startSequence(ConfirmPanel->ScaleIn(ScaleSeconds));
}

void Veriv::ClosePublishPanel() {
  coding::Click();
  if (ConfirmPanel) startSequence(ConfirmPanel->ScaleOut(ScaleSeconds));
}

// The status changes before the figures screen is filled, so that screen reads a project already
// published. An index that no longer leads to a project stops here, with the confirmation still
// open.
void Veriv::DoPublish(size_t project) {
  coding::Click();
  VErivProject* p = ProjectAt(project);
  if (!p) return;
  p->Publish();
  if (afterpubnishment) {
    afterpubnishment->gameObject().setActive(true);
    afterpubnishment->SetThis(project);
  }
  coding::SayWordAndEventOccur(kPublishLine, kPublishEvent);
  if (unpubnishment) unpubnishment->gameObject().setActive(false);
  if (ConfirmPanel) startSequence(ConfirmPanel->ScaleOut(ScaleSeconds));
}

void Veriv::ClosePanel() {
  if (auto* window = gameObject().getComponent<ProgramWindow>()) window->Close();
}

// The root stays inactive while its parts are made, so that onEnable fills the list only at the
// final setActive, when the list and the row template are in place. Enabled earlier, SetVEriv
// would find no list and return.
engine::GameObject* buildVeriv(engine::GameObject* parent) {
  namespace w = widgets;
  using engine::GameObject;
  const Authored& a = Authored::get("Veriv");
  const engine::Vec2 size{a.getFloat("Width", 900), a.getFloat("Height", 540)};
  GameObject* root = w::rect(Veriv::kTemplateName, parent, {0, 0}, size);
  root->setActive(false);  // shown once it is whole
  w::box(root, a.getColor("Background", {0.86f, 0.88f, 0.92f, 1}));
  root->addComponent<UIAnimation>()->SetZero();
  root->addComponent<ProgramWindow>();
  auto* app = root->addComponent<Veriv>();
  engine::Handle<Veriv> h(app);
  // Wraps a method as a click callback that holds a handle rather than a bare pointer, so it does
  // nothing once the window is destroyed.
  const auto act = [h](void (Veriv::*op)()) {
    return [h, op] {
      if (h) (h.get()->*op)();
    };
  };

  // The title row: the app's name, the new-work button and the close button.
  const float half = size.y * 0.5f;
  const engine::Color ink = a.getColor("InkColor", {0.15f, 0.15f, 0.18f, 1});
  const engine::Color color = a.getColor("ButtonColor", {0.25f, 0.5f, 0.8f, 1});
  const engine::Color closeColor = a.getColor("CloseColor", {0.6f, 0.25f, 0.25f, 1});
  w::label("Title", root, {-size.x * 0.5f + 110, half - 30}, {200, 50}, a.getText("TitleText"), 30,
           engine::ui::TextAnchor::MiddleLeft, ink);
  w::button(
      "NewProject", root, {size.x * 0.5f - 200, half - 30}, {140, 46}, a.getText("NewWorkText"),
      color,
      [h] {
        if (h) h->NewProject();
      },
      24);
  w::button("ClosePanel", root, {size.x * 0.5f - 70, half - 30}, {110, 46}, a.getText("CloseText"),
            closeColor, act(&Veriv::ClosePanel), 24);

  // The list on the left, the project's screens on the right, below the title row.
  const float listWidth = a.getFloat("ListWidth", 280);
  // Positions count from the window's centre. At the default height of 540 the body is 460 high
  // and centred at -30, reaching from 200 to -260: 70 are left above for the title row and 10
  // below.
  const float bodyHeight = size.y - 80;
  const float bodyY = -30;
  MyCourseTaskBar* list =
      buildTaskBarList("ProjectlistContent", root, {-size.x * 0.5f + 15 + listWidth * 0.5f, bodyY},
                       {listWidth, bodyHeight}, a.getFloat("RowHeight", 80), 6);
  w::box(&list->gameObject(), a.getColor("ListColor", {0.78f, 0.8f, 0.85f, 1}));
  list->group->childControlWidth = true;
  list->group->childForceExpandWidth = true;
  list->group->padding = {5, 5, 5, 5};
  app->ProjectlistContent = list;
  app->SingleProjectTemplate = [](GameObject* p) { return buildSingleProject(p); };

  // The 45 is three gaps of 15: left of the list, between list and screen, and right of the
  // screen. By default 900 - 280 - 45 leaves 575. Both screens take this same place, as
  // ShowProject shows one at a time.
  const float screenWidth = size.x - listWidth - 45;
  const engine::Vec2 screenPos{size.x * 0.5f - 15 - screenWidth * 0.5f, bodyY};
  const engine::Vec2 screenSize{screenWidth, bodyHeight};
  app->unpubnishment =
      buildUnpubnishment(root, screenPos, screenSize, app)->getComponent<Unpubnishment>();
  app->afterpubnishment =
      buildAfterpubnishment(root, screenPos, screenSize)->getComponent<Afterpubnishment>();

  // Over everything: the new-work panel, then the publish confirmation.
  app->newProjectPanel = buildNewProjectPanel(root, app)->getComponent<UIAnimation>();
  GameObject* confirm = w::rect("ConfirmPanel", root, {0, 0}, {460, 240});
  w::box(confirm, a.getColor("PanelColor", {0.96f, 0.96f, 0.98f, 1}));
  app->ConfirmPanel = confirm->addComponent<UIAnimation>();
  app->ConfirmPanel->SetZero();
  w::label("ConfirmText", confirm, {0, 50}, {420, 60}, a.getText("ConfirmText"), 28,
           engine::ui::TextAnchor::MiddleCenter, ink);
  // Made without a click action, because the project is not known yet; ProjectPublish sets it at
  // each opening.
  app->ConfirmBtn = w::button("ConfirmBtn", confirm, {-100, -60}, {170, 60},
                              a.getText("ConfirmButtonText"), color, {}, 24);
  w::button("ClosePublishPanel", confirm, {100, -60}, {170, 60}, a.getText("BackText"), closeColor,
            act(&Veriv::ClosePublishPanel), 24);
  confirm->setActive(false);

  root->setActive(true);
  return root;
}

void registerVeriv(MyComputerPanel& computer) {
  computer.Programs.Register(Veriv::kTemplateName, Authored::get("Veriv").getText("TitleText"),
                             [](engine::GameObject* parent) { return buildVeriv(parent); });
}

}  // namespace game
