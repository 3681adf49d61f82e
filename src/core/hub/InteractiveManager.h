#pragma once
// The interaction hub of a world scene: it routes the taps of the primary pointer button to
// the world (walk the protagonist, serve the tapped thing: a label, the desk, the bed or the
// office door), keeps the two busy flags that hold taps back while a panel is open, opens and
// closes the panels of every subsystem from one table with the desk's and the bed's refusals,
// runs the end of the day and the start of a new school year behind their covers, and saves
// "/intera.save". It also loads the setting documents.
//
// The state it keeps for the phone and the characters belongs to their own classes (the
// members under "state kept for other subsystems"); the hub holds one of each for the world,
// forwards the operations named on it to them in one line, and writes and reads their saved
// parts as one record.
#include <memory>
#include <optional>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "characters/LibraryRecord.h"
#include "characters/MakeUp.h"
#include "core/Types.h"
#include "engine/Answer.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Instance.h"
#include "engine/Math.h"
#include "engine/Sequence.h"
#include "engine/Task.h"
#include "phone/CodingProjects.h"
#include "phone/ContactList.h"
#include "phone/Goods.h"
#include "phone/MailBox.h"
#include "phone/RankedGame.h"
#include "phone/VideoCatalogue.h"

namespace engine {
class Collider2D;
class GameObject;
}  // namespace engine

namespace game {

struct Character;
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

  // Seconds left of the lock-out after a tap on a label.
  float timeLimit = 0;

  // ---- state kept for other subsystems ---------------------------------------------------
  ContactList contacts;  // the phone's contacts and today's conversations
  MailBox mailBox;
  RankedGame rankedGame;
  VideoCatalogue videos;
  Goods goods;
  CodingProjects codingProjects;
  LibraryRecord library;  // the library record and the basketball rate
  MakeUp makeUp;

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
  // Every open and close goes by its row of the panel table (InteractiveManager.cpp).
  void OpenMyTablePanel() { Open(kDesk); }
  // Refused (the protagonist says why) while course selection is offered and not yet opened
  // or a chat message of today is unread; otherwise into the dormitory.
  void CloseMyTablePanel() { Close(kDesk); }
  // The same refusals; otherwise the bed panel.
  void OpenMyBedPanel() { Open(kBed); }
  void CloseMyBedPanel() { Close(kBed); }
  void OpenStudentUnionPanel() { Open(kOffice); }
  void ClosenStudentUnionPanel() { Close(kOffice); }
  // Refused while course selection is offered and not yet opened.
  void OpenThesisPanel() { Open(kThesis); }
  void CloseThesisPanel() { Close(kThesis); }
  // Refused while course selection is offered and not yet opened.
  void OpenMyBookPanel() { Open(kBooks); }
  void CloseMyBookPanel() { Close(kBooks); }
  void OpenCosmeticPanel() { Open(kMakeUp); }
  void CloseCosmeticPanel() { Close(kMakeUp); }
  // The make-up panel's done-today flag.
  bool CheckIfCosmetic() const { return makeUp.TodayIsCosmetic; }
  void TodayIsCosmetic() { makeUp.TodayIsCosmetic = true; }
  void OpenMap() { Open(kMap); }
  void OpenWeChat() { Open(kWeChat); }
  void ClosePhoePanel() { Close(kWeChat); }
  void OpenStudentCardPanel() { Open(kStudentCard); }
  void CloseStudentCardPanel() { Close(kStudentCard); }
  void OpenSettingPanel() { Open(kSettings); }
  void CloseSettingPanel() { Close(kSettings); }
  // The ad box with the offer of that type (AdsBoxType).
  void OpenAdsPanel(int adsBoxType);
  void OpenActionAdsPanel();
  void CloseAdsPanel() { Close(kAds); }
  void OpenExamPanel() { Open(kExam); }
  void CloseExamPanel() { Close(kExam); }
  // The defence panel, made from its template on the message layer.
  void OpenThesisDefensePanel();
  // Whether any of today's chat messages, or any e-mail, is still unread.
  bool CheckUnreadMessage() const { return contacts.CheckUnreadMessage(); }
  bool CheckUnreadMail() const { return mailBox.CheckUnreadMail(); }

