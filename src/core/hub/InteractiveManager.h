#pragma once
// The interaction hub of a world scene: it routes the taps of the primary pointer button to
// the world (walk the protagonist, serve the tapped label, desk, bed or office door), keeps the
// two busy flags that hold taps back while a panel is open, opens and closes the panels of
// every subsystem with the desk's and the bed's refusals, runs the end of the day and the start
// of a new school year behind their covers, and keeps the state it holds for the phone and the
// characters with its save in "/intera.save". It also loads the setting documents.
#include <memory>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "core/Types.h"
#include "core/calendar/Timer.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Instance.h"
#include "engine/Sequence.h"
#include "phone/WeChatMessage.h"

namespace engine {
class Collider2D;
class GameObject;
}  // namespace engine

namespace game {

class MyBedPanel;
class PhonePanel;

class InteractiveManager : public engine::Component {
 public:
  static inline engine::InstanceSlot<InteractiveManager> Instance;
  static constexpr const char* kSaveFile = "/intera.save";
  // After a tap on a label, further taps walk but serve no object for this long.
  static constexpr float LabelLockSeconds = 0.5f;
  static constexpr float CoverFadeSeconds = 0.5f;

  // ---- panels (scene values) -------------------------------------------------------------
  engine::Handle<PhonePanel> phonePanel;
  engine::Handle<engine::GameObject> StudentCardPanel;
  engine::Handle<engine::GameObject> MyTablePanel;
  engine::Handle<engine::GameObject> StudentUnionPanel;
  engine::Handle<engine::GameObject> MyBookPanel;
  engine::Handle<engine::GameObject> ExamPanel;
  engine::Handle<engine::GameObject> ThesisPanel;
  UiTemplate ThesisDefensePanel;  // made on the message layer
  engine::Handle<engine::GameObject> settingPanel;
  engine::Handle<MyBedPanel> Mbp;
  engine::Handle<engine::GameObject> cosmeticPanel;
  engine::Handle<engine::GameObject> AdsPanel;

  // ---- busy flags ------------------------------------------------------------------------
  // The desk, the office and the exam. True at first: every world begins at the desk.
  bool IsMyTableOpen = true;
  // The phone, the map, the student card, the settings, the bed, the ad box and the day's end.
  bool IsUIOperating = false;

  // The day cover of the day's end and the year's start, and the interface root it goes under.
  UiTemplate DayCover;
  engine::Handle<engine::GameObject> Canvas;

  // The hub's own wait for a click.
  bool ClickerContinueIsReady = false;
  bool waitForClick = false;
  // Seconds left of the lock-out after a tap on a label.
  float timeLimit = 0;

  // ---- state kept for the phone and the characters ---------------------------------------
  // Today's chat conversations, in delivery order; not saved.
  std::vector<WeChatMessage> MessagesToday;
  // The contacts' names in list order (the contact records come with the chat app).
  std::vector<std::string> MailListNames;
  // The identifying texts of the send-once chat scripts already delivered.
  std::vector<std::string> ReceivedMessagesFirstSentence;
  // The characters the player has confessed to.
  std::vector<std::string> CharacterThatHaveCompress;
  int 篮球赛胜率 = 40;
  int CurrentWinRate = 30;
  int CurrentWinPoint = 0;

  // ---- setting documents -----------------------------------------------------------------
  // Reads the text resource "XmlSetting/" + XmlName and parses it, anew on every call. Any
  // failure is logged with its message and gives nullptr.
  static std::unique_ptr<pugi::xml_document> LoadXml(const std::string& XmlName);
  // The first "MainCharacter" element at any depth whose Name is the current world's
  // ("皮皮", "小胡", "菲菲"); a null node, after logging "SomethingWrong", when none matches or
  // no game manager names the world.
  pugi::xml_node LoadMainCharacterNode(pugi::xml_node document) const;
  // The same for a given world, for readers that have no hub (the menu's gallery).
  static pugi::xml_node SelectMainCharacterNode(pugi::xml_node document, MainCharacterName world);

