// The title menu "00-Menu", built from its authored file.
#include "core/interface/SceneWidgets.h"
#include "core/interface/SoundManager.h"
#include "core/interface/UIAnimation.h"
#include "core/menu/LoadGame.h"
#include "core/menu/MainCharacterInfo.h"
#include "core/menu/SelectCharacterPanel.h"
#include "core/menu/VideoControl.h"
#include "core/scenes/SceneBuilders.h"
#include "core/scenes/SceneData.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/ADManager.h"
#include "studies/EnddingSystem.h"

namespace game {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
namespace w = widgets;

// Opaque: a panel over the menu hides the title and the buttons beneath it.
constexpr Color kPanel{0.10f, 0.13f, 0.22f, 1};
constexpr Color kButton{0.20f, 0.45f, 0.80f, 1};
constexpr Color kQuiet{0.30f, 0.33f, 0.42f, 1};
constexpr Color kCover{0.05f, 0.05f, 0.08f, 0.92f};
constexpr Color kBackground{0.07f, 0.09f, 0.16f, 1};
constexpr Color kCard{0.16f, 0.2f, 0.32f, 1};

// A full-screen panel faded by opacity, starting opaque.
GameObject* fadingCover(const std::string& name, GameObject* parent, Color color) {
  GameObject* o = w::fullScreen(name, parent);
  w::box(o, color);
  o->addComponent<engine::ui::CanvasGroup>()->alpha = 1;
  o->addComponent<UIAnimation>();
  return o;
}

struct Card {
  engine::ui::Button* button;
  GameObject* root;
};

// One protagonist's card: its picture, name, description and the select button, each where the
// picture leaves room for it (the name on the header band, the description on the text area,
// the button on the shelf at the bottom).
Card protagonistCard(GameObject* panel, const std::string& name, float x,
                     const ProtagonistData* p) {
  GameObject* card = w::rect(name + "Card", panel, {x, 40}, {340, 380});
  engine::ui::Image* face = w::box(card, p && !p->Card.empty() ? Color::white() : kCard);
  if (p) face->sprite = p->Card;
  w::label("Name", card, {0, 142}, {300, 60}, p ? p->Title : name, 40);
  engine::ui::Text* d = w::label("Description", card, {0, -7}, {296, 174}, p ? p->Description : "",
                                 22, engine::ui::TextAnchor::UpperLeft);
  d->wrap = true;
  auto* b =
      w::button(name + "Button", card, {0, -144}, {200, 64}, LoadGame::SelectText(false), kButton);
  // Named per protagonist so the choice can be read from the outside.
  b->gameObject().find("Text")->setName(name + "SelectText");
  return {b, card};
}

// The cover over a protagonist not yet earned; it takes the pointer so the button stays shut.
GameObject* lockCover(GameObject* card, const std::string& name, const ProtagonistData* p) {
  GameObject* c = w::fullScreen(name, card);
  w::box(c, kCover);
  w::label("Text", c, {0, 0}, {300, 200}, p ? p->Locked : "", 24);
  return c;
}

}  // namespace

