#pragma once
// The authored values of the game's four scenes, read from resources/Scenes/<scene>.xml: the
// menu's texts, pictures and link, and for each world whose world it is, the build channel,
// the first school year, the protagonist's walk and skills, the intro texts, the places, the
// map and the bars. The builders in MenuScene.cpp and WorldScene.cpp make the scenes from these.
//
// Menu file shape:
//   <Scene Name="00-Menu">
//     <Menu LoadingText="Loading" BrellowUrl="https://…" Background="picture">
//       <Title>…</Title> <Subtitle>…</Subtitle> <VideoCaption>…</VideoCaption>
//       <Button Id="Continue" Text="…"/>          Continue NewGame Gallery Brellow Quit Start
//       Return
//       <Protagonist Name="Pipi" Title="皮皮" Locked="…" Card="picture">description</Protagonist>
//       <Gallery Title="…" Close="…" Empty="…"/>
//     </Menu>
//   </Scene>
//
// World file shape:
//   <Scene Name="01-PipiWorld">
//     <World WhosWorld="Pipi" PackageFor="ForTamsel" FirstSchoolYear="第一学年"
//            ChannelLabel="…" FirstPlace="宿舍"/>
//     <Player MovingSpeed="0.06" MinDistance="0.1" X="-1.035" Y="-2.3">
//       <Skill Name="打游戏" Value="0"/>
//     </Player>
//     <Intro><Text>…</Text>…</Intro>
//     <Places><Place …/>…</Places>          each in the shape documented in PlaceData.h
//     <MapApp …><Icon …/></MapApp>          the shape documented in MapApp.h
//     <Bars><Bar Property="Happiness" Caption="心情" Icon="…"/>…</Bars>
//     <OutdoorAttributes Speed="40"/>       the outdoor attribute box's slide, pixels a frame
//   </Scene>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Types.h"
#include "core/places/MapApp.h"
#include "core/places/PlaceData.h"
#include "core/player/PlayerPropertise.h"
#include "engine/Math.h"

namespace game {

struct ProtagonistData {
  MainCharacterName Name = MainCharacterName::Pipi;
  std::string Title;        // the name shown
  std::string Description;  // a line about the protagonist
  std::string Locked;       // shown on the cover while the protagonist is not yet earned
  std::string Card;         // the card's picture (340 x 380); empty: a plain card
};

struct MenuSceneData {
  std::string Title;
  std::string Subtitle;
  std::string VideoCaption;
  std::string LoadingText = "Loading";
  std::string BrellowUrl;
  std::string Background;  // the picture behind the menu (1280 x 720); empty: a plain colour
  std::map<std::string, std::string> Buttons;  // by id: "Continue", "NewGame", …
  std::vector<ProtagonistData> Protagonists;
  std::string GalleryTitle, GalleryClose, GalleryEmpty;

  // The button's text, or the id itself (logged) when the file does not give one.
  std::string buttonText(const std::string& id) const;
  const ProtagonistData* protagonist(MainCharacterName who) const;
};

// A status bar of the world's interface: the value it shows, its caption and its icon.
struct BarData {
  std::string Property;  // "Happiness", "ActionPoint", "Health", "Hunger", "Strength"
  std::string Caption;
  std::string Icon;  // picture name; empty: none
};

// The protagonist's figure and collider, in world units.
inline constexpr engine::Vec2 kProtagonistSize{0.8f, 2.2f};

struct WorldSceneData {
  std::string SceneName;
  MainCharacterName WhosWorld = MainCharacterName::Pipi;
  PackageFor packageFor = PackageFor::ForTamsel;
  SchoolYear FirstSchoolYear = SchoolYear::第一学年;
  std::string ChannelLabel;
  std::string FirstPlace = "宿舍";
  float MovingSpeed = 0.06f;
  float MinDistance = 0.1f;
  engine::Vec2 PlayerPosition{-1.035f, -2.3f};
  std::vector<Skill> Skills;
  std::vector<std::string> IntroTexts;
  std::vector<PlaceData> Places;
  MapAppData Map;
  std::vector<BarData> Bars;
  float OutdoorSpeed = 40;

  const PlaceData* findPlace(const std::string& name) const;
};

// Parsing from text (tests) and loading by scene name from "Scenes/<name>". Failures are logged
// and give nullopt; a single bad entry is logged and skipped or takes its default.
std::optional<MenuSceneData> parseMenuScene(std::string_view text, std::string_view nameForLog);
std::optional<WorldSceneData> parseWorldScene(std::string_view text, std::string_view nameForLog);
std::optional<MenuSceneData> loadMenuScene(const std::string& sceneName);
std::optional<WorldSceneData> loadWorldScene(const std::string& sceneName);

// Member names as the files write them.
bool parseMainCharacterName(const std::string& s, MainCharacterName& out);
bool parsePackageFor(const std::string& s, PackageFor& out);
bool parseSkillType(const std::string& s, SkillType& out);

}  // namespace game
