// The world scenes "01-PipiWorld", "02-XiaohuWorld" and "03-FeifeiWorld", each built from its
// authored file: the managers, the protagonist, the first place, and the interface with the
// status bars, the outdoor attribute box, the phone with its map, the student card, the
// settings and the message layer.
#include <optional>

#include "characters/CharacterManager.h"
#include "characters/CosmeticPanelBuilder.h"
#include "characters/DialogueBox.h"
#include "characters/DialogueTemplates.h"
#include "characters/DialogueManager.h"
#include "characters/EventManager.h"
#include "characters/LibrarySystem.h"
#include "characters/OptionBox.h"
#include "core/calendar/Timer.h"
#include "core/displays/DisplayBar.h"
#include "core/displays/PropertiseDisplayOutdoor.h"
#include "core/displays/Reminder.h"
#include "core/displays/StudentCard.h"
#include "core/hub/InteractiveManager.h"
#include "core/hub/MyBedPanel.h"
#include "core/hub/MyTablePanel.h"
#include "core/interface/MessageManager.h"
#include "core/interface/SceneWidgets.h"
#include "core/interface/SettingPanel.h"
#include "core/interface/SoundManager.h"
#include "core/interface/Templates.h"
#include "core/places/PlaceData.h"
#include "core/places/PlaceManager.h"
#include "core/player/CameraMove.h"
#include "core/player/Player.h"
#include "core/player/WalkingPicture.h"
#include "core/run/GameCover.h"
#include "core/run/GameManager.h"
#include "core/scenes/Authored.h"
#include "core/scenes/SceneBuilders.h"
#include "core/scenes/SceneData.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Physics2D.h"
#include "engine/Scene.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "phone/Brellow.h"
#include "phone/MyComputerPanel.h"
#include "phone/PhonePanel.h"
#include "phone/VideoApps.h"
#include "phone/WeChatApp.h"
#include "platform/AdsBox.h"
#include "platform/AdvertEntries.h"
#include "studies/AchivementSystem.h"
#include "studies/ExamPanel.h"
#include "studies/MyBooks.h"
#include "studies/OfficePanel.h"
#include "studies/StudyPages.h"
#include "studies/SubjectManager.h"
#include "studies/ThesisPanel.h"
#include "studies/XuanLunWenPanel.h"

namespace game {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
namespace w = widgets;

GameObject* manager(const std::string& name) { return GameObject::create(name); }

// The protagonist: a figure with its collider for the walls and the trigger areas.
Player* buildPlayer(const WorldSceneData& data) {
  GameObject* o = GameObject::create("Player");
  o->transform().localPosition = {data.PlayerPosition.x, data.PlayerPosition.y, 0};
  auto* body = o->addComponent<engine::ui::SpriteRenderer>();
  body->sprite = "Enviroment/Player/" + mainCharacterChinese(data.WhosWorld);
  body->size = kProtagonistSize;
  body->sortingOrder = 5;
  o->transform().localScale = {1, 1};
  auto* col = o->addComponent<engine::Collider2D>();
  col->size = kProtagonistSize;
  col->isMoving = true;
  auto* animator = o->addComponent<engine::ui::Animator>();
  auto* look = o->addComponent<WalkingPicture>();
  look->Standing = body->sprite;
  look->animator = animator;
  look->body = body;
  auto* p = o->addComponent<Player>();
  p->animator = animator;
  p->MovingSpeed = data.MovingSpeed;
  p->MinDistance = data.MinDistance;
  p->SkillList = data.Skills;
  return p;
}

// The texts of the status line that the calendar writes every frame; the money follows its
// icon.
void buildStatusLine(GameObject* canvas, Timer* timer, const std::string& moneyIcon) {
  GameObject* line = w::rect("StatusLine", canvas, {0, 330}, {1280, 60});
  w::box(line, Color{0, 0, 0, 0.45f});
  timer->DayText = w::label("DayText", line, {-540, 0}, {180, 50}, "", 28);
  timer->YearDisplay = w::label("YearDisplay", line, {-360, 0}, {180, 50}, "", 28);
  timer->PlaceName =
      w::label("PlaceName", line, {-180, 0}, {180, 50}, PlaceManager::kDormitory, 28);
  if (!moneyIcon.empty()) {
    auto* icon = w::box(w::rect("MoneyIcon", line, {470, 0}, {32, 32}), Color::white());
    icon->sprite = moneyIcon;
    icon->preserveAspect = true;
    icon->raycastTarget = false;
  }
  timer->moneyDisplay = w::label("MoneyDisplay", line, {580, 0}, {170, 50}, "", 28,
                                 engine::ui::TextAnchor::MiddleLeft);
}

// A button of the world's interface that runs a hub operation.
void hubButton(GameObject* canvas, const std::string& name, Vec2 pos, const std::string& caption,
               Color color, void (InteractiveManager::*operation)()) {
  w::button(name, canvas, pos, {110, 56}, caption, color, [operation] {
    if (InteractiveManager* hub = InteractiveManager::Instance.get()) (hub->*operation)();
  });
}

}  // namespace