void buildMenuScene(engine::Scene&) {
  std::optional<MenuSceneData> loaded = loadMenuScene("00-Menu");
  if (!loaded) engine::Log::error("menu scene: its file could not be read; texts stay empty");
  MenuSceneData data = loaded ? *loaded : MenuSceneData{};

  GameObject* camera = GameObject::create("Main Camera");
  camera->transform().localPosition = {0, 0, -10};
  camera->addComponent<engine::Camera>();

  // The menu's own sound service, for the confirm sound.
  GameObject* sound = GameObject::create("SoundManager");
  auto* sm = sound->addComponent<SoundManager>();
  sm->bg_music = GameObject::create("Music", sound)->addComponent<engine::AudioSource>();
  sm->bg_music->loop = true;
  sm->Sound_Source = GameObject::create("Effects", sound)->addComponent<engine::AudioSource>();

  GameObject* controller = GameObject::create("LoadGame");
  auto* lg = controller->addComponent<LoadGame>();
  lg->BrellowUrl = data.BrellowUrl;
  lg->str = data.LoadingText;

  GameObject* canvas = GameObject::createUi("Canvas", nullptr);
  canvas->addComponent<engine::ui::Canvas>();
  GameObject* background = w::fullScreen("Background", canvas);
  w::box(background, kBackground);
  if (!data.Background.empty()) w::backdrop(background, data.Background);
  w::label("Title", canvas, {0, 220}, {900, 100}, data.Title, 64);
  w::label("Subtitle", canvas, {0, 150}, {900, 40}, data.Subtitle, 26,
           engine::ui::TextAnchor::MiddleCenter, Color{0.8f, 0.85f, 1, 1});

  // The main column of buttons.
  GameObject* main = w::rect("MainMenu", canvas, {0, -120}, {320, 400});
  lg->ContinueGameButton =
      w::button("ContinueButton", main, {0, 150}, {300, 60}, data.buttonText("Continue"), kButton,
                [lg] { lg->Continue(); });
  w::button("NewGameButton", main, {0, 75}, {300, 60}, data.buttonText("NewGame"), kButton,
            [lg] { lg->OpenSelectCharacterPanel(); });
  w::button("AchivementButton", main, {0, 0}, {300, 60}, data.buttonText("Gallery"), kButton,
            [lg] { lg->OpenAchivementPanel(); });
  w::button("BrellowButton", main, {0, -75}, {300, 60}, data.buttonText("Brellow"), kQuiet,
            [lg] { lg->OpenBrellowWeb(); });
  w::button("QuitButton", main, {0, -150}, {300, 60}, data.buttonText("Quit"), kQuiet,
            [lg] { lg->EndGame(); });

  lg->TestText = w::label("TestText", canvas, {500, -340}, {280, 30}, "", 16,
                          engine::ui::TextAnchor::MiddleRight, Color{1, 1, 1, 0.4f});

  // The protagonist panel, hidden until New game.
  GameObject* panel = w::fullScreen("SelectCharacterPanel", canvas);
  w::box(panel, kPanel);
  if (!data.Background.empty()) w::backdrop(panel, data.Background);
  w::label("Title", panel, {0, 300}, {600, 60}, data.buttonText("NewGame"), 40);
  Card pipi = protagonistCard(panel, "Pipi", -380, data.protagonist(MainCharacterName::Pipi));
  Card xiaohu = protagonistCard(panel, "Xiaohu", 0, data.protagonist(MainCharacterName::Xiaohu));
  Card feifei = protagonistCard(panel, "Feifei", 380, data.protagonist(MainCharacterName::Feifei));
  lg->SelectPipiButton = pipi.button;
  lg->SelectXiaoHuButton = xiaohu.button;
  lg->SelectFeifeiButton = feifei.button;
  lg->cover = lockCover(xiaohu.root, "XiaohuCover", data.protagonist(MainCharacterName::Xiaohu));
  lg->FeifeiCover =
      lockCover(feifei.root, "FeifeiCover", data.protagonist(MainCharacterName::Feifei));

  GameObject* info = w::rect("MainCharacterInfo", panel, {-380, -250}, {420, 120});
  w::box(info, kCard);
  auto* mci = info->addComponent<MainCharacterInfo>();
  mci->人物等级 = w::label("人物等级", info, {0, 35}, {400, 36}, "", 26);
  mci->无加成 = w::label("无加成", info, {0, -20}, {400, 36}, "", 22);
  mci->First加成 = w::label("First加成", info, {0, -5}, {400, 30}, "", 22);
  mci->Second加成 = w::label("Second加成", info, {0, -38}, {400, 30}, "", 22);

  w::button("StartButton", panel, {250, -250}, {240, 64}, data.buttonText("Start"), kButton,
            [lg] { lg->NewGame(); });
  w::button("ReturnButton", panel, {520, -250}, {160, 64}, data.buttonText("Return"), kQuiet,
            [lg] { lg->ReturnToMain(); });
  auto* scp = panel->addComponent<SelectCharacterPanel>();
  scp->loadGame = lg;
  lg->SelectCharacterPanel = panel;
  panel->setActive(false);

  // The gallery panel: one protagonist's page of endings and achievements at a time.
  GameObject* gallery = w::rect("AchivementPanel", canvas, {0, 0}, {1000, 640});
  w::box(gallery, kPanel);
  w::label("Title", gallery, {0, 285}, {600, 50}, data.GalleryTitle, 34);
  lg->enddingSystem = buildGallery(gallery);
  w::button("CloseAchivementButton", gallery, {0, -275}, {200, 60}, data.GalleryClose, kQuiet,
            [lg] { lg->CloseAchivementPanel(); });
  gallery->addComponent<UIAnimation>();
  gallery->setActive(false);
  lg->AchivementPanel = gallery;

  GameObject* splash = fadingCover("SplashForTamsel", canvas, Color::black());
  w::label("Text", splash, {0, 0}, {800, 80}, data.Title, 48);
  // Hidden and transparent, so that its first showing fades in rather than pops up.
  splash->getComponent<engine::ui::CanvasGroup>()->alpha = 0;
  splash->setActive(false);
  lg->SplashForTamsel = splash;

  // The black cover that hides every change of screen, with the loading text on it.
  GameObject* black = fadingCover("BlackCover", canvas, Color::black());
  lg->blakCover = black;
  lg->LoadingText = w::label("LoadingText", black, {480, -320}, {300, 40}, data.LoadingText, 26,
                             engine::ui::TextAnchor::MiddleLeft);

  // The start-up video over everything, and the sound object it switches on when it ends.
  GameObject* video = fadingCover("VideoPanel", canvas, Color::black());
  w::label("Caption", video, {0, 0}, {900, 80}, data.VideoCaption, 40);
  GameObject* videoAudio = GameObject::create("VideoAudio", controller);
  auto* audio = videoAudio->addComponent<engine::AudioSource>();
  videoAudio->setActive(false);
  auto* vc = video->addComponent<VideoControl>();
  vc->vp = video;
  vc->audio = audio;

  // The advertising manager with the agreement panel and the cover over the whole menu until
  // the start gate passes; the first of the process is kept, later ones remove themselves.
  buildADManager();
}

}  // namespace game
