/*
 * Shows five kinds of work to choose from and carries out the one picked. Enabling the panel runs
 * SetThis, which ties each choice button to ShowAction; that fills the labels from kChoices and
 * rebinds the single action button, whose click goes to DoAction. Practice spends action points
 * and leaves the panel open, while a project is handed to the Veriv window and the panel then
 * closes. The enum value links the steps: it indexes kChoices and, less one, gives the project
 * type, so enum and table must keep the same order.
 */
#include "phone/NewProjectPanel.h"

#include <string>

#include "core/hub/InteractiveManager.h"
#include "core/interface/ProtagonistSpeech.h"
#include "core/interface/SceneWidgets.h"
#include "core/interface/UIAnimation.h"
#include "core/scenes/Authored.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "phone/CodingAppParts.h"
#include "phone/Veriv.h"

namespace game {

namespace {

struct Choice {
  const char* yield;        // shouyi
  const char* description;  // DescriptText
};

// By NewProjectType.
constexpr Choice kChoices[] = {
    {"编程+15",
     "无论是谁，都不是生下来就会写代码的。一个软件工程专业的学生，需要终生学习，才能在未来成为一个"
     "优秀的程序员。而这一切，都要从模仿别人的代码，一遍又一遍地调试开始。"},
    {"低下载量，极低收入。属性要求低",
     "脚本，一般为了实现某个小型功能而编写。往往用直接贴代码的形式分享于互联网，多为提供给那些能够"
     "读懂代码的使用者所使用。无论什么水平，只要有一定的编程基础就能够编写自己的脚本。"},
    {"低下载量，低收入。属性要求一般",
     "插件，一般为附属于一些应用程式的辅助工具。多用于多方面拓展应用程式的功能，需要一定的技术门槛"
     "。"},
    {"中下载量，中收入。属性要求高",
     "应用程式是针对某种应用目的而设计的软件，多作为工具被用户所使用。要写出一个优秀，受欢迎的应用"
     "程式，必须针对性地对用户需求做出详细的调查，合理的设计，以及较高的编程水平。"},
    {"中下载量，高收入。属性要求很高",
     "游戏软件是专为娱乐用户为目的开发的应用，游戏有最高的收益，同时也很容易吸引用户下载，然而游戏"
     "的开发也是最为困难的。"},
};

// Guards the index into kChoices: with five rows, 0 to 4 pass, while -1 or 5 cast to the enum
// fails.
bool IsChoice(NewProjectType c) {
  const int i = static_cast<int>(c);
  return i >= 0 && i < static_cast<int>(std::size(kChoices));
}

// Project types start at 0 but choices start with practice, so 游戏软件 (4) becomes type 3. Practice
// itself would give -1; DoAction returns before reaching this for it.
VErivProjectType ProjectTypeOf(NewProjectType c) {
  return static_cast<VErivProjectType>(static_cast<int>(c) - 1);
}

// The practice's outcome, when the cover is over, whatever became of the window meanwhile.
void PracticeOutcome() {
  // Without a protagonist the skill, health and happiness changes are skipped, but the line and
  // the event below still come.
  if (PlayerPropertise* p = coding::Protagonist()) {
    p->GainCodeSkillAndTalk(NewProjectPanel::kPracticeSkill);
    p->HealthLose(1);
    p->HappinessLoseInfix(2);
  }
  coding::SayWordAndEventOccur(NewProjectPanel::kPracticeLine, NewProjectPanel::kPracticeEvent);
}

}  // namespace

// Old listeners are removed first because this runs at every enable; otherwise a reopened panel
// would run ShowAction several times for one click.
void NewProjectPanel::SetThis() {
  const std::pair<engine::ui::Button*, NewProjectType> buttons[] = {
      {PracticeBtn.get(), NewProjectType::练习编程},
      {JBBtn.get(), NewProjectType::编写脚本},
      {PliBtn.get(), NewProjectType::编写插件},
      {AppBtn.get(), NewProjectType::应用程式},
      {GameBtn.get(), NewProjectType::游戏软件}};
  engine::Handle<NewProjectPanel> self(this);
  for (const auto& [button, choice] : buttons) {
    if (!button) continue;
    button->onClick.removeAllListeners();
    // The init capture gives the lambda its own copy of the choice; before C++20 a structured
    // binding cannot be captured by its plain name.
    button->onClick.addListener([self, choice = choice] {
      if (!self) return;
      self->ShowAction(choice);
      coding::Click();
    });
  }
}

// The project minimums are read from the fields at each call, so a changed field counts from the
// next ShowAction.
int NewProjectPanel::MinimumFor(NewProjectType choice) const {
  switch (choice) {
    case NewProjectType::练习编程:
      return 0;
    case NewProjectType::编写脚本:
      return 脚本最低编程需求;
    case NewProjectType::编写插件:
      return 插件最低编程需求;
    case NewProjectType::应用程式:
      return 应用程序最低编程需求;
    case NewProjectType::游戏软件:
      return 游戏最低编程需求;
  }
  return 0;
}

// An unknown value is logged and leaves the panel as it was. Otherwise the labels change first,
// then the action button loses its former listener, so that looking through several choices does
// not pile up actions on one click.
void NewProjectPanel::ShowAction(NewProjectType choice) {
  if (!IsChoice(choice)) {
    engine::Log::warning("SomethingWrong: no new-work choice " +
                         std::to_string(static_cast<int>(choice)));
    return;
  }
  const Choice& c = kChoices[static_cast<int>(choice)];
  if (shouyi) shouyi->text = c.yield;
  if (DescriptText) DescriptText->text = c.description;
  if (!NewProjectBtn) return;
  // The button acts only for the choice shown now.
  NewProjectBtn->onClick.removeAllListeners();
  engine::Handle<NewProjectPanel> self(this);
  // Both branches below bind this same action; it keeps the choice by value and the panel by
  // handle, so it does nothing once the panel is gone.
  const auto act = [self, choice] {
    if (!self) return;
    self->DoAction(choice);
    coding::Click();
  };
  if (choice == NewProjectType::练习编程) {
    NewProjectBtn->interactable = true;
    if (NewProjectBtnText) NewProjectBtnText->text = kPracticeText;
    if (EffectionText) EffectionText->text = kPracticeEffect;
    NewProjectBtn->onClick.addListener(act);
    return;
  }
  const PlayerPropertise* p = coding::Protagonist();
  const int minimum = MinimumFor(choice);
  // Reaching the minimum is enough: with a minimum of 120, a skill of 119.5 stays locked and 120
  // unlocks. Without a protagonist every project type is locked.
  const bool unlocked = p && p->GetDisplayCodeSkill() >= static_cast<float>(minimum);
  NewProjectBtn->interactable = unlocked;
  if (NewProjectBtnText) NewProjectBtnText->text = kNewProjectText;
  if (EffectionText)
    EffectionText->text = unlocked ? "" : "编程>" + std::to_string(minimum) + "时解锁";
  // A locked choice leaves the button with no listener at all, besides not being interactable.
  if (unlocked) NewProjectBtn->onClick.addListener(act);
}

void NewProjectPanel::DoAction(NewProjectType choice) {
  if (choice == NewProjectType::练习编程) {
    // A null timer ends the practice here, with no points spent and no outcome.
    Timer* timer = coding::CalendarFor(kPracticeCost);
    if (!timer) return;
    timer->ActionPointComsume(kPracticeCost);
    // The outcome is passed as a plain function that holds nothing of the panel, so it does not
    // depend on the panel still existing.
    timer->ActionPointComsumeLong(&PracticeOutcome, kPracticeCover);
    return;
  }
  if (!IsChoice(choice)) return;
  // One unfinished project blocks a new one: the protagonist says so and the panel stays open for
  // another choice. Without a hub this check is skipped.
  InteractiveManager* hub = InteractiveManager::Instance.get();
  if (hub && hub->CheckCodingProgram()) {
    speech::SayMyWord(kUnfinishedLine);
    return;
  }
  if (veriv) veriv->NewProject(ProjectTypeOf(choice));
  CloseThis();
}

void NewProjectPanel::CloseThis() {
  // The animation needs its component; a panel without one is simply hidden.
  if (auto* anim = gameObject().getComponent<UIAnimation>())
    startSequence(anim->ScaleOut(ScaleSeconds));
  else
    gameObject().setActive(false);
}

engine::GameObject* buildNewProjectPanel(engine::GameObject* parent, Veriv* veriv) {
  namespace w = widgets;
  using engine::GameObject;
  const Authored& a = Authored::get("Veriv");
  GameObject* root = w::fullScreen("NewProjectPanel", parent);
  w::box(root, a.getColor("PanelColor", {0.96f, 0.96f, 0.98f, 1}));
  root->addComponent<UIAnimation>()->SetZero();
  auto* panel = root->addComponent<NewProjectPanel>();
  panel->veriv = veriv;
  // The authored values replace the zeros of the fields; the defaults here, 0, 50, 120 and 200,
  // apply when the document has none.
  panel->脚本最低编程需求 = a.getInt("脚本最低编程需求", 0);
  panel->插件最低编程需求 = a.getInt("插件最低编程需求", 50);
  panel->应用程序最低编程需求 = a.getInt("应用程序最低编程需求", 120);
  panel->游戏最低编程需求 = a.getInt("游戏最低编程需求", 200);
  engine::Handle<NewProjectPanel> h(panel);

  const engine::Color ink = a.getColor("InkColor", {0.15f, 0.15f, 0.18f, 1});
  const engine::Color color = a.getColor("ButtonColor", {0.25f, 0.5f, 0.8f, 1});
  const float width = a.getFloat("Width", 900);
  const float height = a.getFloat("Height", 540);
  // The five choices in a column on the left, what the chosen one is on the right.
  const char* names[] = {"PracticeBtn", "JBBtn", "PliBtn", "AppBtn", "GameBtn"};
  const char* captions[] = {"PracticeText", "ScriptText", "PluginText", "AppText", "GameText"};
  engine::ui::Button* choices[5];
  // With the default 900 by 540, the column stands at x -320 and the buttons at y 160, 80, 0, -80
  // and -160.
  const float columnX = -width * 0.5f + 130;
  for (int i = 0; i < 5; ++i)
    choices[i] = w::button(names[i], root, {columnX, height * 0.5f - 110 - 80.0f * i}, {220, 64},
                           a.getText(captions[i]), color, {}, 24);
  // The indexes follow the order of names and captions above, so the three lists must be reordered
  // together. The handles must be set before the panel is next enabled, since SetThis skips an
  // empty one.
  panel->PracticeBtn = choices[0];
  panel->JBBtn = choices[1];
  panel->PliBtn = choices[2];
  panel->AppBtn = choices[3];
  panel->GameBtn = choices[4];

  const float paneX = 130;
  const float paneWidth = width - 340;
  panel->shouyi = w::label("shouyi", root, {paneX, height * 0.5f - 80}, {paneWidth, 44}, "", 26,
                           engine::ui::TextAnchor::MiddleLeft, ink);
  panel->DescriptText = w::label("DescriptText", root, {paneX, 20}, {paneWidth, 220}, "", 22,
                                 engine::ui::TextAnchor::UpperLeft, ink);
  panel->EffectionText = w::label("EffectionText", root, {paneX, -height * 0.5f + 130},
                                  {paneWidth, 40}, "", 22, engine::ui::TextAnchor::MiddleCenter,
                                  a.getColor("RedColor", {0.85f, 0.2f, 0.2f, 1}));
  engine::ui::Button* go = w::button("NewProjectBtn", root, {paneX - 110, -height * 0.5f + 60},
                                     {200, 64}, "", color, {}, 26);
  go->interactable = false;  // until a choice is shown
  panel->NewProjectBtn = go;
  // The caption is empty for now, but its text object is fetched here so that ShowAction can fill
  // it for each choice.
  panel->NewProjectBtnText = go->gameObject().findDeep("Text")->getComponent<engine::ui::Text>();
  w::button("CloseProjectPanel", root, {paneX + 110, -height * 0.5f + 60}, {200, 64},
            a.getText("BackText"), a.getColor("CloseColor", {0.6f, 0.25f, 0.25f, 1}), [h] {
              if (h && h->veriv) h->veriv->CloseProjectPanel();
            });
  root->setActive(false);
  return root;
}

}  // namespace game
