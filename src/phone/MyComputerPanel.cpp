/*
 * Runs the desk computer's window and builds its widgets. Showing the window triggers onEnable,
 * which settles the icons and starts the scale in; closing plays the scale out, which hides it.
 * Most program buttons lead to OpenProgram, which has the program slot build the window registered
 * under a template name, while course selection and the game-box page are parts of this window
 * that are shown and hidden. The static course-selection flag is shared with the studies and the
 * hub, and opening the entry clears it.
 */
#include "phone/MyComputerPanel.h"

#include "core/interface/MessageManager.h"
#include "core/interface/SceneWidgets.h"
#include "core/interface/SoundManager.h"
#include "core/interface/UIAnimation.h"
#include "core/run/GameManager.h"
#include "core/scenes/Authored.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "phone/MailBoxButton.h"
#include "studies/SelcectCourseSystem.h"

namespace game {

namespace {

void Click() {
  if (SoundManager::Instance) SoundManager::Instance->PlayGameClickSound();
}

}  // namespace

void MyComputerPanel::onEnable() {
  // Without a GameManager the channel counts as another one, so the game-box icon is shown.
  const bool brellow =
      GameManager::Instance && GameManager::Instance->packageFor == PackageFor::ForBrellow;
  if (youxiheziIcon) youxiheziIcon->setActive(!brellow);
  // A plain substring search: the button shows if the protagonist's Chinese name occurs anywhere
  // in the setting, whatever separates the names. Without a GameManager the button keeps its
  // present state.
  if (VerivButton && GameManager::Instance)
    VerivButton->setActive(CodingAppWorlds.find(mainCharacterChinese(
                               GameManager::Instance->WhosWorld)) != std::string::npos);
  if (ComputerBg) scaling_ = startSequence(ComputerBg->ScaleIn(ScaleSeconds));
}

void MyComputerPanel::OpenComputerPanel() {
  Click();
  gameObject().setActive(true);
}

// Both directions share scaling_, so the running one can be stopped before the other starts. A
// window without an animation is hidden at once.
void MyComputerPanel::CloseComputer() {
  Click();
  stopSequence(scaling_);  // a scale in still under way would hold the scale out back
  if (ComputerBg)
    scaling_ = startSequence(ComputerBg->ScaleOut(ScaleSeconds));  // hides the window at its end
  else
    gameObject().setActive(false);
}

void MyComputerPanel::OpenProgram(const std::string& templateName) {
  Click();
  // The window itself is the parent when there is no program area. An empty result opens nothing,
  // and the click has sounded by then.
  engine::GameObject* window =
      Programs.Build(templateName, ExePanel ? ExePanel.get() : &gameObject());
  if (window) window->setActive(true);
}

void MyComputerPanel::OpenXuankeSystem() {
  Click();
  if (!IsSelectCourSystemActive) {
    if (MessageManager::Instance)
      MessageManager::Instance->ShowMessageImmediate("选课系统现在未开放", MessageColor::Red);
    return;
  }
  // Without a GameManager this is false, and ordinary course selection is chosen.
  const bool lastYear =
      GameManager::Instance && GameManager::Instance->CurrentSchoolYear == GameManager::LastYear;
  if (lastYear) {
    engine::GameObject* window =
        Programs.Build(kXuanLunWenPanel, ExePanel ? ExePanel.get() : &gameObject());
    if (window) window->setActive(true);
  } else if (XuankeSystem) {
    XuankeSystem->setActive(true);  // it scales itself in
  } else {
    engine::Log::warning("MyComputerPanel: no course-selection window");
  }
  // Cleared after the choice of window, so a second press gets the red notice until
  // SelectCourseSystemSetActive is called again.
  IsSelectCourSystemActive = false;
}

void MyComputerPanel::OpenTamselPanel() {
  Click();
  if (!游戏盒Panel) return;
  // The page is opened only if it carries an animation. It is activated first, so that the scale
  // in plays on a visible page; the sequence is started on this component, not on the page.
  if (auto* anim = 游戏盒Panel->getComponent<UIAnimation>()) {
    游戏盒Panel->setActive(true);
    startSequence(anim->ScaleIn(ScaleSeconds));
  }
}

void MyComputerPanel::CloseTamselPanel() {
  Click();
  if (!游戏盒Panel) return;
  if (auto* anim = 游戏盒Panel->getComponent<UIAnimation>())
    startSequence(anim->ScaleOut(ScaleSeconds));  // hides the page at its end
}

void MyComputerPanel::OpenTamselurl() {
  if (!engine::Application::openURL(TamselUrl))
    engine::Log::warning("MyComputerPanel: the game box's page could not be opened");
}

namespace {

// A program button's picture, "Enviroment/Computer/Programs/<button>" (170 x 110), its caption
// moved onto the plate along the picture's bottom.
void programPicture(engine::GameObject* button, const Authored& a) {
  if (auto* img = button->getComponent<engine::ui::Image>()) {
    // The picture is found by the button's object name: "LOLButton" reads
    // "Enviroment/Computer/Programs/LOLButton". Renaming a button therefore changes the picture it
    // looks for.
    img->sprite = "Enviroment/Computer/Programs/" + button->name();
    // White replaces the button's own colour, which would otherwise tint the picture.
    img->color = engine::Color::white();
    img->placeholderName = false;  // the caption says what it is
  }
  if (engine::GameObject* caption = button->find("Text")) {
    // Anchored to both bottom corners with no extra width, the caption is as wide as the button at
    // any size: a strip 28 high, raised 6 from the bottom edge.
    engine::Transform& t = caption->transform();
    t.anchorMin = {0, 0};
    t.anchorMax = {1, 0};
    t.pivot = {0.5f, 0};
    t.sizeDelta = {0, 28};
    t.anchoredPosition = {0, 6};
    if (auto* text = caption->getComponent<engine::ui::Text>()) {
      text->fontSize = 20;
      text->color = a.getColor("ProgramTextColor", {0.29f, 0.24f, 0.21f, 1});
    }
  }
}

}  // namespace

engine::GameObject* buildMyComputerPanel(engine::GameObject* parent) {
  namespace w = widgets;
  using engine::GameObject;
  const Authored& a = Authored::get("MyComputerPanel");
  GameObject* root = w::rect("MyComputerPanel", parent, {0, 0},
                             {a.getFloat("Width", 900), a.getFloat("Height", 560)});
  w::box(root, a.getColor("Background", {0.12f, 0.16f, 0.22f, 0.97f}));
  w::backdrop(root, "Enviroment/Computer/Window");  // the window with its title bar and desktop
  auto* anim = root->addComponent<UIAnimation>();
  auto* panel = root->addComponent<MyComputerPanel>();
  panel->ComputerBg = anim;
  panel->TamselUrl = a.getString("TamselUrl", "");
  // The button callbacks capture this handle by value and test it on each press, so they do not
  // rely on the panel still being there.
  engine::Handle<MyComputerPanel> h(panel);
  const float top = a.getFloat("Height", 560) * 0.5f;

  // At the height of 560, top is 280 and the bar's centre is at 252, so the 56-high bar ends flush
  // with the window's upper edge.
  GameObject* bar = w::rect("TitleBar", root, {0, top - 28}, {a.getFloat("Width", 900), 56});
  w::box(bar, a.getColor("TitleBarColor", {0.08f, 0.1f, 0.14f, 1}));
  w::label("Title", bar, {0, 0}, {600, 56}, a.getText("TitleText"), 30,
           engine::ui::TextAnchor::MiddleCenter, a.getColor("TitleColor", engine::Color::white()));
  w::button("CloseButton", bar, {380, 0}, {120, 46}, a.getText("CloseText"),
            a.getColor("CloseColor", {0.6f, 0.25f, 0.25f, 1}), [h] {
              if (h) h->CloseComputer();
            });

  // The program buttons, four to a row.
  const engine::Color color = a.getColor("ButtonColor", {0.25f, 0.5f, 0.8f, 1});
  const engine::Vec2 size{a.getFloat("ProgramWidth", 170), a.getFloat("ProgramHeight", 110)};
  const float dx = a.getFloat("ProgramSpacingX", 200), dy = a.getFloat("ProgramSpacingY", 150);
  // Starting 1.5 steps left of the centre centres four columns: a spacing of 200 puts them at
  // -300, -100, 100 and 300. The fifth button, slot 4, wraps to column 0 one row down, at y 110 -
  // 150 = -40.
  const float x0 = -1.5f * dx, y0 = a.getFloat("ProgramY", 110);
  int slot = 0;
  // Each call uses up a place, so the order of the calls below is the order on screen. Places are
  // fixed here: a button hidden later leaves its gap.
  const auto nextPlace = [&] {
    const engine::Vec2 pos{x0 + dx * static_cast<float>(slot % 4),
                           y0 - dy * static_cast<float>(slot / 4)};
    ++slot;
    return pos;
  };
  // Takes the operation as a member pointer, so one callback shape serves the programs and the
  // game-box page alike. The button is returned for callers that must show or hide it later.
  const auto program = [&](const char* name, const char* captionKey,
                           void (MyComputerPanel::*op)()) {
    engine::GameObject* b =
        &w::button(name, root, nextPlace(), size, a.getText(captionKey), color, [h, op] {
          if (h) (h.get()->*op)();
        })->gameObject();
    programPicture(b, a);
    return b;
  };
  program("XuankeButton", "XuankeText", &MyComputerPanel::OpenXuankeSystem);
  // The mail box's button carries the mark of unread mail.
  programPicture(buildMailBoxButton(root, nextPlace(), size, color,
                                    [h] {
                                      if (h) h->OpenMailBox();
                                    }),
                 a);
  program("TaobaoButton", "TaobaoText", &MyComputerPanel::OpenTaobao);
  program("LibraryButton", "LibraryText", &MyComputerPanel::OpenLibrarySystem);
  program("LOLButton", "LOLText", &MyComputerPanel::OpenLOL);
  // Kept because onEnable decides at each opening whether this button is seen; the world setting
  // it compares with is stored next.
  panel->VerivButton = program("VerivButton", "VerivText", &MyComputerPanel::OpenVeriv);
  panel->CodingAppWorlds = a.getString("CodingAppWorlds", "");
  panel->youxiheziIcon = program("youxiheziIcon", "GameBoxText", &MyComputerPanel::OpenTamselPanel);

  // The game-box page, then course selection, then the program windows over them all.
  GameObject* box = w::fullScreen("游戏盒Panel", root);
  w::box(box, a.getColor("GameBoxColor", {0.16f, 0.2f, 0.3f, 1}));
  box->addComponent<UIAnimation>();
  w::label("Title", box, {0, 150}, {700, 60}, a.getText("GameBoxTitle"), 32);
  w::button("OpenTamselurl", box, {-110, -120}, {200, 64}, a.getText("GameBoxLinkText"), color,
            [h] {
              if (h) h->OpenTamselurl();
            });
  w::button("CloseTamselPanel", box, {110, -120}, {200, 64}, a.getText("CloseText"),
            a.getColor("CloseColor", {0.6f, 0.25f, 0.25f, 1}), [h] {
              if (h) h->CloseTamselPanel();
            });
  // Hidden until OpenTamselPanel shows it.
  box->setActive(false);
  panel->游戏盒Panel = box;
  panel->XuankeSystem = buildSelcectCourseSystem(root);
  panel->ExePanel = w::fullScreen("ExePanel", root);
  // Left inactive, so that OpenComputerPanel's activation is what runs onEnable and the scale in.
  root->setActive(false);
  return root;
}

}  // namespace game
