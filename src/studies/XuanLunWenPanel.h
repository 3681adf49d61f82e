#pragma once
// The thesis choice of the last school year, a program window of the desk computer opened by
// its course-selection entry: a list of the world's theses, the one clicked shown beside it
// with its abstract and key words, and a confirmation box. Confirming chooses the thesis and
// closes the window for good. A window closed without a choice leaves the choice on offer
// again, so the desk keeps asking for it and the entry opens the list anew.
#include <functional>
#include <string>

#include "core/Types.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Sequence.h"
#include "studies/Thesis.h"

namespace engine {
class GameObject;
namespace ui {
class Button;
class Text;
}  // namespace ui
}  // namespace engine

namespace game {

class LunWenDetailPanel;
class MyComputerPanel;
class MyCourseTaskBar;
class UIAnimation;

// One row of the list.
class ThesisButton : public engine::Component {
 public:
  engine::Handle<engine::ui::Text> ThesisTitle;
  Thesis ThisThesis;
  engine::Handle<engine::ui::Button> btn;

  void SetThesisButton(const Thesis& thisThesis, std::function<void()> Onclick);
};

class XuanLunWenPanel : public engine::Component {
 public:
  static constexpr float ScaleSeconds = 0.2f;
  static constexpr float DestroyAfterSeconds = 0.18f;

  UiTemplate row;  // scene value: one row of the list
  engine::Handle<MyCourseTaskBar> Content;
  engine::Handle<LunWenDetailPanel> lunWenDetailPanel;

  // A row per thesis of the world, in list order; with none the window closes (logged).
  void SetXuanLunwenPanel();
  void ShowPanel();
  void DetermineThesis(const Thesis& thesis);
  // Scales out, and is destroyed shortly before the scale ends.
  void ClosePanel();

  void onEnable() override;
  void onDisable() override;

 private:
  bool chosen_ = false;
  bool closing_ = false;
};

class LunWenDetailPanel : public engine::Component {
 public:
  engine::Handle<XuanLunWenPanel> xuanLunWenPanel;
  Thesis CurrentSelectThesis;
  engine::Handle<engine::ui::Text> ThesitTitle, Abstract, Keywords;
  engine::Handle<engine::ui::Button> ComfirmButton;
  engine::Handle<UIAnimation> DetermineThesisPanel;

  // Empty texts, the confirm button disabled.
  void Clear();
  void SetThesis(const Thesis& thesis);
  void OpenDeterminThesisPanel();
  // The box's yes: the thesis chosen, the window closed.
  void Comfirm();
  // The box's no.
  void No();

  void onEnable() override { Clear(); }

 private:
  bool hasThesis_ = false;
};

// The window (hidden) under `parent`.
engine::GameObject* buildXuanLunWenPanel(engine::GameObject* parent);
// Registers the window as the computer's thesis-choice program.
void registerThesisChoice(MyComputerPanel& computer);

}  // namespace game
