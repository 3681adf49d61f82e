/*
 * Runs the exam day as a coroutine and builds the widgets it drives. Enabling the panel calls
 * ExamBeggin, which starts ExamDay; from then on the sequence moves forward by timed waits and by
 * two flags: update turns a mouse press into waitForClick, and an option's callback sets
 * IsButtonClick. Rows are made from the UiTemplate members, go into TextBox, and FitTextBox grows
 * the box to hold them. SubjectManager must examine the year before the result grid is shown,
 * because the grid reads the scores as it becomes active. buildExamPanel fills in the handles and
 * templates and leaves the panel hidden.
 */
#include "studies/ExamPanel.h"

#include <algorithm>

#include "core/interface/ButtonPanel.h"
#include "core/interface/SceneWidgets.h"
#include "core/interface/SoundManager.h"
#include "core/interface/UIAnimation.h"
#include "core/run/GameManager.h"
#include "core/scenes/Authored.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "studies/ExamResultPanel.h"
#include "studies/SubjectManager.h"

namespace game {

ExamPanel::ExamPanel()
    : contentArray{"今天是考试日，不知不觉，一个学期就过去了。；也不知道自己到底做了些什么，时间就是"
                   "这样，偷偷地从指尖溜走。；距离正式发卷还有一点时间，我现在该干点什么？"},
      OptionTitleArray{"深呼吸，放松", "抓紧再看会书", "求老天保佑", "看窗外发呆",
                       "和前座同学聊会天"} {}

void ExamPanel::onEnable() { ExamBeggin(); }

void ExamPanel::ExamBeggin() {
  // The old run is stopped first, so that two sequences never write into the same box or compete
  // for the same click flags.
  stopSequence(running_);
  running_ = startSequence(ExamDay());
}

void ExamPanel::update() {
  // A press counts only while ShowLine has opened the window; clicks during a fade or while the
  // options are up are dropped. The flag stays set until ShowLine consumes it.
  if (ClickerContinueIsReady && engine::Input::getMouseButtonDown(0)) waitForClick = true;
}

void ExamPanel::NextYear() {
  if (!NextYearButton) return;
  auto* button = NextYearButton->gameObject().getComponent<engine::ui::Button>();
  // Pressed once: a second press in the same year would change the year twice.
  if (button && !button->interactable) return;
  // Stays off until ExamDay reaches its end in a later year and switches it on again. It is set
  // before the year change, so nothing that call triggers can press the button a second time.
  if (button) button->interactable = false;
  if (SoundManager::Instance) SoundManager::Instance->PlayGameClickSound();
  if (GameManager::Instance)
    GameManager::Instance->NextSchoolYear();
  else
    engine::Log::error("ExamPanel: no game manager for the next school year");
}

void ExamPanel::ClearTextBox() {
  if (!TextBox) return;
  // Runs from the last child to the first because detaching a child shortens the list being
  // walked.
  for (size_t i = TextBox->childCount(); i-- > 0;) {
    engine::GameObject* child = TextBox->child(i);
    // Gone at the end of the frame; out of sight, the layout and the height at once.
    child->setActive(false);
    // FitTextBox counts children whether active or not, so a row that was merely hidden would
    // still add its height.
    child->setParent(nullptr);
    child->destroy();
  }
}

void ExamPanel::FitTextBox() {
  if (!TextBox) return;
  const float spacing = TextBoxLayout ? TextBoxLayout->spacing : 0;
  const float top = TextBoxLayout ? TextBoxLayout->padding.top : 0;
  const size_t n = TextBox->childCount();
  float sum = 0;
  for (size_t i = 0; i < n; ++i) sum += TextBox->child(i)->transform().sizeDelta.y;
  // With 44-high lines, spacing 14 and top padding 20, three lines need 132 + 28 + 20 = 180, which
  // leaves a starting height of 560 alone; twelve need 528 + 154 + 20 = 702 and the box grows to
  // that. An empty box gives a sum below the start and changes nothing.
  const float height = sum + spacing * (static_cast<float>(n) - 1) + top;
  if (height > OriginHeight) TextBox->transform().sizeDelta.y = height;
}

engine::GameObject* ExamPanel::PlaceLine(const std::string& text) {
  engine::GameObject* l = line ? line(TextBox.get()) : nullptr;
  if (!l) return nullptr;
  if (auto* t = l->getComponentInChildren<engine::ui::Text>(true)) {
    t->text = text;
    // The text must be set before its preferred height is read. A short line keeps the template's
    // height; a wrapped one grows, and FitTextBox then has to see the new size.
    l->transform().sizeDelta.y = std::max(l->transform().sizeDelta.y, t->preferredHeight());
  }
  FitTextBox();
  return l;
}

// The text is taken by value because the coroutine keeps running after the caller's expression has
// ended. If no row could be made, the line is still waited for, so the player has to click once
// with nothing new on screen.
engine::Sequence ExamPanel::ShowLine(std::string text) {
  engine::Handle<engine::GameObject> l(PlaceLine(text));
  UIAnimation* fade = l ? l->getComponent<UIAnimation>() : nullptr;
  if (fade) co_await fade->FadeIn(0.5f);
  // Opened only after the fade, so an impatient click cannot skip a line that is not yet readable.
  ClickerContinueIsReady = true;
  while (!waitForClick) co_await engine::Wait::frame();
  waitForClick = false;
  ClickerContinueIsReady = false;
  // One frame between this click and whatever follows; a next line without a fade would open its
  // window at once and could take the same press.
  co_await engine::Wait::frame();
}

engine::Sequence ExamPanel::ExamDay() {
  // Everything a previous year left behind is reset here, since the same panel object serves each
  // exam day: rows, buttons, box height and all three flags.
  ClearTextBox();
  if (NextYearButton) NextYearButton->gameObject().setActive(false);
  if (GameOverPanel) GameOverPanel->gameObject().setActive(false);
  if (TextBox) TextBox->transform().sizeDelta.y = OriginHeight;
  waitForClick = false;
  IsButtonClick = false;
  ClickerContinueIsReady = false;
  co_await engine::Wait::seconds(0.75f);

  if (Bg) co_await Bg->FadeIn(0.2f);

  // The narration, sentence by sentence.
  if (!contentArray.empty()) {
    // Indexing relies on the upper bound of range being exclusive. The constructor supplies one
    // narration, so the index is 0, and its two "；" give three sentences and therefore three
    // clicks.
    const std::string narration = contentArray[static_cast<size_t>(
        engine::Random::range(0, static_cast<int>(contentArray.size())))];
    for (const std::string& sentence : engine::split(narration, "；")) co_await ShowLine(sentence);
  }

  // What to do before the papers come: three of the five, none of them changes anything.
  engine::GameObject* row = buttonPanel && TextBox ? buttonPanel(TextBox.get()) : nullptr;
  FitTextBox();
  std::vector<std::string> left = OptionTitleArray, titles;
  for (int i = 0; i < 3 && !left.empty(); ++i) {
    const size_t k = static_cast<size_t>(engine::Random::range(0, static_cast<int>(left.size())));
    titles.push_back(left[k]);
    // Removing the drawn title keeps the choices distinct. If k is 1 in the first draw, "抓紧再看会书"
    // is taken and index 1 then means "求老天保佑".
    left.erase(left.begin() + static_cast<std::ptrdiff_t>(k));
  }
  if (auto* options = row ? row->getComponent<ButtonPanel>() : nullptr) {
    // The buttons keep this callback, so it holds a handle instead of a bare pointer and does
    // nothing once the panel is gone. Without a row or its ButtonPanel the wait is skipped too,
    // and the day goes on instead of hanging.
    engine::Handle<ExamPanel> self(this);
    options->SetButtonPanel(titles, [self] {
      if (self) self->ButtonClick();
    });
    while (!IsButtonClick) co_await engine::Wait::frame();
  }

  if (Bg) co_await Bg->FadeOut(0.2f);
  if (考试中text) {
    co_await 考试中text->FadeIn(1);
    if (考试中text) co_await 考试中text->FadeOut(1);
  }

  // Done while Bg is faded out, so the narration and options vanish unseen and the box is empty
  // when it returns with the results.
  ClearTextBox();
  if (SubjectManager::Instance)
    SubjectManager::Instance->ExamBeggin();
  else
    engine::Log::error("ExamPanel: no studies service; nothing is examined");
  if (Bg) co_await Bg->FadeIn(0.2f);

  co_await ShowLine(kResultLine);

  // Must come after the exam: the new grid is inactive and reads the subjects' scores only when
  // the fade activates it. Alpha is set to 0 beforehand so that it does not flash up at full
  // strength.
  engine::GameObject* grid = ExamResultPanel && TextBox ? ExamResultPanel(TextBox.get()) : nullptr;
  if (grid) {
    UIAnimation* fade = grid->getComponent<UIAnimation>();
    if (!fade) fade = grid->addComponent<UIAnimation>();
    fade->Group(0)->alpha = 0;
    co_await fade->FadeIn(0.5f);  // shows the grid, which fills itself
  }
  // The grid is created with height 0 and gets its real one while filling itself, so the box can
  // be measured only now. Ten subjects make a grid 498 high; with the 44-high result line that is
  // 542 + 14 + 20 = 576, just over 560.
  FitTextBox();

  // A lost run ends here: neither the summary nor the next-year button appears, and the game-over
  // panel's own button is the way on.
  if (SubjectManager::Instance && SubjectManager::Instance->CheckGameIsOver()) {
    if (GameOverPanel) co_await GameOverPanel->ScaleIn(0.2f);
    co_return;
  }
  const std::string summary =
      SubjectManager::Instance ? SubjectManager::Instance->GetVocationResultText() : "";
  co_await ShowLine(summary);

  if (NextYearButton) {
    // NextYear switched the button off last year; without this it would appear but ignore presses.
    if (auto* b = NextYearButton->gameObject().getComponent<engine::ui::Button>())
      b->interactable = true;
    NextYearButton->Group(0)->alpha = 0;
    co_await NextYearButton->FadeIn(0.5f);
  }
}

// ---- the template -----------------------------------------------------------------------------

engine::GameObject* buildExamPanel(engine::GameObject* parent) {
  namespace w = widgets;
  using engine::GameObject;
  const Authored& a = Authored::get("ExamPanel");
  const engine::Color ink = a.getColor("TextColor", {0.15f, 0.15f, 0.15f, 1});
  GameObject* root = w::fullScreen("ExamPanel", parent);
  w::box(root, a.getColor("Backdrop", {0.1f, 0.1f, 0.12f, 1}));
  auto* panel = root->addComponent<ExamPanel>();
  engine::Handle<ExamPanel> h(panel);

  GameObject* bg = w::fullScreen("Bg", root);
  w::box(bg, a.getColor("Background", {0.93f, 0.92f, 0.88f, 1}));
  auto* bgFade = bg->addComponent<UIAnimation>();
  bgFade->Group(0)->alpha = 0;
  bg->setActive(false);
  panel->Bg = bgFade;

  const float width = a.getFloat("TextBoxWidth", 1040);
  panel->OriginHeight = a.getFloat("TextBoxHeight", 560);
  GameObject* box = GameObject::createUi("TextBox", bg);
  engine::Transform& t = box->transform();
  // Anchored and pivoted at the top centre, so a larger height extends the box downwards and the
  // first line stays where it is.
  t.anchorMin = t.anchorMax = {0.5f, 1};
  t.pivot = {0.5f, 1};
  t.anchoredPosition = {0, -a.getFloat("TextBoxTop", 30)};
  t.sizeDelta = {width, panel->OriginHeight};
  auto* layout = box->addComponent<engine::ui::VerticalLayoutGroup>();
  layout->spacing = a.getFloat("LineSpacing", 14);
  layout->padding.top = a.getFloat("TopPadding", 20);
  // Rows keep their own sizes; stretched ones would no longer match the heights FitTextBox adds
  // up.
  layout->childForceExpandWidth = false;
  layout->childForceExpandHeight = false;
  layout->childAlignment = engine::ui::TextAnchor::UpperCenter;
  panel->TextBox = box;
  panel->TextBoxLayout = layout;

  const int fontSize = a.getInt("LineFontSize", 28);
  // Captures by value, because the template is called during the exam day, long after this
  // function has returned.
  panel->line = [width, fontSize, ink](GameObject* p) {
    engine::ui::Text* text = w::label("Line", p, {0, 0}, {width - 40, 44}, "", fontSize,
                                      engine::ui::TextAnchor::MiddleCenter, ink);
    // Starts invisible; ShowLine fades the row in through this same component.
    text->gameObject().addComponent<UIAnimation>()->Group(0)->alpha = 0;
    return &text->gameObject();
  };
  const engine::Color optionColor = a.getColor("OptionColor", {0.3f, 0.5f, 0.75f, 1});
  panel->buttonPanel = [optionColor](GameObject* p) {
    GameObject* row = w::rect("ButtonPanel", p, {0, 0}, {960, 80});
    auto* options = row->addComponent<ButtonPanel>();
    // Centres at -320, 0 and 320 with a width of 290 leave gaps of 30 and span -465 to 465, inside
    // the 960-wide row.
    for (int i = 0; i < 3; ++i)
      options->ButtonList.push_back(w::button("Option" + std::to_string(i), row,
                                              {-320.0f + 320.0f * static_cast<float>(i), 0},
                                              {290, 70}, "", optionColor, {}, 26));
    return row;
  };
  panel->ExamResultPanel = [width](GameObject* p) {
    GameObject* grid = buildExamResultPanel(p, width);
    return grid;
  };

  GameObject* caption = w::fullScreen("考试中text", root);
  w::label("Text", caption, {0, 0}, {800, 100}, a.getText("WritingText"), 48);
  panel->考试中text = caption->addComponent<UIAnimation>();
  panel->考试中text->Group(0)->alpha = 0;
  caption->setActive(false);
  panel->考试日Text = &w::label("考试日Text", root, {0, 300}, {400, 60}, a.getText("TitleText"), 36,
                                engine::ui::TextAnchor::MiddleCenter, ink)
                           ->gameObject();
  panel->考试日Text->setActive(false);

  engine::ui::Button* next = w::button(
      "NextYearButton", root, {a.getFloat("NextYearX", 480), a.getFloat("NextYearY", -300)},
      {260, 72}, a.getText("NextYearText"), a.getColor("ButtonColor", {0.25f, 0.5f, 0.8f, 1}), [h] {
        if (h) h->NextYear();
      });
  panel->NextYearButton = next->gameObject().addComponent<UIAnimation>();
  next->gameObject().setActive(false);

  GameObject* over = w::rect("GameOverPanel", root, {0, -40}, {640, 320});
  w::box(over, a.getColor("GameOverColor", {0.25f, 0.1f, 0.1f, 0.96f}));
  w::label("Text", over, {0, 60}, {580, 120}, a.getText("GameOverText"), 30);
  w::button("GameLose", over, {0, -90}, {240, 72}, a.getText("GameOverButtonText"),
            a.getColor("GameOverButtonColor", {0.6f, 0.25f, 0.25f, 1}), [] {
              if (GameManager::Instance) GameManager::Instance->GameLose();
            });
  panel->GameOverPanel = over->addComponent<UIAnimation>();
  over->setActive(false);

  root->setActive(false);  // shown by the end of the last day
  return root;
}

}  // namespace game
