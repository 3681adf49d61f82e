/*
 * Plays the thesis defence and what follows it on one panel, as a chain of coroutine sequences:
 * spoken lines and a quiz, the graduation sentences, the certificate, then the ending screen.
 * Buttons lead from one stage to the next, and a flag per stage lets it start once. In the quiz a
 * text is drawn from the world's pool, parsed and shown in a newly built answer box, and the
 * sequence sleeps until the clicked button hands back whether it was right. Right answers are
 * counted in GlobalMemery, and the ending is chosen from facts gathered after the last click. The
 * builder at the end makes the widgets and wires them to these stages.
 */
#include "studies/ThesisDefense.h"

#include <algorithm>

#include "core/calendar/GlobalMemery.h"
#include "core/calendar/Timer.h"
#include "core/interface/SceneWidgets.h"
#include "core/interface/SoundManager.h"
#include "core/interface/UIAnimation.h"
#include "core/player/Player.h"
#include "core/run/GameManager.h"
#include "core/scenes/Authored.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "studies/AfterGraduate.h"
#include "studies/GraduateCertificate.h"
#include "studies/Graduation.h"
#include "studies/RunFacts.h"
#include "studies/SubjectManager.h"

namespace game {

namespace {

// The fixed texts of the defence.
constexpr const char* kEnterRoom = "你走进教室，几位教授已经等候你多时。";
constexpr const char* kStepUp = "你深吸一口气，忐忑地走上讲台。";
constexpr const char* kProfessorSays = "一位教授突然对你说。";
constexpr const char* kThinkAndAnswer = "你想了想，然后回答。";
constexpr const char* kDefenceDone = "你完成了你的论文答辩，静静地等待教授们的提问。";
constexpr const char* kCongratulations = "“恭喜你毕业了。”";
constexpr const char* kCoverText = "答辩中";
constexpr const char* kGraduationDay[] = {
    "你永远也忘不了那一天。",
    "那一天，你们毕业了。",
    "你们把学士帽高高地抛向天空。",
    "你们相拥而泣，互相祝愿一个美好的前程。",
    "你们在校园的每一个角落摆拍。",
    "你们在毕业舞会上尽情起舞。",
    "你们如此努力地在这片校园里留下自己最后的足迹。",
};

std::string Opening(MainCharacterName world) {
  return "“" + mainCharacterChinese(world) + "同学，现在论文答辩正式开始。”";
}

std::string Closing(MainCharacterName world) {
  return "“" + mainCharacterChinese(world) + "同学，问题已经问完了。”";
}

// Without a GameManager the world is Pipi, so the sequences still have a pool and a name to work
// with.
MainCharacterName World() {
  return GameManager::Instance ? GameManager::Instance->WhosWorld : MainCharacterName::Pipi;
}

// The result refers into the list itself. The list must not be empty, and the index relies on
// range leaving out its upper bound: three lines give 0, 1 or 2.
const std::string& Draw(const std::vector<std::string>& lines) {
  return lines[static_cast<size_t>(engine::Random::range(0, static_cast<int>(lines.size())))];
}

// The Button is looked up on the animated object itself. An empty handle, or an object without a
// Button, changes nothing.
void Interactable(const engine::Handle<UIAnimation>& button, bool on) {
  if (!button) return;
  if (auto* b = button->gameObject().getComponent<engine::ui::Button>()) b->interactable = on;
}

}  // namespace

// Splits on ￥, then on ；, then on ：, all full-width characters. The piece "七级：true" becomes the
// option 七级 marked right. A separator inside a question or answer text would add a piece and get
// the entry refused.
bool ParseDefenseQuestion(const std::string& text, DefenseQuestion& out) {
  const std::vector<std::string> parts = engine::split(text, "￥");
  // Cleared before any check, so a reused object keeps no options of an earlier question. When a
  // later answer is refused, the question and the answers read before it stay in the result.
  out = {};
  if (parts.size() != 2) {
    engine::Log::error("SomethingWrong: a defence question without its answers: " + text);
    return false;
  }
  out.question = parts[0];
  for (const std::string& answer : engine::split(parts[1], "；")) {
    const std::vector<std::string> kv = engine::split(answer, "：");
    // The flag is compared exactly, so a misspelt one is an error instead of quietly counting as a
    // wrong answer.
    if (kv.size() != 2 || (kv[1] != "true" && kv[1] != "false")) {
      engine::Log::error("SomethingWrong: a defence answer not of the form text：true|false: " +
                         answer);
      return false;
    }
    out.options.push_back({kv[0], kv[1] == "true"});
  }
  return true;
}

// ---- the answer box --------------------------------------------------------------------------

void ThesisDefenseOptions::ShowOption(const std::vector<ThesisDefenseOption>& Options,
                                      ThesisDefense* defense) {
  thesisDefense = defense;
  // A mismatch is logged but does not stop the quiz: surplus buttons are hidden below, and surplus
  // answers simply get no button.
  if (ButtonList.size() != Options.size())
    engine::Log::error("ThesisDefenseOptions: " + std::to_string(ButtonList.size()) +
                       " buttons for " + std::to_string(Options.size()) + " answers");
  const char* letters[] = {"A", "B", "C"};
  // The click handlers outlive this call, so they hold a handle that can be tested, not the bare
  // pointer.
  engine::Handle<ThesisDefenseOptions> self(this);
  for (size_t i = 0; i < ButtonList.size(); ++i) {
    engine::ui::Button* b = ButtonList[i].get();
    if (!b) continue;
    const bool shown = i < Options.size();
    b->gameObject().setActive(shown);
    if (!shown) continue;
    // The caption joins letter and text: index 1 with 七级 reads "B、七级". Past the third button there
    // is no letter, and the index check keeps the array from being read beyond its end.
    if (auto* t = b->gameObject().getComponentInChildren<engine::ui::Text>(true))
      t->text = std::string(i < 3 ? letters[i] : "") + "、" + Options[i].OptionName;
    // Old listeners go first; otherwise a second call on the same box would leave a button
    // reporting the earlier question's result as well.
    b->onClick.removeAllListeners();
    // Copied out because Options belongs to the caller and the click comes after this method has
    // returned.
    const bool right = Options[i].IsTheRightChoose;
    b->onClick.addListener([self, right] {
      if (!self) return;
      // The whole box is locked before the answer is passed on, so one question yields one answer.
      // ShowOption does not unlock the buttons again; AskQuestion makes a new box for each
      // question instead.
      self->SetOptionInteractableFalse();
      if (self->thesisDefense) self->thesisDefense->ClickOption(right);
    });
  }
}

void ThesisDefenseOptions::SetOptionInteractableFalse() {
  for (const auto& b : ButtonList)
    if (b) b->interactable = false;
}

// ---- the defence -----------------------------------------------------------------------------

ThesisDefense::ThesisDefense() {
  // Entries must keep the form that ParseDefenseQuestion reads. Each has three answers, matching
  // the three buttons AnswerBox makes, and one of them is marked true. AskQuestion removes entries
  // as it uses them, so the pools shrink during a defence.
  QuestionList = {
      "一般建筑的抗震等级为几级？￥六级：false；七级：true；八级：false",
      "从施工的角度，可以根据土的什么性质进行分类？￥坚硬程度：true；承载能力：false；可塑性：fals"
      "e",
      "什么因素可以影响填土压实？￥土的含水率：true；土的粗细：false；土的重量：false",
      "混凝土最高可以从几米的高度自由坠落？￥3米：false；2米：true；1米：false",
  };
  QuestionListXiaohu = {
      "数据int的取值范围为多少？￥正负2^29：false；正负2^31：true；正负2^30：false",
      "哪种线性表需要分配较大空间，插入和删除不需要移动元素？￥静态链表：true；单链表：false；线性"
      "链表：false",
      "串S='software',则它的子串数目是多少个？￥37：true；8：false；36：false",
      "在一个无向图中，所有顶点的度数之和等于所有边数的多少倍？￥1倍：false；2倍：true；4倍：false",
  };
  QuestionListFeifei = {
      "地球上最大的生物系统是什么？￥海洋圈：false；生物圈：true；森林圈：false",
      "在生态系统中，蚯蚓被分为什么类？￥分解者：true；生产者：false；消费者：false",
      "能把生物残骸中的有机物分解的生物有哪些？￥硝化细菌：false；枯草细菌：true；草履虫：false",
      "生态系统中能将太阳能转化到生态群落中的是？￥蚯蚓：false；绿藻：true；酵母菌：false",
  };
  BegginQuestArray = {"同学，你先暂停一下，这里有个问题想问你。",
                      "同学，你停一下回答我们一个问题。", "同学啊，你先别急着说，我先问你个问题。"};
  RightAnscerArray = {"戴眼镜的教授点了点头。", "教授轻轻点点头，表示赞同。",
                      "教授欣慰地说：“不错。”"};
  WrongAnscerArray = {"教授叹了口气，微微摇头。", "教授看着你，露出难以置信的表情。",
                      "“错啦错啦。”戴眼镜教授直摇头。"};
}

void ThesisDefense::awake() {
  // Each defence counts only its own right answers: a run's certificate must not carry the
  // answers of an earlier run of the same process.
  GlobalMemery::ThesisDenfenseRightTimes = 0;
}

// Returns the member itself, not a copy, so that erasing through the reference uses questions up.
// Pipi, like a value outside the switch, gets QuestionList.
std::vector<std::string>& ThesisDefense::PoolOf(MainCharacterName world) {
  switch (world) {
    case MainCharacterName::Xiaohu:
      return QuestionListXiaohu;
    case MainCharacterName::Feifei:
      return QuestionListFeifei;
    case MainCharacterName::Pipi:
      break;
  }
  return QuestionList;
}

int ThesisDefense::QuestionsToAsk(MainCharacterName world) {
  // One more than QuestionTimes, never more than the pool holds.
  const int pool = static_cast<int>(PoolOf(world).size());
  // With QuestionTimes 3 and four questions this is clamp(4, 1, 4) = 4; a QuestionTimes of 9 still
  // gives 4, and a negative one gives 1. The lower bound is min(1, pool) because std::clamp needs
  // it no greater than the upper one: an empty pool gives clamp(4, 0, 0) = 0.
  return std::clamp(QuestionTimes + 1, std::min(1, pool), pool);
}

// The flag is set before the sequence starts, so a repeated call cannot run a second defence over
// the same rows and counters.
void ThesisDefense::ThesisDenfenseBeggin() {
  if (begun_) return;
  begun_ = true;
  startSequence(RunDefence());
}

// Wakes AskQuestion, which is suspended on answer_.next() until a button of the box reports here.
void ThesisDefense::ClickOption(bool RightAndWrong) { answer_.give(RightAndWrong); }

// Returns to the awaiting sequence only when the pause is over. With a Timer the calendar sets its
// length; the fixed CoverSeconds wait stands in when the scene has none.
engine::Sequence ThesisDefense::Cover() {
  // The calendar's cover lies under the message layer, so the panel shows its caption itself.
  if (CoverCaption) CoverCaption->setActive(true);
  if (Timer::Instance)
    co_await Timer::Instance->DoActionPointComsumeLong({}, kCoverText);
  else
    co_await engine::Wait::seconds(CoverSeconds);
  if (CoverCaption) CoverCaption->setActive(false);
}

// Passing true fades the white in, false fades it out again. Callers change the panel between the
// two, while it is hidden. Without a cover both calls return at once and the change simply shows.
engine::Sequence ThesisDefense::White(bool in) {
  if (!WhiteCover) co_return;
  if (in) {
    // Starts from fully transparent, whatever alpha an earlier fade left behind.
    WhiteCover->Group(0)->alpha = 0;
    co_await WhiteCover->FadeIn(0.5f);
  } else {
    co_await WhiteCover->FadeOut(0.5f);
  }
}

engine::Sequence ThesisDefense::RunDefence() {
  const MainCharacterName world = World();
  SubjectManager* sm = SubjectManager::Instance.get();
  // Only logged: the scene still plays to its end, so a missing thesis cannot leave the player
  // stuck in the panel.
  if (!sm || !sm->selectedThesis)
    engine::Log::error(
        "SomethingWrong: the defence begins without a chosen thesis; it is a failed defence and "
        "scores no thesis points");
  engine::Log::info("ThesisDefense: the defence begins");
  co_await Sentence(kEnterRoom);
  co_await Sentence(kStepUp);
  co_await Sentence(Opening(world));
  co_await Cover();
  std::vector<std::string>* pool = &PoolOf(world);
  // Read once, before the loop, because AskQuestion shrinks the pool that QuestionsToAsk measures.
  // Asked again after two of four questions, it would return clamp(4, 1, 2) = 2 and end the quiz
  // halfway. The loop's own test for an empty pool keeps AskQuestion from drawing out of nothing.
  const int questions = QuestionsToAsk(world);
  while (QuestTimesHadAsk < questions && !pool->empty()) co_await AskQuestion(pool);
  ClearRows();
  co_await Sentence(kDefenceDone);
  co_await Sentence(Closing(world));
  co_await Sentence(kCongratulations);
  if (GraduateButton) {
    GraduateButton->Group(0)->alpha = 0;
    co_await GraduateButton->FadeIn(0.2f);
  }
}

// Runs one full round: the interruption, the question, the answer box, the professors' reaction, a
// click to go on and the pause. The pool must hold at least one entry.
engine::Sequence ThesisDefense::AskQuestion(std::vector<std::string>* pool) {
  ClearRows();
  co_await Sentence(Draw(BegginQuestArray));
  co_await Sentence(kProfessorSays);
  const size_t at = static_cast<size_t>(engine::Random::range(0, static_cast<int>(pool->size())));
  // A copy, since the erase on the next line destroys the element. Erasing it is what keeps a
  // question from being asked twice.
  const std::string text = (*pool)[at];
  pool->erase(pool->begin() + static_cast<std::ptrdiff_t>(at));
  DefenseQuestion q;
  // The result is not tested here: a text that yields no options takes the branch below that
  // counts the question as wrong.
  ParseDefenseQuestion(text, q);
  co_await Sentence("“" + q.question + "”");
  co_await Sentence(kThinkAndAnswer);
  bool right = false;
  engine::GameObject* box =
      thesisDefenseOptions && Content ? thesisDefenseOptions(Content.get()) : nullptr;
  if (box) {
    engine::Transform& t = box->transform();
    // Anchors and pivot all sit at the top centre, so the offset below is measured downwards from
    // the top edge of Content.
    t.anchorMin = t.anchorMax = t.pivot = {0.5f, 1};
    // Four sentences have been spoken since ClearRows, and the box goes below them: at a
    // RowSpacing of 56 its top is 235.2 under the edge.
    t.anchoredPosition = {0, -RowSpacing * 4.2f};
  }
  ThesisDefenseOptions* options = box ? box->getComponent<ThesisDefenseOptions>() : nullptr;
  // The wait is entered only when there is something to click; with no box or no options it would
  // never end.
  if (options && !q.options.empty()) {
    options->ShowOption(q.options, this);
    right = co_await answer_.next();
  } else {
    engine::Log::error("ThesisDefense: no answer box for the question; it counts as wrong");
  }
  // Counted whether right, wrong or unanswerable, so RunDefence's loop moves forward in every
  // case.
  ++QuestTimesHadAsk;
  if (right) {
    ++GlobalMemery::ThesisDenfenseRightTimes;
    co_await Sentence(Draw(RightAnscerArray));
  } else {
    co_await Sentence(Draw(WrongAnscerArray));
  }
  co_await WaitClick();
  co_await Cover();
}

// The flag guards against a second click, and the button is also hidden so that it does not stand
// over the graduation scene.
void ThesisDefense::Graduation() {
  if (graduated_) return;
  graduated_ = true;
  if (GraduateButton) {
    Interactable(GraduateButton, false);
    GraduateButton->gameObject().setActive(false);
  }
  startSequence(RunGraduation());
}

engine::Sequence ThesisDefense::RunGraduation() {
  ClearRows();
  co_await White(true);
  // Swapped while the white covers the panel, so the change of picture is not seen as a jump.
  if (image) image->sprite = GraduationSprite;
  co_await White(false);
  for (const char* s : kGraduationDay) co_await Sentence(s);
  if (GetGraduationCertific) {
    GetGraduationCertific->Group(0)->alpha = 0;
    co_await GetGraduationCertific->FadeIn(0.5f);
  }
}

void ThesisDefense::GetCertificate() {
  if (certified_) return;
  certified_ = true;
  // Locked but left visible: the certificate, which fills the screen, opens over it.
  Interactable(GetGraduationCertific, false);
  startSequence(RunCertificate());
}

engine::Sequence ThesisDefense::RunCertificate() {
  co_await White(true);
  // The certificate is made active under the white, but its own sequence starts only after the
  // fade-out, so its first lines are not played behind the cover.
  if (graduateCertificate) graduateCertificate->gameObject().setActive(true);
  co_await White(false);
  if (graduateCertificate) graduateCertificate->DoGraduateCertificate();
}

void ThesisDefense::AfterGradution() {
  if (ended_) return;
  ended_ = true;
  // This is the same button as the certificate's AfterGraduatButton; the builder stores it in both
  // places.
  Interactable(AfterGraduationButton, false);
  startSequence(RunAfterGraduation());
}

// Gathers the facts when the button is clicked, not when the panel is built, so they hold the
// state at the end of the run. Without a Player, code skill and charm count as 0.
engine::Sequence ThesisDefense::RunAfterGraduation() {
  co_await White(true);
  if (afterGraduate) {
    afterGraduate->gameObject().setActive(true);
    const PlayerPropertise* p = Player::Instance ? &Player::Instance->playerPropertise : nullptr;
    graduation::EndingFacts facts;
    facts.world = World();
    facts.graduationPoint = GlobalMemery::GraduationPoint;
    facts.winPoints = run_facts::WinPoints();
    facts.codeSkill = p ? p->GetCodeSkill() : 0;
    facts.charm = p ? p->GetCharm() : 0;
    facts.downloadsAboveMillion = CheckDowmloadMoreThanBllion();
    facts.unionPresident = CheckStudentUnion();
    // The ending is handed over while the white is still up, so the screen is already set when it
    // clears.
    afterGraduate->End(graduation::ChooseEnding(facts));
  }
  co_await White(false);
}

bool ThesisDefense::CheckStudentUnion() { return run_facts::IsUnionPresident(); }

// Despite the name, the test applied is the million one of the graduation rules.
bool ThesisDefense::CheckDowmloadMoreThanBllion() {
  return graduation::DownloadsAboveMillion(run_facts::PublishedDownloads());
}

// ---- the panel -------------------------------------------------------------------------------

namespace {

namespace w = widgets;
using engine::GameObject;
using Anchor = engine::ui::TextAnchor;

GameObject* SentenceRow(GameObject* parent, const Authored& a, float width) {
  GameObject* row = w::rect("SentenceRow", parent, {0, 0}, {width, 50});
  w::label("Text", row, {0, 0}, {width, 50}, "", a.getInt("SentenceSize", 26), Anchor::MiddleCenter,
           a.getColor("TextColor", {0.15f, 0.15f, 0.15f, 1}));
  row->addComponent<UIAnimation>();
  return row;
}

// The buttons are pushed in the order A, B, C, which ShowOption relies on when it pairs button i
// with answer i. They stand at x = -300, 0 and 300; at 280 wide they leave gaps of 20 and fit the
// box of 900.
GameObject* AnswerBox(GameObject* parent, const Authored& a) {
  GameObject* box = w::rect("ThesisDefenseOptions", parent, {0, 0}, {900, 90});
  auto* options = box->addComponent<ThesisDefenseOptions>();
  for (int i = 0; i < 3; ++i) {
    engine::ui::Button* b =
        w::button("Option" + std::to_string(i + 1), box, {-300 + 300.0f * static_cast<float>(i), 0},
                  {280, 70}, "", a.getColor("OptionColor", {0.25f, 0.5f, 0.8f, 1}), {}, 22);
    options->ButtonList.push_back(b);
  }
  return box;
}

// A button that fades in when its turn comes.
engine::Handle<UIAnimation> FadingButton(const std::string& name, GameObject* parent,
                                         engine::Vec2 pos, const std::string& caption,
                                         engine::Color color, std::function<void()> onClick) {
  engine::ui::Button* b =
      w::button(name, parent, pos, {260, 70}, caption, color, std::move(onClick));
  auto* anim = b->gameObject().addComponent<UIAnimation>();
  // Made transparent and inactive, so the button neither shows nor takes clicks until the stage
  // that owns it fades it in.
  anim->Group(0)->alpha = 0;
  b->gameObject().setActive(false);
  return anim;
}

}  // namespace

// The full-screen children are added in the order in which they cover one another: certificate,
// ending, pause caption, white cover. Keep that order when adding a layer. The button handlers
// capture a handle to the defence and do nothing once it is gone.
engine::GameObject* buildThesisDefense(engine::GameObject* parent) {
  const Authored& a = Authored::get("ThesisDefense");
  GameObject* root = w::fullScreen("ThesisDefensePanel", parent);
  engine::ui::Image* bg = w::box(root, a.getColor("Background", {0.93f, 0.92f, 0.88f, 1}));
  bg->sprite = a.getString("DefenceSprite", "");
  auto* defense = root->addComponent<ThesisDefense>();
  engine::Handle<ThesisDefense> h(defense);
  defense->image = bg;
  defense->GraduationSprite = a.getString("GraduationSprite", "");
  defense->TextInterval = a.getFloat("TextInterval", 0.4f);
  defense->QuestionTimes = a.getInt("QuestionTimes", 3);
  defense->RowSpacing = a.getFloat("RowSpacing", 56);
  GameObject* content = w::rect("Content", root, {0, 40}, {1100, 560});
  content->transform().anchoredPosition = {0, 20};
  defense->Content = content;
  // Runs later, for each new row, so it captures nothing and looks the authored values up again
  // instead of holding on to a local of this function.
  defense->sentenceRow = [](GameObject* p) {
    return SentenceRow(p, Authored::get("ThesisDefense"), 1100);
  };
  defense->thesisDefenseOptions = [](GameObject* p) {
    return AnswerBox(p, Authored::get("ThesisDefense"));
  };
  const engine::Color buttonColor = a.getColor("ButtonColor", {0.25f, 0.5f, 0.8f, 1});
  defense->GraduateButton =
      FadingButton("GraduateButton", root, {0, -300}, a.getText("GraduateText"), buttonColor, [h] {
        if (h) h->Graduation();
      });
  defense->GetGraduationCertific = FadingButton("GetCertificateButton", root, {0, -300},
                                                a.getText("CertificateText"), buttonColor, [h] {
                                                  if (h) h->GetCertificate();
                                                });

  // The certificate over the defence.
  const Authored& c = Authored::get("GraduateCertificate");
  GameObject* cert = w::fullScreen("GraduateCertificate", root);
  w::box(cert, c.getColor("Background", {0.98f, 0.95f, 0.86f, 1}));
  auto* certificate = cert->addComponent<GraduateCertificate>();
  certificate->TextInterval = c.getFloat("TextInterval", 0.6f);
  certificate->LineSpacing = c.getFloat("LineSpacing", 62);
  const engine::Color ink = c.getColor("TextColor", {0.2f, 0.15f, 0.1f, 1});
  w::label("Title", cert, {0, 300}, {800, 60}, c.getText("TitleText"), 40, Anchor::MiddleCenter,
           ink);
  GameObject* lines = w::rect("Content", cert, {0, 150}, {1000, 320});
  certificate->Content = lines;
  // The colour is captured by value because the rows are made after this function has returned.
  certificate->line = [ink](GameObject* p) {
    GameObject* row = w::rect("SingleGradeContent", p, {0, 0}, {1000, 56});
    auto* line = row->addComponent<SingleGradeContent>();
    line->StrText = w::label("StrText", row, {-120, 0}, {760, 56}, "", 24, Anchor::MiddleLeft, ink);
    line->GradeText = w::label("GradeText", row, {380, 0}, {240, 56}, "", 26, Anchor::MiddleRight,
                               engine::Color{0.7f, 0.2f, 0.15f, 1});
    row->addComponent<UIAnimation>();
    return row;
  };
  GameObject* total = w::rect("TotalGrade", cert, {0, -150}, {1000, 120});
  auto* totalGrade = total->addComponent<TotalGrade>();
  total->addComponent<UIAnimation>()->Group(0)->alpha = 0;
  w::label("Caption", total, {-200, 20}, {300, 60}, c.getText("TotalText"), 30, Anchor::MiddleLeft,
           ink);
  totalGrade->TotalGradeText =
      w::label("TotalGradeText", total, {100, 20}, {300, 60}, "", 40, Anchor::MiddleLeft, ink);
  GameObject* record =
      &w::label("NewRecordImg", total, {380, 20}, {180, 50}, c.getText("RecordText"), 28,
                Anchor::MiddleCenter, engine::Color{0.85f, 0.2f, 0.1f, 1})
           ->gameObject();
  record->setActive(false);
  totalGrade->NewRecordImg = record;
  engine::ui::Text* confirm = w::label("ComfirmText", total, {-100, -45}, {600, 40},
                                       c.getText("ConfirmText"), 22, Anchor::MiddleLeft, ink);
  totalGrade->ComfirmText = confirm->gameObject().addComponent<UIAnimation>();
  totalGrade->ComfirmText->Group(0)->alpha = 0;
  engine::ui::Text* seal = w::label("Seal", total, {380, -45}, {160, 60}, c.getText("SealText"), 28,
                                    Anchor::MiddleCenter, engine::Color{0.8f, 0.1f, 0.1f, 1});
  totalGrade->Seal = seal->gameObject().addComponent<UIAnimation>();
  totalGrade->Seal->Group(0)->alpha = 0;
  totalGrade->gameObject().setActive(false);
  certificate->totalGrade = totalGrade;
  certificate->AfterGraduatButton =
      FadingButton("AfterGraduatButton", cert, {0, -300}, c.getText("AfterText"), buttonColor, [h] {
        if (h) h->AfterGradution();
      });
  // Stays inactive until RunCertificate opens it under the white.
  cert->setActive(false);
  defense->graduateCertificate = certificate;
  defense->AfterGraduationButton = certificate->AfterGraduatButton;

  // The ending screen over both.
  const Authored& e = Authored::get("AfterGraduate");
  GameObject* ending = w::fullScreen("AfterGraduate", root);
  w::box(ending, e.getColor("Background", {0.1f, 0.1f, 0.14f, 1}));
  auto* after = ending->addComponent<AfterGraduate>();
  after->TextInterval = e.getFloat("TextInterval", 0.4f);
  after->RowSpacing = e.getFloat("RowSpacing", 48);
  after->EnddingTitle = w::label("EnddingTitle", ending, {0, 300}, {800, 60}, "", 40);
  // The ending pictures are drawn 16:9.
  GameObject* picture = w::rect("EnddingImg", ending, {-330, 20}, {540, 304});
  after->EnddingImg = w::box(picture, engine::Color{1, 1, 1, 1});
  GameObject* area = w::rect("TextArea", ending, {270, 20}, {640, 460});
  after->TextArea = area->addComponent<UIAnimation>();
  after->TextArea->Group(0)->alpha = 0;
  GameObject* box = w::rect("TextBox", area, {0, 0}, {640, 460});
  after->Content = box;
  after->sentenceRow = [](GameObject* p) {
    // A sentence of the story may take two lines.
    GameObject* row = w::rect("SentenceRow", p, {0, 0}, {640, 60});
    w::label("Text", row, {0, 0}, {640, 60}, "", 20, Anchor::MiddleLeft)->wrap = true;
    row->addComponent<UIAnimation>();
    return row;
  };
  after->ReturnToMainMenuButton = FadingButton("ReturnToMainMenuButton", ending, {0, -310},
                                               e.getText("ReturnText"), buttonColor, {});
  ending->setActive(false);
  defense->afterGraduate = after;

  // The caption of the pauses while the professors confer.
  GameObject* caption = w::fullScreen("CoverCaption", root);
  w::box(caption, a.getColor("CoverColor", {0, 0, 0, 0.85f}));
  w::label("Text", caption, {0, 0}, {600, 80}, kCoverText, 40);
  caption->setActive(false);
  defense->CoverCaption = caption;

  // The white cover over everything of the panel.
  GameObject* white = w::fullScreen("WhiteCover", root);
  w::box(white, engine::Color{1, 1, 1, 1});
  defense->WhiteCover = white->addComponent<UIAnimation>();
  defense->WhiteCover->Group(0)->alpha = 0;
  white->setActive(false);
  return root;
}

}  // namespace game
