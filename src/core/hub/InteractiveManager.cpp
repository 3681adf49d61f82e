#include "core/hub/InteractiveManager.h"

#include <functional>
#include <optional>
#include <type_traits>

#include "characters/Character.h"
#include "core/calendar/BlackCover.h"
#include "core/displays/StudentCard.h"
#include "core/hub/InteractiveSaver.h"
#include "core/hub/MyBedPanel.h"
#include "core/hub/TalkingArea.h"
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
#include "platform/AdsBox.h"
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

}  // namespace

void InteractiveManager::awake() {
  Instance.claim(this);
  if (!DayCover) DayCover = [](engine::GameObject* parent) { return buildDayCover(parent); };
  if (!ThesisDefensePanel)
    ThesisDefensePanel = [](engine::GameObject* parent) { return buildThesisDefense(parent); };
}

void InteractiveManager::start() {
  // Through the slot, so a handler left on a hook never reaches a hub that is gone.
  auto hub = [](void (InteractiveManager::*op)()) -> AfterAction {
    return [op] {
      if (InteractiveManager* h = InteractiveManager::Instance.get()) (h->*op)();
    };
  };
  if (Timer::Instance) {
    Timer::Instance->AddAfterDayPassEarlyEvent(hub(&InteractiveManager::ClearMyEmailBox));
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
}

// ---- tap routing ----------------------------------------------------------------------------

void InteractiveManager::update() {
  const bool pressed = engine::Input::getMouseButtonDown(0);
  const bool layerBusy = MessageManager::Instance && MessageManager::Instance->CheckChild();
  if (!IsUIOperating && !IsMyTableOpen && !engine::Input::isPointerOverInterface() && !layerBusy &&
      pressed)
    RouteTap();
  // A sequence's wait for a click is answered by any press, whatever the busy flags.
  if (pressed) click_.give(engine::Input::mousePosition());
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
  // One tap starts one conversation: of overlapping labels only the first is served.
  bool labelServed = false;
  for (const engine::Handle<engine::Collider2D>& hit : CheckAllCollider(world)) {
    if (!hit) continue;  // gone while an earlier hit was served
    // A label, the desk, the bed or the office door, while the protagonist stands at it.
    TalkingArea* thing = hit->gameObject().getComponent<TalkingArea>();
    if (!thing || !thing->GetIsActive()) continue;
    const bool label = thing->LocksTapsAfterServing();
    if (label && labelServed) continue;
    StopPlayer();
    thing->Serve();
    if (label) {
      labelServed = true;
      timeLimit = 1;
    }
  }
}

// ---- panels ---------------------------------------------------------------------------------

namespace {

// Which busy flag a panel holds: the desk-like panels (the desk and the office clear both flags
// when they close, since the world is open again; the exam's close leaves them), the others.
enum class Busy { None, Desk, Exam, Ui };
enum class Clicks { None, Both, OnOpen };

}  // namespace

struct InteractiveManager::PanelRow {
  const char* name;  // for the log when the scene has no such panel
  engine::GameObject* (*panel)(const InteractiveManager&);
  Busy busy = Busy::None;
  float seconds = 0;  // scaling time; 0 shows and hides it at once
  Clicks clicks = Clicks::Both;
  bool stopsPlayer = false;     // opening stops the protagonist first
  // The phone's and the map's buttons: refused while another panel of the interface is open,
  // which the phone would slide in over or behind and whose close would clear the busy flag
  // under it, and while a speech box, an option box or a pop-up is up, which the phone would
  // cover. A floating notice does not hold them back.
  bool waitsForScreen = false;
  bool scalesItselfIn = false;  // the panel scales in by itself as it becomes visible
  // Steps before showing or hiding; false stops the operation there.
  bool (InteractiveManager::*beforeOpen)() = nullptr;
  bool (InteractiveManager::*beforeClose)() = nullptr;
  // Instead of showing or hiding the panel object itself.
  void (InteractiveManager::*show)() = nullptr;
  void (InteractiveManager::*hide)() = nullptr;
};

namespace {

template <auto Member>
engine::GameObject* PanelObject(const InteractiveManager& hub) {
  const auto& handle = hub.*Member;
  if constexpr (std::is_same_v<std::decay_t<decltype(handle)>, engine::Handle<engine::GameObject>>)
    return handle.get();
  else
    return handle ? &handle->gameObject() : nullptr;
}

}  // namespace

using IM = InteractiveManager;

// The panel table. Unnamed columns keep their defaults: no busy flag, shown at once, a click on
// opening and closing, nothing before or instead.
const IM::PanelRow IM::kDesk{.name = "desk",
                             .panel = PanelObject<&IM::MyTablePanel>,
                             .busy = Busy::Desk,
                             .beforeClose = &IM::DeskMayClose};
const IM::PanelRow IM::kBed{.name = "bed panel",
                            .panel = PanelObject<&IM::Mbp>,
                            .busy = Busy::Ui,
                            .seconds = 0.2f,
                            .clicks = Clicks::OnOpen,
                            .stopsPlayer = true,
                            .scalesItselfIn = true,
                            .beforeOpen = &IM::DayMayMoveOn};
const IM::PanelRow IM::kOffice{
    .name = "office panel", .panel = PanelObject<&IM::StudentUnionPanel>, .busy = Busy::Desk};
const IM::PanelRow IM::kThesis{.name = "thesis panel",
                               .panel = PanelObject<&IM::ThesisPanel>,
                               .beforeOpen = &IM::ThesisMayOpen};
const IM::PanelRow IM::kBooks{.name = "book list",
                              .panel = PanelObject<&IM::MyBookPanel>,
                              .seconds = 0.3f,
                              .beforeOpen = &IM::BooksMayOpen};
const IM::PanelRow IM::kMakeUp{
    .name = "make-up panel", .panel = PanelObject<&IM::cosmeticPanel>, .seconds = 0.2f};
const IM::PanelRow IM::kMap{.name = "phone",
                            .panel = PanelObject<&IM::phonePanel>,
                            .busy = Busy::Ui,
                            .stopsPlayer = true,
                            .waitsForScreen = true,
                            .show = &IM::ShowPhoneOnMap,
                            .hide = &IM::ClosePhone};
const IM::PanelRow IM::kWeChat{.name = "phone",
                               .panel = PanelObject<&IM::phonePanel>,
                               .busy = Busy::Ui,
                               .waitsForScreen = true,
                               .show = &IM::ShowPhone,
                               .hide = &IM::ClosePhone};
const IM::PanelRow IM::kStudentCard{.name = "student card",
                                    .panel = PanelObject<&IM::StudentCardPanel>,
                                    .busy = Busy::Ui,
                                    .clicks = Clicks::None,
                                    .hide = &IM::SlideStudentCardOut};
const IM::PanelRow IM::kSettings{.name = "settings panel",
                                 .panel = PanelObject<&IM::settingPanel>,
                                 .busy = Busy::Ui,
                                 .seconds = 0.2f,
                                 .stopsPlayer = true,
                                 .beforeOpen = &IM::FillSettings};
const IM::PanelRow IM::kAds{
    .name = "ad box", .panel = PanelObject<&IM::AdsPanel>, .busy = Busy::Ui, .seconds = 0.2f};
const IM::PanelRow IM::kExam{.name = "exam panel",
                             .panel = PanelObject<&IM::ExamPanel>,
                             .busy = Busy::Exam,
                             .clicks = Clicks::None};

bool InteractiveManager::ScreenIsTaken() const {
  // By the panels themselves, not by the busy flag: the day's end leaves that flag set at the
  // next morning's desk, where the phone must open to read the day's messages.
  for (const PanelRow* row : {&kMap, &kStudentCard, &kSettings, &kBed, &kAds})
    if (engine::GameObject* panel = row->panel(*this); panel && panel->activeInHierarchy())
      return true;
  return MessageManager::Instance && MessageManager::Instance->IsBoxShowing();
}

void InteractiveManager::Open(const PanelRow& row) {
  if (row.waitsForScreen && ScreenIsTaken()) return;
  if (row.stopsPlayer) StopPlayer();
  if (row.clicks != Clicks::None) Click();
  if (row.beforeOpen && !(this->*row.beforeOpen)()) return;
  if (row.show)
    (this->*row.show)();
  else
    ShowPanel(row, true);
  if (row.busy == Busy::Desk || row.busy == Busy::Exam) IsMyTableOpen = true;
  if (row.busy == Busy::Ui) IsUIOperating = true;
}

void InteractiveManager::Close(const PanelRow& row) {
  if (row.clicks == Clicks::Both) Click();
  if (row.beforeClose && !(this->*row.beforeClose)()) return;
  if (row.hide)
    (this->*row.hide)();
  else
    ShowPanel(row, false);
  if (row.busy == Busy::Desk) IsMyTableOpen = false;
  if (row.busy == Busy::Desk || row.busy == Busy::Ui) IsUIOperating = false;
}

void InteractiveManager::ShowPanel(const PanelRow& row, bool shown) {
  engine::GameObject* panel = row.panel(*this);
  if (!panel) {
    engine::Log::warning(std::string("InteractiveManager: this scene has no ") + row.name);
    return;
  }
  if (row.seconds <= 0)
    panel->setActive(shown);
  else if (shown && row.scalesItselfIn && !panel->activeSelf())
    panel->setActive(true);
  else
    ScalePanel(panel, shown, row.seconds);
}

engine::SequenceHandle& InteractiveManager::ScalingOf(engine::GameObject* panel) {
  for (Scaling& s : scaling_)
    if (s.panel.get() == panel) return s.run;
  scaling_.push_back({panel, {}});
  return scaling_.back().run;
}

void InteractiveManager::ScalePanel(engine::GameObject* panel, bool in, float seconds) {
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

bool InteractiveManager::DayMayMoveOn() {
  const bool feifei = InFeifeisWorld();
  if (MyComputerPanel::IsSelectCourSystemActive) {
    speech::SayMyWordAndShowGain(feifei ? "哎，还没选课呢。" : "先用电脑选好课再做这个。");
    return false;
  }
  if (CheckUnreadMessage()) {
    if (feifei)
      speech::SayMyWordAndShowGain("对了，还有未读消息呢，先去回复吧。");
    else
      speech::SayMyWord("还有未读的消息呢，先一一回复了再做这个。");
    return false;
  }
  return true;
}

bool InteractiveManager::DeskMayClose() {
  if (!DayMayMoveOn()) return false;
  if (PlaceManager::Instance)
    PlaceManager::Instance->LeaveTableBackToDormitory();
  else
    engine::Log::warning("InteractiveManager: no place manager to return to the dormitory");
  return true;
}

bool InteractiveManager::ThesisMayOpen() {
  if (!MyComputerPanel::IsSelectCourSystemActive) return true;
  speech::SayMyWord("论文还没选呢，先选论文吧。");
  return false;
}

bool InteractiveManager::BooksMayOpen() {
  if (!MyComputerPanel::IsSelectCourSystemActive) return true;
  speech::SayMyWord("课还没选好呢，怎么学习啊。");
  return false;
}

bool InteractiveManager::FillSettings() {
  if (settingPanel)
    if (auto* s = settingPanel->getComponent<SettingPanel>()) s->SetSettingPanel();
  return true;
}

void InteractiveManager::ShowPhoneOnMap() {
  if (phonePanel)
    phonePanel->OpenMap();
  else
    engine::Log::warning("InteractiveManager: this scene has no phone");
}

void InteractiveManager::ShowPhone() {
  if (phonePanel)
    phonePanel->ShowIn();
  else
    engine::Log::warning("InteractiveManager: this scene has no phone");
}

void InteractiveManager::ClosePhone() {
  if (phonePanel) startSequence(phonePanel->DoClosePanel());
}

void InteractiveManager::SlideStudentCardOut() {
  // The card slides out and hides its panel at the end.
  StudentCard* card = StudentCardPanel ? StudentCardPanel->getComponent<StudentCard>() : nullptr;
  if (card && StudentCardPanel->activeInHierarchy())
    card->ShowOut();
  else
    ShowPanel(kStudentCard, false);
}

void InteractiveManager::OpenAdsPanel(int adsBoxType) {
  if (adsBoxType < static_cast<int>(AdsBoxType::行动力) ||
      adsBoxType > static_cast<int>(AdsBoxType::现金)) {
    engine::Log::warning("SomethingWrong: no ad offer of type " + std::to_string(adsBoxType));
    return;
  }
  if (AdsBox* box = AdsPanel ? AdsPanel->getComponent<AdsBox>() : nullptr)
    box->SetAdsBox(static_cast<AdsBoxType>(adsBoxType));
  Open(kAds);
}

void InteractiveManager::OpenActionAdsPanel() {
  StopPlayer();
  OpenAdsPanel(static_cast<int>(AdsBoxType::行动力));
}

void InteractiveManager::OpenThesisDefensePanel() {
  if (!ThesisDefensePanel || !MessageManager::Instance) {
    engine::Log::error("InteractiveManager: no defence template or message layer; no defence");
    return;
  }
  defense_ = ThesisDefensePanel(&MessageManager::Instance->gameObject());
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

engine::Task<engine::Vec2> InteractiveManager::WaitForClick() { co_return co_await click_.next(); }

void InteractiveManager::EndDay() {
  IsUIOperating = true;
  startSequence(RunEndDay());
}

engine::Sequence InteractiveManager::RunEndDay() {
  const int day = Timer::Instance ? Timer::Instance->GetDay() : 1;
  const bool lastYear = InTheLastYear();
  std::string title;
  if (day + 1 < GameManager::SemesterDayLong)
    title = "本学年第" + std::to_string(day + 1) + "天";
  else
    title = lastYear ? "答辩日" : "考试日";
  engine::Handle<engine::GameObject> cover = MakeDayCover(title);

  if (InFeifeisWorld()) {
    // The office closes with the day; the world stays closed to taps.
    Click();
    if (StudentUnionPanel) StudentUnionPanel->setActive(false);
    IsMyTableOpen = false;
    makeUp.TodayIsCosmetic = false;
  }

  co_await FadeCover(cover, true);

  if (day < GameManager::SemesterDayLong - 1) {
    OpenMyTablePanel();
    co_await WaitForClick();
    if (Timer::Instance)
      Timer::Instance->DayPass();
    else
      engine::Log::error("InteractiveManager: no timer; the day does not pass");
    co_await FadeCover(cover, false);
    if (cover) cover->destroy();
  } else if (!lastYear) {
    co_await WaitForClick();
    OpenExamPanel();
    co_await FadeCover(cover, false);
    if (cover) cover->destroy();
  } else {
    OpenThesisDefensePanel();
    co_await WaitForClick();
    co_await FadeCover(cover, false);
    if (cover) cover->destroy();
    ThesisDefense* defense =
        defense_ ? defense_->getComponentInChildren<ThesisDefense>(true) : nullptr;
    if (defense)
      defense->ThesisDenfenseBeggin();
    else
      engine::Log::error("InteractiveManager: the defence panel is gone; no defence");
  }
}

void InteractiveManager::NewYearBeggin() {
  ClearTodayMessages();
  startSequence(RunNewYear());
}

engine::Sequence InteractiveManager::RunNewYear() {
  engine::Handle<engine::GameObject> cover = MakeDayCover("新学年第1天");
  co_await FadeCover(cover, true);
  CloseExamPanel();
  OpenMyTablePanel();
  if (Timer::Instance) Timer::Instance->ActionPointRecoverAll();
  co_await WaitForClick();
  const MainCharacterName world =
      GameManager::Instance ? GameManager::Instance->WhosWorld : MainCharacterName::Pipi;
  speech::SayMyWord(NewYearLine(world, InTheLastYear()));
  co_await FadeCover(cover, false);
  if (cover) cover->destroy();
}

// ---- the run --------------------------------------------------------------------------------

void InteractiveManager::初始化() {
  LoadOriginMailList();
  rankedGame.Reset();
  SetLOLRank_WinPointList();
  DeterminLolRank();
  LoadVideoInfo();
  LoadCommodity();
  WeChatMessageDayPass();
  SelectTodayVideo();
  library.篮球赛胜率 = LibraryRecord::Starting篮球赛胜率;
  LoadCosmetic(MakeUp::Start::NewGame);
}

bool InteractiveManager::SaveDate() {
  InteractiveManagerDateSaver record;
  record.MailistName = contacts.MailListNames;
  record.RecieveMailFirstSentenceList = contacts.ReceivedMessagesFirstSentence;
  record.CharacterThatHaveCompress = contacts.CharacterThatHaveCompress;
  record.VideoList = videos.VideoList;
  record.displayvideoList = videos.displayVideoList;
  record.projectList = codingProjects.ProjectList;
  record.CommoditiseList = goods.CommodityList;
  record.篮球赛胜率 = library.篮球赛胜率;
  record.CurrentWinRate = rankedGame.WinRate;
  record.CurrentWinPoint = rankedGame.WinPoint;
  record.MyCosmetics = makeUp.MyCosmetics;
  return engine::SaveFile::write(engine::Files::persistentPath() + kSaveFile, record);
}

void InteractiveManager::LoadGame() {
  TakeOverSavedRecord();
  // The rank's thresholds belong to the world, whether or not a record could be read.
  SetLOLRank_WinPointList();
  DeterminLolRank();
  videos.EnsureCatalogueAfterLoad();
  // A load that brought no goods (no record, or one saved before the shop had them) starts the
  // world's goods afresh, none owned but those unlocked by advert views.
  if (goods.CommodityList.empty()) LoadCommodity();
}

void InteractiveManager::TakeOverSavedRecord() {
  const std::string path = engine::Files::persistentPath() + kSaveFile;
  // The make-up catalogue is content, not saved state: without it the items that goods and
  // bonds hand out later would be lost, so it is read even when the record is not.
  if (!engine::Files::exists(path)) {
    LoadCosmetic(MakeUp::Start::Load);
    return;
  }
  std::optional<InteractiveManagerDateSaver> record = ReadInteractiveRecord(path);
  if (!record) {
    engine::Log::warning(
        "InteractiveManager: the saved hub could not be read; the starting "
        "values stay");
    LoadCosmetic(MakeUp::Start::Load);
    return;
  }
  LoadMailList(record->MailistName);
  contacts.ReceivedMessagesFirstSentence = record->RecieveMailFirstSentenceList;
  contacts.CharacterThatHaveCompress = record->CharacterThatHaveCompress;
  videos.VideoList = record->VideoList;
  videos.displayVideoList = record->displayvideoList;
  codingProjects.ProjectList = record->projectList;
  goods.CommodityList = record->CommoditiseList;
  library.篮球赛胜率 = record->篮球赛胜率;
  rankedGame.WinPoint = record->CurrentWinPoint;
  rankedGame.WinRate = record->CurrentWinRate;
  makeUp.MyCosmetics = record->MyCosmetics;
  WeChatMessageDayPass();
  SentProjectIncomeMessageByLoad();
  LoadCosmetic(MakeUp::Start::Load);
}

void InteractiveManager::MailListAdd(const Character& character) {
  contacts.MailListAdd(character.GetCharacterName());
}

std::optional<WeChatMessage> InteractiveManager::GetComfessionMessage(const Character& character) {
  return contacts.GetComfessionMessage(character.GetCharacterName());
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
