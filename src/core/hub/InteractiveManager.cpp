#include "core/hub/InteractiveManager.h"

#include <functional>
#include <optional>

#include "characters/NpcLabel.h"
#include "core/calendar/BlackCover.h"
#include "core/displays/StudentCardPanel.h"
#include "core/hub/InteractiveSaver.h"
#include "core/hub/MyBed.h"
#include "core/hub/MyBedPanel.h"
#include "core/hub/MyTable.h"
#include "core/interface/MessageManager.h"
#include "core/interface/ProtagonistSpeech.h"
#include "core/interface/SettingPanel.h"
#include "core/interface/SoundManager.h"
#include "core/interface/Templates.h"
#include "core/interface/UIAnimation.h"
#include "core/places/PlaceManager.h"
#include "core/player/Player.h"
#include "core/run/GameManager.h"
#include "engine/Camera.h"
#include "engine/Files.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Physics2D.h"
#include "engine/Resources.h"
#include "engine/SaveFile.h"
#include "engine/Time.h"
#include "engine/Xml.h"
#include "engine/ui/Text.h"
#include "phone/MyComputerPanel.h"
#include "phone/PhonePanel.h"
#include "studies/StudentUnion.h"
#include "studies/ThesisDefense.h"

namespace game {

namespace {

void Click() {
  if (SoundManager::Instance) SoundManager::Instance->PlayGameClickSound();
}

void StopPlayer() {
  if (Player::Instance) Player::Instance->Stop();
}

bool InFeifeisWorld() {
  return GameManager::Instance && GameManager::Instance->WhosWorld == MainCharacterName::Feifei;
}

bool InTheLastYear() {
  return GameManager::Instance && GameManager::Instance->CurrentSchoolYear == GameManager::LastYear;
}

// The first collider hit by a zero-length ray at the pointer's world position, and all of
// them in the order the ray cast reports them.
engine::Collider2D* CheckKickCollider(engine::Vec2 world) {
  return engine::Physics2D::raycastPoint(world).collider;
}

std::vector<engine::Handle<engine::Collider2D>> CheckAllCollider(engine::Vec2 world) {
  std::vector<engine::Handle<engine::Collider2D>> out;
  for (const engine::RaycastHit& hit : engine::Physics2D::raycastPointAll(world))
    out.emplace_back(hit.collider);
  return out;
}

void Later(const char* what) {
  engine::Log::debug(std::string("InteractiveManager: ") + what +
                     " (kept by the phone and the characters when they come)");
}

}  // namespace

void InteractiveManager::awake() {
  Instance.claim(this);
  if (!DayCover)
    DayCover = [](engine::GameObject* parent) { return buildBlackCover(parent, false); };
  if (!ThesisDefensePanel)
    ThesisDefensePanel = [](engine::GameObject* parent) {
      return buildThesisDefenseStandIn(parent);
    };
}

void InteractiveManager::start() {
  // Through the slot, so a handler left on a hook never reaches a hub that is gone.
  auto hub = [](void (InteractiveManager::*op)()) -> AfterAction {
    return [op] {
      if (InteractiveManager* h = InteractiveManager::Instance.get()) (h->*op)();
    };
  };
  if (Timer::Instance) {
    Timer::Instance->AddAfterDayPassEarlyEvent(hub(&InteractiveManager::DeleteDayEmails));
    Timer::Instance->AddAfterDayPassEarlyEvent(hub(&InteractiveManager::ClearTodayMessages));
    Timer::Instance->AddAfterDayPassEarlyEvent(hub(&InteractiveManager::SelectTodayVideo));
    Timer::Instance->AddAfterDayPassEvent(hub(&InteractiveManager::WeChatMessageDayPass));
    Timer::Instance->AddAfterDayPassEvent(hub(&InteractiveManager::SentProjectIncomeMessage));
  } else {
    engine::Log::warning("InteractiveManager: no timer in this scene; the day pass misses the hub");
  }
  if (GameManager::Instance) {
    GameManager::Instance->AddSchoolYearBegginEvent(hub(&InteractiveManager::WeChatMessageDayPass));
    GameManager::Instance->AddSchoolYearBegginEvent(
        hub(&InteractiveManager::SentProjectIncomeMessageVocation));
    GameManager::Instance->AddSchoolYearBegginEvent(hub(&InteractiveManager::SelectTodayVideo));
  }
  // The map's close button closes the phone through here, so the busy flag clears too.
  if (phonePanel)
    phonePanel->CloseThroughHub = [] {
      if (InteractiveManager::Instance) InteractiveManager::Instance->ClosePhoePanel();
    };
}

// ---- tap routing ----------------------------------------------------------------------------

void InteractiveManager::update() {
  const bool pressed = engine::Input::getMouseButtonDown(0);
  const bool layerBusy = MessageManager::Instance && MessageManager::Instance->CheckChild();
  if (!IsUIOperating && !IsMyTableOpen && !engine::Input::isPointerOverInterface() && !layerBusy &&
      pressed)
    RouteTap();
  // A sequence's wait for a click is released by any press, whatever the busy flags.
  if (ClickerContinueIsReady && pressed) waitForClick = true;
  if (timeLimit >= 0) timeLimit -= engine::Time::deltaTime();
}

void InteractiveManager::RouteTap() {
  engine::Camera* cam = engine::Camera::main();
  if (!cam) {
    engine::Log::warning("InteractiveManager: no main camera; the tap is not served");
    return;
  }
  const engine::Vec2 world = cam->screenToWorld(engine::Input::mousePosition());
  if (Player::Instance) Player::Instance->WalkTo(world.x);
  if (!CheckKickCollider(world) || timeLimit >= LabelLockSeconds) return;
  for (const engine::Handle<engine::Collider2D>& hit : CheckAllCollider(world)) {
    if (!hit) continue;  // gone while an earlier hit was served
    engine::GameObject& o = hit->gameObject();
    if (auto* label = o.getComponent<NpcLabel>(); label && label->IsActive) {
      StopPlayer();
      label->IsClick();
      timeLimit = 1;
    }
    if (auto* table = o.getComponent<MyTable>(); table && table->GetIsActive()) {
      StopPlayer();
      table->OpenMyTable();
    }
    if (auto* bed = o.getComponent<MyBed>(); bed && bed->GetIsActive()) {
      StopPlayer();
      bed->OpenMyTable();
    }
    if (auto* door = o.getComponent<StudentUnion>(); door && door->IsActive) {
      StopPlayer();
      OpenStudentUnionPanel();
    }
  }
}

// ---- panels ---------------------------------------------------------------------------------

namespace {

void SetShown(const engine::Handle<engine::GameObject>& panel, bool shown, const char* name) {
  if (panel)
    panel->setActive(shown);
  else
    engine::Log::warning(std::string("InteractiveManager: this scene has no ") + name);
}

}  // namespace

engine::SequenceHandle& InteractiveManager::ScalingOf(engine::GameObject* panel) {
  for (Scaling& s : scaling_)
    if (s.panel.get() == panel) return s.run;
  scaling_.push_back({panel, {}});
  return scaling_.back().run;
}

void InteractiveManager::ScalePanel(engine::GameObject* panel, bool in, float seconds) {
  if (!panel) return;
  UIAnimation* anim = panel->getComponent<UIAnimation>();
  if (!anim) {
    panel->setActive(in);
    return;
  }
  // A panel scales one way at a time: opened again while it still scales out, it turns round
  // rather than let the scale-out hide it with its busy flag set, and a close stops a scale-in.
  engine::SequenceHandle& run = ScalingOf(panel);
  stopSequence(run);
  run = {};
  if (in) {
    panel->setActive(true);
    run = startSequence(anim->ScaleIn(seconds));
  } else if (panel->activeInHierarchy()) {
    run = startSequence(anim->ScaleOut(seconds));  // hides the panel at its end
  }
}

bool InteractiveManager::RefusedByTheDay() {
  const bool feifei = InFeifeisWorld();
  if (MyComputerPanel::IsSelectCourSystemActive) {
    speech::SayMyWordAndShowGain(feifei ? "哎，还没选课呢。" : "先用电脑选好课再做这个。");
    return true;
  }
  if (CheckUnreadMessage()) {
    if (feifei)
      speech::SayMyWordAndShowGain("对了，还有未读消息呢，先去回复吧。");
    else
      speech::SayMyWord("还有未读的消息呢，先一一回复了再做这个。");
    return true;
  }
  return false;
}

void InteractiveManager::OpenMyTablePanel() {
  Click();
  SetShown(MyTablePanel, true, "desk");
  IsMyTableOpen = true;
}

void InteractiveManager::CloseMyTablePanel() {
  Click();
  if (RefusedByTheDay()) return;
  if (PlaceManager::Instance)
    PlaceManager::Instance->LeaveTableBackToDormitory();
  else
    engine::Log::warning("InteractiveManager: no place manager to return to the dormitory");
  SetShown(MyTablePanel, false, "desk");
  IsUIOperating = false;
  IsMyTableOpen = false;
}

void InteractiveManager::OpenMyBedPanel() {
  StopPlayer();
  Click();
  if (RefusedByTheDay()) return;
  if (Mbp) {
    engine::GameObject& panel = Mbp->gameObject();
    if (panel.activeSelf())
      ScalePanel(&panel, true, 0.2f);  // still scaling out: turned round
    else
      panel.setActive(true);  // it scales in as it becomes visible
  } else
    engine::Log::warning("InteractiveManager: this scene has no bed panel");
  IsUIOperating = true;
}

void InteractiveManager::CloseMyBedPanel() {
  if (Mbp) ScalePanel(&Mbp->gameObject(), false, 0.2f);
  IsUIOperating = false;
}

void InteractiveManager::OpenStudentUnionPanel() {
  Click();
  SetShown(StudentUnionPanel, true, "office panel");
  IsMyTableOpen = true;
}

void InteractiveManager::ClosenStudentUnionPanel() {
  Click();
  SetShown(StudentUnionPanel, false, "office panel");
  IsUIOperating = false;
  IsMyTableOpen = false;
}

void InteractiveManager::OpenThesisPanel() {
  Click();
  if (MyComputerPanel::IsSelectCourSystemActive) {
    speech::SayMyWord("论文还没选呢，先选论文吧。");
    return;
  }
  SetShown(ThesisPanel, true, "thesis panel");
}

void InteractiveManager::CloseThesisPanel() {
  Click();
  SetShown(ThesisPanel, false, "thesis panel");
}

void InteractiveManager::OpenMyBookPanel() {
  Click();
  if (MyComputerPanel::IsSelectCourSystemActive) {
    speech::SayMyWord("课还没选好呢，怎么学习啊。");
    return;
  }
  ScalePanel(MyBookPanel.get(), true, 0.3f);
}

void InteractiveManager::CloseMyBookPanel() {
  Click();
  ScalePanel(MyBookPanel.get(), false, 0.3f);
}

void InteractiveManager::OpenCosmeticPanel() {
  Click();
  ScalePanel(cosmeticPanel.get(), true, 0.2f);
}

void InteractiveManager::CloseCosmeticPanel() {
  Click();
  ScalePanel(cosmeticPanel.get(), false, 0.2f);
}

void InteractiveManager::OpenMap() {
  StopPlayer();
  Click();
  if (phonePanel)
    phonePanel->OpenMap();
  else
    engine::Log::warning("InteractiveManager: this scene has no phone");
  IsUIOperating = true;
}

void InteractiveManager::OpenWeChat() {
  Click();
  if (phonePanel)
    phonePanel->ShowIn();
  else
    engine::Log::warning("InteractiveManager: this scene has no phone");
  IsUIOperating = true;
}

void InteractiveManager::ClosePhoePanel() {
  Click();
  if (phonePanel) startSequence(phonePanel->DoClosePanel());
  IsUIOperating = false;
}

void InteractiveManager::OpenStudentCardPanel() {
  SetShown(StudentCardPanel, true, "student card");
  IsUIOperating = true;
}

void InteractiveManager::CloseStudentCardPanel() {
  // The card slides out and hides its panel at the end.
  StudentCard* card = StudentCardPanel ? StudentCardPanel->getComponent<StudentCard>() : nullptr;
  if (card && StudentCardPanel->activeInHierarchy())
    card->ShowOut();
  else
    SetShown(StudentCardPanel, false, "student card");
  IsUIOperating = false;
}

void InteractiveManager::OpenSettingPanel() {
  StopPlayer();
  Click();
  if (settingPanel) {
    if (auto* s = settingPanel->getComponent<SettingPanel>()) s->SetSettingPanel();
    ScalePanel(settingPanel.get(), true, 0.2f);
  } else {
    engine::Log::warning("InteractiveManager: this scene has no settings panel");
  }
  IsUIOperating = true;
}

void InteractiveManager::CloseSettingPanel() {
  Click();
  ScalePanel(settingPanel.get(), false, 0.2f);
  IsUIOperating = false;
}

void InteractiveManager::OpenAdsPanel(int adsBoxType) {
  Click();
  // The offer itself is filled by the ad box when advertising comes.
  engine::Log::info("InteractiveManager: the ad box offers type " + std::to_string(adsBoxType));
  if (AdsPanel)
    ScalePanel(AdsPanel.get(), true, 0.2f);
  else
    engine::Log::warning("InteractiveManager: this scene has no ad box");
  IsUIOperating = true;
}

void InteractiveManager::OpenActionAdsPanel() {
  StopPlayer();
  OpenAdsPanel(static_cast<int>(AdsBoxType::行动力));
}

void InteractiveManager::CloseAdsPanel() {
  Click();
  ScalePanel(AdsPanel.get(), false, 0.2f);
  IsUIOperating = false;
}

void InteractiveManager::OpenExamPanel() {
  SetShown(ExamPanel, true, "exam panel");
  IsMyTableOpen = true;
}

void InteractiveManager::CloseExamPanel() {
  if (ExamPanel) ExamPanel->setActive(false);
}

void InteractiveManager::OpenThesisDefensePanel() {
  if (!ThesisDefensePanel || !MessageManager::Instance) {
    engine::Log::error("InteractiveManager: no defence template or message layer; no defence");
    return;
  }
  defense_ = ThesisDefensePanel(&MessageManager::Instance->gameObject());
}

bool InteractiveManager::CheckUnreadMessage() const {
  for (const WeChatMessage& m : MessagesToday)
    if (!m.ChatMessageIsCheck) return true;
  return false;
}

// ---- the day's end and the year's start ---------------------------------------------------

const char* InteractiveManager::NewYearLine(MainCharacterName world, bool lastYear) {
  switch (world) {
    case MainCharacterName::Pipi:
      return lastYear
                 ? "今年是在大学的最后一年了。虽然很舍不得，但是这是没办法的吧。；虽然今年不用上课"
                   "了，但是还有毕业论文要完成，现在就去选论文题目吧。"
                 : "新的一年开始了，好快啊。今年要不要选几门学分高的课程呢？；现在就打开选课系统看"
                   "看吧。";
    case MainCharacterName::Xiaohu:
      return lastYear ? "好快，一下子就到大学的最后一年了。好好地准备毕业论文，争取不留遗憾吧。"
                      : "新的学年，新的课程，还得继续努力啊。";
    case MainCharacterName::Feifei:
      return lastYear ? "最后一年，大学也要结束了么。。。" : "又是新的一年呢。";
  }
  return "";
}

engine::GameObject* InteractiveManager::MakeDayCover(const std::string& title) {
  if (!DayCover || !Canvas) {
    engine::Log::warning("InteractiveManager: no day cover or interface root; \"" + title +
                         "\" passes without a cover");
    return nullptr;
  }
  engine::GameObject* cover = DayCover(Canvas.get());
  if (!cover) return nullptr;
  if (auto* bc = cover->getComponent<BlackCover>(); bc && bc->Title) bc->Title->text = title;
  UIAnimation* anim = cover->getComponent<UIAnimation>();
  if (!anim) anim = cover->addComponent<UIAnimation>();
  anim->Group(0)->alpha = 0;  // it fades in from nothing
  return cover;
}

engine::Sequence InteractiveManager::FadeCover(engine::Handle<engine::GameObject> cover, bool in) {
  if (!cover) co_return;
  UIAnimation* anim = cover->getComponent<UIAnimation>();
  if (!anim) co_return;
  if (in)
    co_await anim->FadeIn(CoverFadeSeconds);
  else
    co_await anim->FadeOut(CoverFadeSeconds);
}

engine::Sequence InteractiveManager::WaitForClick() { return RunWaitForClick(this); }

engine::Sequence InteractiveManager::RunWaitForClick(engine::Handle<InteractiveManager> self) {
  if (!self) co_return;
  self->ClickerContinueIsReady = true;
  const std::function<bool()> clicked = [self] { return !self || self->waitForClick; };
  co_await engine::Wait::until(clicked);
  if (!self) co_return;
  self->ClickerContinueIsReady = false;
  self->waitForClick = false;
}

void InteractiveManager::EndDay() {
  IsUIOperating = true;
  startSequence(RunEndDay(this));
}

engine::Sequence InteractiveManager::RunEndDay(engine::Handle<InteractiveManager> self) {
  if (!self) co_return;
  const int day = Timer::Instance ? Timer::Instance->GetDay() : 1;
  const bool lastYear = InTheLastYear();
  std::string title;
  if (day + 1 < GameManager::SemesterDayLong)
    title = "本学年第" + std::to_string(day + 1) + "天";
  else
    title = lastYear ? "答辩日" : "考试日";
  engine::Handle<engine::GameObject> cover = self->MakeDayCover(title);

  if (InFeifeisWorld()) {
    // The office closes with the day; the world stays closed to taps.
    Click();
    if (self->StudentUnionPanel) self->StudentUnionPanel->setActive(false);
    self->IsMyTableOpen = false;
    self->TodayIsCosmetic_ = false;
  }

  co_await FadeCover(cover, true);
  if (!self) co_return;

  if (day < GameManager::SemesterDayLong - 1) {
    self->OpenMyTablePanel();
    co_await self->WaitForClick();
    if (!self) co_return;
    if (Timer::Instance)
      Timer::Instance->DayPass();
    else
      engine::Log::error("InteractiveManager: no timer; the day does not pass");
    co_await FadeCover(cover, false);
    if (cover) cover->destroy();
  } else if (!lastYear) {
    co_await self->WaitForClick();
    if (!self) co_return;
    self->OpenExamPanel();
    co_await FadeCover(cover, false);
    if (cover) cover->destroy();
  } else {
    self->OpenThesisDefensePanel();
    co_await self->WaitForClick();
    if (!self) co_return;
    co_await FadeCover(cover, false);
    if (cover) cover->destroy();
    ThesisDefense* defense =
        self->defense_ ? self->defense_->getComponentInChildren<ThesisDefense>(true) : nullptr;
    if (defense)
      defense->ThesisDenfenseBeggin();
    else
      engine::Log::error("InteractiveManager: the defence panel is gone; no defence");
  }
}

void InteractiveManager::NewYearBeggin() {
  ClearTodayMessages();
  startSequence(RunNewYear(this));
}

engine::Sequence InteractiveManager::RunNewYear(engine::Handle<InteractiveManager> self) {
  if (!self) co_return;
  engine::Handle<engine::GameObject> cover = self->MakeDayCover("新学年第1天");
  co_await FadeCover(cover, true);
  if (!self) co_return;
  self->CloseExamPanel();
  self->OpenMyTablePanel();
  if (Timer::Instance) Timer::Instance->ActionPointRecoverAll();
  co_await self->WaitForClick();
  if (!self) co_return;
  const MainCharacterName world =
      GameManager::Instance ? GameManager::Instance->WhosWorld : MainCharacterName::Pipi;
  speech::SayMyWord(NewYearLine(world, InTheLastYear()));
  co_await FadeCover(cover, false);
  if (cover) cover->destroy();
}

void InteractiveManager::ClearTodayMessages() { MessagesToday.clear(); }

// ---- the run --------------------------------------------------------------------------------

void InteractiveManager::初始化() {
  LoadOriginMailList();
  CurrentWinPoint = 0;
  CurrentWinRate = 30;
  SetLOLRank_WinPointList();
  DeterminLolRank();
  LoadVideoInfo();
  LoadCommodity();
  WeChatMessageDayPass();
  SelectTodayVideo();
  篮球赛胜率 = 40;
  LoadCosmetic();
}

bool InteractiveManager::SaveDate() {
  InteractiveManagerDateSaver record;
  record.MailistName = MailListNames;
  record.RecieveMailFirstSentenceList = ReceivedMessagesFirstSentence;
  record.CharacterThatHaveCompress = CharacterThatHaveCompress;
  record.篮球赛胜率 = 篮球赛胜率;
  record.CurrentWinRate = CurrentWinRate;
  record.CurrentWinPoint = CurrentWinPoint;
  return engine::SaveFile::write(engine::Files::persistentPath() + kSaveFile, record);
}

void InteractiveManager::LoadGame() {
  const std::string path = engine::Files::persistentPath() + kSaveFile;
  if (!engine::Files::exists(path)) return;
  std::optional<InteractiveManagerDateSaver> record =
      engine::SaveFile::read<InteractiveManagerDateSaver>(path);
  if (!record) {
    engine::Log::warning(
        "InteractiveManager: the saved hub could not be read; the starting "
        "values stay");
    return;
  }
  LoadMailList(record->MailistName);
  ReceivedMessagesFirstSentence = record->RecieveMailFirstSentenceList;
  CharacterThatHaveCompress = record->CharacterThatHaveCompress;
  篮球赛胜率 = record->篮球赛胜率;
  CurrentWinPoint = record->CurrentWinPoint;
  CurrentWinRate = record->CurrentWinRate;
  SetLOLRank_WinPointList();
  DeterminLolRank();
  WeChatMessageDayPass();
  SentProjectIncomeMessageByLoad();
  LoadCosmetic();
}

void InteractiveManager::CheckGift() { Later("goods unlocked by adverts granted"); }

// ---- the phone's and the characters' operations ---------------------------------------------

void InteractiveManager::LoadOriginMailList() {
  MailListNames.clear();
  Later("the starting contacts");
}

void InteractiveManager::LoadMailList(const std::vector<std::string>& names) {
  MailListNames = names;
  Later("the saved contacts");
}

void InteractiveManager::SetLOLRank_WinPointList() { Later("the rank thresholds"); }
void InteractiveManager::DeterminLolRank() { Later("the rank"); }
void InteractiveManager::LoadVideoInfo() { Later("the video catalogue"); }
void InteractiveManager::LoadCommodity() { Later("the goods"); }
void InteractiveManager::WeChatMessageDayPass() { Later("the contacts' chat messages"); }
void InteractiveManager::SelectTodayVideo() { Later("today's videos"); }
void InteractiveManager::LoadCosmetic() { Later("the make-up items"); }
void InteractiveManager::DeleteDayEmails() { Later("the day-bound and read e-mails deleted"); }
void InteractiveManager::SentProjectIncomeMessage() { Later("the coding projects' day"); }
void InteractiveManager::SentProjectIncomeMessageByLoad() { Later("the coding projects' data"); }
void InteractiveManager::SentProjectIncomeMessageVocation() {
  Later("the coding projects' holiday data");
}

void InteractiveManager::BuyCosmetic(const std::string& name) {
  engine::Log::info("InteractiveManager: make-up item granted: " + name);
}

void InteractiveManager::WinRateIncreaseAndNoDisplay(int value) {
  engine::Log::info("InteractiveManager: ranked-game win rate +" + std::to_string(value));
}

void InteractiveManager::胜率提高AndDontTalk(int value) {
  engine::Log::info("InteractiveManager: basketball win rate +" + std::to_string(value));
}

// ---- setting documents ------------------------------------------------------------------------

std::unique_ptr<pugi::xml_document> InteractiveManager::LoadXml(const std::string& XmlName) {
  // No cache on purpose: every reader gets its own document to keep or change.
  const std::string name = "XmlSetting/" + XmlName;
  std::optional<std::string> text = engine::Resources::loadText(name);
  if (!text) {
    engine::Log::error("cannot load the setting document " + name);
    return nullptr;
  }
  return engine::xml::parse(*text, name);
}

pugi::xml_node InteractiveManager::SelectMainCharacterNode(pugi::xml_node document,
                                                           MainCharacterName world) {
  const std::string wanted = mainCharacterChinese(world);
  for (const pugi::xpath_node& n : engine::xml::select(document, "descendant::MainCharacter")) {
    if (engine::xml::attr(n.node(), "Name") == wanted) return n.node();
  }
  engine::Log::error("SomethingWrong");
  return {};
}

pugi::xml_node InteractiveManager::LoadMainCharacterNode(pugi::xml_node document) const {
  GameManager* gm = GameManager::Instance.get();
  if (!gm) {
    engine::Log::error("SomethingWrong");
    return {};
  }
  switch (gm->WhosWorld) {
    case MainCharacterName::Pipi:
    case MainCharacterName::Xiaohu:
    case MainCharacterName::Feifei:
      return SelectMainCharacterNode(document, gm->WhosWorld);
  }
  // A world value that names none of the three.
  engine::Log::error("SomethingWrong");
  return {};
}

}  // namespace game