void buildWorldScene(engine::Scene&, const std::string& sceneName) {
  const std::optional<WorldSceneData> loaded = loadWorldScene(sceneName);
  if (!loaded) {
    engine::Log::error("world scene " + sceneName +
                       ": its file could not be read; the scene is empty");
    return;
  }
  const WorldSceneData& data = *loaded;

  GameObject* cam = GameObject::create("Main Camera");
  cam->transform().localPosition = {0, 0, -10};
  cam->addComponent<engine::Camera>()->background = Color{0.55f, 0.75f, 0.9f, 1};
  cam->addComponent<CameraMove>();

  // The game manager comes first: its start decides new game or load before the first place
  // reads the characters of the day.
  auto* gm = manager("GameManager")->addComponent<GameManager>();
  gm->WhosWorld = data.WhosWorld;
  gm->packageFor = data.packageFor;
  gm->CurrentSchoolYear = data.FirstSchoolYear;

  GameObject* canvas = GameObject::createUi("Canvas", nullptr);
  canvas->addComponent<engine::ui::Canvas>();

  auto* timer = manager("Timer")->addComponent<Timer>();
  timer->Canvas = canvas;
  timer->BlackCover = [](GameObject* parent) { return buildBlackCover(parent); };

  auto* hub = manager("InteractiveManager")->addComponent<InteractiveManager>();
  hub->Canvas = canvas;
  manager("AchivementSystem")->addComponent<AchivementSystem>()->PopUpParent = canvas;
  manager("CharacterManager")->addComponent<CharacterManager>();
  manager("SubjectManager")->addComponent<SubjectManager>();
  manager("EventManager")->addComponent<EventManager>();

  GameObject* soundObject = manager("SoundManager");
  auto* sound = soundObject->addComponent<SoundManager>();
  sound->bg_music = GameObject::create("Music", soundObject)->addComponent<engine::AudioSource>();
  sound->bg_music->loop = true;
  sound->Sound_Source =
      GameObject::create("Effects", soundObject)->addComponent<engine::AudioSource>();

  // The places: the scene holds the first one already, shown when the place manager starts.
  GameObject* zone = GameObject::create("GameZone");
  auto* pm = manager("PlaceManager")->addComponent<PlaceManager>();
  pm->GameScenesList = data.Places;
  pm->GameZone = zone;
  if (const PlaceData* first = data.findPlace(data.FirstPlace)) buildPlace(zone, *first);

  buildPlayer(data);

  // The interface.
  const Authored& captions = Authored::get("WorldInterface");
  buildStatusLine(canvas, timer, captions.getString("MoneyIcon", ""));
  std::vector<StatusBarSetup> bars;
  for (const BarData& b : data.Bars) bars.push_back({b.Property, b.Caption, b.Icon});
  GameObject* barRow = buildStatusBars(canvas, bars);
  // Hung by its top-left corner under the status line, so it stays on screen however wide the
  // captions are authored.
  engine::Transform& barPlace = barRow->transform();
  barPlace.localScale = {0.6f, 0.6f};
  barPlace.anchorMin = barPlace.anchorMax = barPlace.pivot = {0, 1};
  barPlace.anchoredPosition = {16, -72};
  addAdsOfferButtons(barRow);

  // The channel label; the game manager shows it in the ForTamsel channel only.
  engine::ui::Text* channel =
      w::label("LabelForTamsel", canvas, {540, -340}, {200, 40}, data.ChannelLabel, 20);
  channel->gameObject().setActive(false);
  gm->LabelForTamsel = &channel->gameObject();

  // The outdoor attribute box, off the left edge until its button slides it in.
  buildOutdoorAttributes(canvas, data.OutdoorSpeed);

  // The settings in the top-right corner, below the status line; the map and the student card
  // above the phone in the bottom-right corner. The phone's picture is its reminder's icon,
  // which lights up for unread messages; both open the phone through the hub, which keeps
  // world taps away meanwhile.
  hubButton(canvas, "SettingButton", {560, 262}, captions.getText("SettingText"),
            Color{0.35f, 0.35f, 0.4f, 1}, &InteractiveManager::OpenSettingPanel);
  hubButton(canvas, "StudentCardButton", {560, -150}, captions.getText("StudentCardText"),
            Color{0.2f, 0.55f, 0.5f, 1}, &InteractiveManager::OpenStudentCardPanel);
  // The map for the trips, and the phone itself, which opens on its home screen.
  hubButton(canvas, "MapButton", {560, -80}, captions.getText("MapText"),
            Color{0.3f, 0.5f, 0.75f, 1}, &InteractiveManager::OpenMap);
  GameObject* phoneReminder = buildReminder(canvas, ReminderType::Phone);
  phoneReminder->setName("PhoneButton");
  phoneReminder->transform().anchoredPosition = {560, -200};
  makeIconButton(phoneReminder, captions.getText("PhoneText"), 24, [] {
    if (InteractiveManager::Instance) InteractiveManager::Instance->OpenWeChat();
  });
  buildVideoButton(canvas);

  // The panels of the hub, over the world and the status bars, in this order.
  GameObject* desk = buildMyTablePanel(canvas);
  hub->MyTablePanel = desk;
  // The phone is in reach at the desk too: the day's messages are read before it is left.
  phoneReminder->setAsLastSibling();
  gm->myTable = desk->getComponent<MyTablePanel>();
  // The desk computer's programs, each registered by the subsystem it belongs to.
  if (auto* computer = desk->getComponentInChildren<MyComputerPanel>(true)) {
    registerLibrarySystem(*computer);
    registerThesisChoice(*computer);
  }
  hub->MyBookPanel = buildMyBookPanel(canvas);
  hub->Mbp = buildMyBedPanel(canvas)->getComponent<MyBedPanel>();
  hub->ExamPanel = buildExamPanel(canvas);
  hub->ThesisPanel = buildThesisPanel(canvas);

  // The phone's apps, each registered by the subsystem it belongs to; the map is the first.
  auto* phonePanel = buildPhonePanel(canvas)->getComponent<PhonePanel>();
  hub->phonePanel = phonePanel;
  registerMapApp(*phonePanel, data.Map);
  registerVideoApps(*phonePanel, data.WhosWorld);
  registerGameBoxes(*phonePanel);
  registerWeChatApp(*phonePanel);

  // The student card with the studies' pages beside the protagonist's.
  const Authored& pages = Authored::get("StudyPages");
  hub->StudentCardPanel = buildStudentCardPanel(canvas, mainCharacterChinese(data.WhosWorld),
                                                {{pages.getText("ThisYearTab"), &buildThisYearPage},
                                                 {pages.getText("GradesTab"), &buildGradesPage}});
  hub->settingPanel = buildSettingPanel(canvas);
  hub->AdsPanel = buildAdsBox(canvas);

  // The third world's make-up: its button beside the phone, under the desk like the other
  // buttons of the world, and its panel over the desk.
  if (data.WhosWorld == MainCharacterName::Feifei) {
    buildCosmeticButton(canvas)->setSiblingIndex(desk->siblingIndex());
    hub->cosmeticPanel = buildCosmeticPanel(canvas);
    // The student-union office, which only this world has.
    hub->StudentUnionPanel = buildOfficePanel(canvas);
  }

  gm->gameCover = buildGameCover(canvas, data.IntroTexts)->getComponent<GameCover>();

  // The message layer, with the speech boxes, notices and pop-ups, lies over everything else,
  // the covers of the day and of long actions included: a line said while a cover still fades
  // out is read above it.
  GameObject* messageCanvas = GameObject::createUi("MessageCanvas", nullptr);
  messageCanvas->addComponent<engine::ui::Canvas>()->sortingOrder = 1;
  GameObject* layer = w::fullScreen("MessageLayer", messageCanvas);
  auto* mm = layer->addComponent<MessageManager>();
  mm->EventPanel = [](GameObject* parent) { return buildEventPanel(parent); };
  mm->MessageText = [](GameObject* parent) { return buildFloatingMessage(parent); };

  auto* dialogue = manager("DialogueManager")->addComponent<DialogueManager>();
  dialogue->MessagePanel = layer;
  GameObject* talkPanel = buildDialoguePanel(canvas);
  dialogue->dialoguePanel = talkPanel;
  dialogue->dialogueBox = talkPanel->getComponent<DialogueBox>();
  dialogue->optionbox = talkPanel->getComponentInChildren<OptionBox>(true);
}

}  // namespace game
