/*
 * Builds the library record window and fills its lines from the hub's record. The computer's
 * program list gets buildLibrarySystem as a callback; that function lays out the labels, hands
 * them to the LibrarySystem component and then calls onEnable, which passes the hub's record to
 * Show. The window keeps no copy of the record, so a change made while it is open appears only at
 * the next Show.
 */
#include "characters/LibrarySystem.h"

#include <cmath>

#include "characters/LibraryRecord.h"
#include "core/hub/InteractiveManager.h"
#include "core/interface/SceneWidgets.h"
#include "core/interface/UIAnimation.h"
#include "core/scenes/Authored.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "phone/MyComputerPanel.h"
#include "phone/ProgramWindow.h"

namespace game {

namespace {

void Write(engine::Handle<engine::ui::Text>& t, const std::string& s) {
  // Labels not yet assigned are skipped, which lets Show run before the builder has made them.
  if (t) t->text = s;
}

}  // namespace

std::string LibrarySystem::PercentText(float percent) {
  // Rounds to whole tenths of a percent, since a float such as 0.987 times 1000 may land just
  // beside 987. From there 987 splits into 98 and 7 for "98.7%", and 400 has no tenth left and
  // gives "40%".
  const long tenths = std::lround(static_cast<double>(percent) * 1000.0);
  std::string s = std::to_string(tenths / 10);
  if (tenths % 10 != 0) s += "." + std::to_string(tenths % 10);
  return s + "%";
}

void LibrarySystem::Show(const LibraryRecord& r) {
  const BorrowHistory& h = r.borrowHistory;
  Write(TotalBorrowBookNum, "总阅读图书数量：" + std::to_string(h.GetTotalBorrowNum()));
  Write(PopularScienceBookNum, "科普类图书阅读数量：" + std::to_string(h.PopularScienceBorrowNum));
  Write(ArtsBookNum, "艺术类图书阅读数量：" + std::to_string(h.ArtsBorrowNum));
  Write(classicsBookNum, "经典类图书阅读数量：" + std::to_string(h.ClassicsBorrowNum));
  Write(Percent, PercentText(r.Percent));
  Write(Achivement, readingTitleName(r.readingTitle));
  // The title's enum value is itself the charm number, so renumbering ReadingTitle changes this
  // line.
  Write(CharmReward, "魅力+" + std::to_string(static_cast<int>(r.readingTitle)));
  Write(FindBookRate, "当前找到好书的概率：" + std::to_string(r.FindGoodBookRate) + "%");
}

void LibrarySystem::onEnable() {
  // Without a hub the labels keep the text they had.
  if (InteractiveManager* hub = InteractiveManager::Instance.get()) Show(hub->library);
}

engine::GameObject* buildLibrarySystem(engine::GameObject* parent) {
  namespace w = widgets;
  using engine::ui::TextAnchor;
  const Authored& a = Authored::get("LibrarySystem");
  engine::GameObject* root = w::fullScreen(LibrarySystem::kTemplateName, parent);
  w::box(root, a.getColor("Background", {0.93f, 0.94f, 0.96f, 1}));
  const engine::Color ink = a.getColor("TextColor", {0.15f, 0.17f, 0.2f, 1});
  w::label("Title", root, {0, a.getFloat("TitleY", 200)}, {800, 60}, a.getText("Title"), 36,
           TextAnchor::MiddleCenter, ink);
  auto* window = root->addComponent<LibrarySystem>();
  const float left = a.getFloat("LeftX", -180), right = a.getFloat("RightX", 220);
  const float top = a.getFloat("TopY", 120), step = a.getFloat("LineStep", 50);
  const auto line = [&](const char* name, float x, int row) {
    // Rows count downwards from the top: with 120 and a step of 50 they sit at 120, 70, 20 and
    // -30.
    return w::label(name, root, {x, top - row * step}, {380, 44}, "", 24, TextAnchor::MiddleLeft,
                    ink);
  };
  window->TotalBorrowBookNum = line("TotalBorrowBookNum", left, 0);
  window->PopularScienceBookNum = line("PopularScienceBookNum", left, 1);
  window->ArtsBookNum = line("ArtsBookNum", left, 2);
  window->classicsBookNum = line("classicsBookNum", left, 3);
  window->Percent = line("Percent", right, 0);
  window->Achivement = line("Achivement", right, 1);
  window->CharmReward = line("CharmReward", right, 2);
  window->FindBookRate = line("FindBookRate", right, 3);
  w::button("ClosePanel", root, {0, a.getFloat("CloseY", -180)}, {180, 64}, a.getText("CloseText"),
            a.getColor("CloseColor", {0.6f, 0.3f, 0.25f, 1}));
  window->onEnable();  // its lines are made after it woke
  root->addComponent<UIAnimation>()->SetZero();
  engine::Handle<ProgramWindow> h(root->addComponent<ProgramWindow>());
  // Looks the button up by the name it was given above, so the two must change together; the
  // result of findDeep is used without a null test.
  if (auto* close = root->findDeep("ClosePanel")->getComponent<engine::ui::Button>())
    close->onClick.addListener([h] {
      // The handle is tested at click time, as the ProgramWindow may be gone by then.
      if (h) h->Close();
    });
  return root;
}

void registerLibrarySystem(MyComputerPanel& computer) {
  // The same constant names the program and the window's root object.
  computer.Programs.Register(LibrarySystem::kTemplateName,
                             Authored::get("LibrarySystem").getText("Title"),
                             [](engine::GameObject* parent) { return buildLibrarySystem(parent); });
}

}  // namespace game