  // ---- the day's end and the year's start ------------------------------------------------
  // The bed's end-of-day button: busy, then the end-of-day sequence.
  void EndDay();
  // The year change's part: today's messages cleared, the new-year sequence started; returns
  // at once.
  void NewYearBeggin();
  void ClearTodayMessages() { contacts.ClearTodayMessages(); }
  // The hub's own wait for a click: ends on the first frame with a press of the primary
  // pointer button after it began (whatever the busy flags), and gives where it was pressed.
  // A sequence of the hub's; await it from the hub's own sequences.
  engine::Task<engine::Vec2> WaitForClick();

  // ---- the run ---------------------------------------------------------------------------
  // New-game set-up of the state kept here.
  void 初始化();
  // Writes the record, replacing the file; false (logged) when it could not be written.
  bool SaveDate();
  // Takes the saved record over when the file exists and reads back whole (also a record of
  // the layout before the goods). A load that brought no video catalogue reads it anew
  // (VideoCatalogue::EnsureCatalogueAfterLoad), and one that brought no goods reads those.
  void LoadGame();
  // Grants the goods unlocked by rewarded videos and not yet owned.
  void CheckGift() { goods.CheckGift(); }

  // ---- the other subsystems' operations on the state kept here ---------------------------
  void LoadOriginMailList() { contacts.LoadOriginMailList(); }
  void LoadMailList(const std::vector<std::string>& names) { contacts.LoadMailList(names); }
  // A person who has become a friend joins the contacts.
  void MailListAdd(const Character& character);
  void WeChatMessageDayPass() { contacts.WeChatMessageDayPass(); }
  // A new unread conversation of today for a script element (a null one adds nothing).
  void SendWeChatMessage(const ScriptNode& element) { contacts.SendWeChatMessage(element); }
  // The lover conversation of a contact for the confession on its card (not one of today's).
  std::optional<WeChatMessage> GetComfessionMessage(const Character& character);
  void SendEmail(const OriginEmail& email) { mailBox.SendEmail(email); }
  void ClearMyEmailBox() { mailBox.ClearMyEmailBox(); }
  void SetLOLRank_WinPointList() { rankedGame.SetLOLRank_WinPointList(); }
  void DeterminLolRank() { rankedGame.DeterminLolRank(); }
  void WinRateIncreaseAndNoDisplay(int value) { rankedGame.WinRateIncreaseAndNoDisplay(value); }
  void LoadVideoInfo() { videos.LoadVideoInfo(); }
  void SelectTodayVideo() { videos.SelectTodayVideo(); }
  void LoadCommodity() { goods.LoadCommodity(); }
  // Whether the first goods item of that name is owned (false when the world has none).
  bool IsCommodityOwn(const std::string& name) const { return goods.IsCommodityOwn(name); }
  void SentProjectIncomeMessage() { codingProjects.SentProjectIncomeMessage(contacts); }
  void SentProjectIncomeMessageByLoad() { codingProjects.SentProjectIncomeMessageByLoad(contacts); }
  void SentProjectIncomeMessageVocation() {
    codingProjects.SentProjectIncomeMessageVocation(contacts);
  }
  VErivProject& NewProject(VErivProjectType type) { return codingProjects.NewProject(type); }
  bool CheckCodingProgram() const { return codingProjects.CheckCodingProgram(); }
  void DoProgramAction(VErivProject& project, const std::vector<ProgramAction>& actions) {
    codingProjects.DoProgramAction(project, actions);
  }
  pugi::xml_node LoadSendDataMessage(const std::string& situation) {
    return codingProjects.LoadSendDataMessage(situation);
  }
  // The data card of the data assistant's conversation: what it shows, and its payment when
  // played live.
  int GetTodayTotalDownload() const { return codingProjects.GetTodayTotalDownload(); }
  int GetTodayTotalIncome() const { return codingProjects.GetTodayTotalIncome(); }
  void PayTodayIncome() { codingProjects.PayTodayIncome(); }
  // The end of that conversation ("EndAndTalk", "每日" or "假期").
  void SayTodayDataFeelling() const { codingProjects.SayTodayDataFeelling(); }
  void SayVocationDataFeelling() const { codingProjects.SayVocationDataFeelling(); }
  void 胜率提高AndDontTalk(int value) { library.胜率提高AndDontTalk(value); }
  void WinRateIncrease(int value) { rankedGame.WinRateIncrease(value); }
  void WinPiontGain(int winPoint, bool& IsPromoted) { rankedGame.WinPiontGain(winPoint, IsPromoted); }
  std::string GetRankEffectStr() const { return rankedGame.GetRankEffectStr(); }
  BookLevel FindBooks() const { return library.FindBooks(); }
  void ReadABook(BookType kind) { library.ReadABook(kind); }
  void FindGoodBookRateIncreaseAndTalk(int n) { library.FindGoodBookRateIncreaseAndTalk(n); }
  void FindGoodBookRateIncrease(int n) { library.FindGoodBookRateIncrease(n); }
  void 胜率提高(int value) { library.胜率提高(value); }
  int Get篮球赛胜率() const { return library.Get篮球赛胜率(); }
  void LoadCosmetic(MakeUp::Start start) { makeUp.LoadCosmetic(start); }
  void BuyCosmetic(const std::string& name) { makeUp.BuyCosmetic(name); }