  // ---- panels ----------------------------------------------------------------------------
  void OpenMyTablePanel();
  // Refused (the protagonist says why) while course selection is offered and not yet opened
  // or a chat message of today is unread; otherwise into the dormitory.
  void CloseMyTablePanel();
  // The same refusals; otherwise the bed panel.
  void OpenMyBedPanel();
  void CloseMyBedPanel();
  void OpenStudentUnionPanel();
  void ClosenStudentUnionPanel();
  void OpenThesisPanel();
  void CloseThesisPanel();
  void OpenMyBookPanel();
  void CloseMyBookPanel();
  void OpenCosmeticPanel();
  void CloseCosmeticPanel();
  // The make-up panel's done-today flag.
  bool CheckIfCosmetic() const { return TodayIsCosmetic_; }
  void TodayIsCosmetic() { TodayIsCosmetic_ = true; }
  void OpenMap();
  void OpenWeChat();
  void ClosePhoePanel();
  void OpenStudentCardPanel();
  void CloseStudentCardPanel();
  void OpenSettingPanel();
  void CloseSettingPanel();
  void OpenAdsPanel(int adsBoxType);
  void OpenActionAdsPanel();
  void CloseAdsPanel();
  void OpenExamPanel();
  void CloseExamPanel();
  void OpenThesisDefensePanel();
  // Whether any of today's chat messages is still unread.
  bool CheckUnreadMessage() const;

  // ---- the day's end and the year's start ------------------------------------------------
  // The bed's end-of-day button: busy, then the end-of-day sequence.
  void EndDay();
  // The year change's part: today's messages cleared, the new-year sequence started; returns
  // at once.
  void NewYearBeggin();
  void ClearTodayMessages();
  // Sets ClickerContinueIsReady and ends on the first frame a press has set waitForClick,
  // clearing both.
  engine::Sequence WaitForClick();

  // ---- the run ---------------------------------------------------------------------------
  // New-game set-up of the state kept here.
  void 初始化();
  // Writes the record, replacing the file; false (logged) when it could not be written.
  bool SaveDate();
  // Takes the saved record over when the file exists and reads back whole.
  void LoadGame();
  // Grants the goods unlocked by rewarded videos and not yet owned.
  void CheckGift();

  // ---- the phone's and the characters' operations on this state --------------------------
  // Each of these comes with the subsystem that owns the data; until then each only leaves a
  // trace in the log (the rank and rate operations keep the plain numbers).
  void LoadOriginMailList();
  void LoadMailList(const std::vector<std::string>& names);
  void SetLOLRank_WinPointList();
  void DeterminLolRank();
  void LoadVideoInfo();
  void LoadCommodity();
  void WeChatMessageDayPass();
  void SelectTodayVideo();
  void LoadCosmetic();
  void DeleteDayEmails();
  void SentProjectIncomeMessage();
  void SentProjectIncomeMessageByLoad();
  void SentProjectIncomeMessageVocation();
  // The make-up item granted by the bond effect "使用后魅力".
  void BuyCosmetic(const std::string& name);
  // The ranked-game win rate raised silently (bond effect "排位胜率").
  void WinRateIncreaseAndNoDisplay(int value);
  // The basketball win rate raised silently (bond effect "篮球胜率").
  void 胜率提高AndDontTalk(int value);

  // The lines of the new school year's start, by world and by whether it is the last year.
  static const char* NewYearLine(MainCharacterName world, bool lastYear);

  void awake() override;
  void start() override;
  void update() override;

 private:
  // True (after the protagonist has said why) when the day may not move on from the desk or
  // to the bed.
  bool RefusedByTheDay();
  // Taps on the world, when nothing holds them back.
  void RouteTap();
  // A fresh day cover under the interface root, titled, transparent; null (logged) without a
  // template or root.
  engine::GameObject* MakeDayCover(const std::string& title);
  static engine::Sequence RunEndDay(engine::Handle<InteractiveManager> self);
  static engine::Sequence RunNewYear(engine::Handle<InteractiveManager> self);
  static engine::Sequence RunWaitForClick(engine::Handle<InteractiveManager> self);
  static engine::Sequence FadeCover(engine::Handle<engine::GameObject> cover, bool in);
  // Shows or hides a panel by scaling when it has an animator, at once when it has none.
  void ScalePanel(engine::GameObject* panel, bool in, float seconds);
  engine::SequenceHandle& ScalingOf(engine::GameObject* panel);

  // The scaling under way of each panel the hub scales.
  struct Scaling {
    engine::Handle<engine::GameObject> panel;
    engine::SequenceHandle run;
  };
  std::vector<Scaling> scaling_;

  bool TodayIsCosmetic_ = false;
  engine::Handle<engine::GameObject> defense_;  // the defence panel made last
};

}  // namespace game