  // The lines of the new school year's start, by world and by whether it is the last year.
  static const char* NewYearLine(MainCharacterName world, bool lastYear);

  void awake() override;
  void start() override;
  void update() override;

 private:
  // One row of the panel table (InteractiveManager.cpp): the panel, the busy flag it holds,
  // how long it scales and whether it clicks. Each named open or close is one call with its row.
  struct PanelRow;
  static const PanelRow kDesk, kBed, kOffice, kThesis, kBooks, kMakeUp, kMap, kWeChat, kStudentCard,
      kSettings, kAds, kExam;
  // A panel of the busy kind is showing (the phone, the card, the settings, the bed, an ad
  // box), or a box is up on the message layer.
  bool ScreenIsTaken() const;
  void Open(const PanelRow& row);
  void Close(const PanelRow& row);
  void ShowPanel(const PanelRow& row, bool shown);

  // The rows' own steps. The `May…` ones answer false after the protagonist has said why the
  // panel stays as it is.
  bool DayMayMoveOn();
  bool DeskMayClose();
  bool ThesisMayOpen();
  bool BooksMayOpen();
  bool FillSettings();
  void ShowPhoneOnMap();
  void ShowPhone();
  void ClosePhone();
  void SlideStudentCardOut();

  void TakeOverSavedRecord();

  // Taps on the world, when nothing holds them back.
  void RouteTap();
  // A fresh day cover under the interface root, titled, transparent; null (logged) without a
  // template or root.
  engine::GameObject* MakeDayCover(const std::string& title);
  // The hub's own sequences, on the hub.
  engine::Sequence RunEndDay();
  engine::Sequence RunNewYear();
  // The covers are other objects: each is checked after every wait.
  static engine::Sequence FadeCover(engine::Handle<engine::GameObject> cover, bool in);
  // Shows or hides a panel by scaling it over `seconds`.
  void ScalePanel(engine::GameObject* panel, bool in, float seconds);
  engine::SequenceHandle& ScalingOf(engine::GameObject* panel);

  // The scaling under way of each panel the hub scales.
  struct Scaling {
    engine::Handle<engine::GameObject> panel;
    engine::SequenceHandle run;
  };
  std::vector<Scaling> scaling_;

  engine::Handle<engine::GameObject> defense_;  // the defence panel made last
  engine::Answer<engine::Vec2> click_;          // the next press, for WaitForClick
};

}  // namespace game
