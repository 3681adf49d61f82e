#pragma once
// The authored description of one campus place, read from the world's scene file, and the
// builder that makes the place's world objects from it. A place is rebuilt from this
// description every time the protagonist enters it.
//
// XML shape of one place (attributes not given take the defaults shown):
//
//   <Place Name="宿舍"                      the name shown and looked up (unique in a world)
//          CameraFix="false"                a fixed camera, or one that follows between:
//          CameraMinX="0" CameraMaxX="0"
//          OpenType="Always"                the only open type there is
//          OpenTime="0" CloseTime="24" DayNightChange="false"   kept, not read
//          Background="">                   sprite of the backdrop (empty: the world's picture
//                                           of the place, placeBackgroundSprite)
//     <Background Width="20" Height="10" X="0" Y="0"/>          optional size and position
//     <LeftWall X="-9" Y="0" Width="1" Height="20"/>            optional; solid
//     <RightWall X="9" Y="0" Width="1" Height="20"/>            optional; solid
//     <Desk X="-3" Y="-1" Width="2" Height="2"/>                optional trigger "MyTable"
//     <Bed X="4" Y="-1" Width="3" Height="2"/>                  optional trigger "MyBed"
//     <StudentUnion X="6" Y="-2" Width="1.5" Height="3"/>       optional trigger "StudentUnion",
//                                                               the student-union office's door
//     <Group Type="Always"                  Always | Random | Event | Character | Year
//            RandomRate="0"                 Random: shown when RandomRate < the day's roll
//            AbsentWhenEvent="false" AbsentEvent=""    Event: names joined with "，"
//            AppearWhenEvent="false" AppearEvent=""
//            Character=""                   Character and Year: a character of the world
//            AppearYear="1">                Year: the first school year (1..4) shown
//       <Label Name="书架"                   object name; the first label's name keys the roll
//              Kind="Item"                  Character | Item | Nobody
//              Text="书架"                   the name shown above it (default: Name)
//              X="1" Y="0"                  world position
//              Width="1.5" Height="2">      trigger area
//         <Options> <Option …/> … </Options>  the option list (shape in characters/OptionInfo.h)
//       </Label>
//     </Group>
//     <Board Type="TeachingBuilding"         TeachingBuilding | Academy: a lecture board
//            BuildingName="" Text=""         the academy it reads; its text until then
//            X="0" Y="1"/>                   world position
//   </Place>
//
// A label may belong to several groups: a later <Label> with a name already declared in the
// same place refers to that label (its other attributes are ignored), and the later group's
// decision is the one that stands.
#include <memory>
#include <optional>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "core/Types.h"
#include "engine/Math.h"
#include "studies/BlackBroad.h"

namespace engine {
class GameObject;
}

namespace game {

enum class LabelDisplayType { Always = 0, Random = 1, Event = 2, Character = 3, Year = 4 };
enum class PlaceOpenType { Always = 0 };

// Parses a member name ("Random"); false when it is not one.
bool parseLabelDisplayType(const std::string& name, LabelDisplayType& out);

// An axis-aligned area in the world: centre and size.
struct AreaData {
  engine::Vec2 position;
  engine::Vec2 size{1, 1};
};

struct LabelData {
  std::string Name;
  std::string Text;
  NpcLabelType Kind = NpcLabelType::Item;
  engine::Vec2 Position;
  engine::Vec2 TriggerSize{1, 1};
  // The label's <Options> children, kept for the label's option list. They live in
  // OptionsDocument, which this record shares, so they outlive the scene file's document.
  std::vector<pugi::xml_node> Options;
  std::shared_ptr<pugi::xml_document> OptionsDocument;
  // The picture standing for the label (labelPicture), its size in world units; empty: a
  // placeholder named after the label, 0.8 of its trigger area.
  std::string Picture;
  engine::Vec2 PictureSize;
};

// One display rule as authored: the names of its labels (in the place's label list) and how
// it decides.
struct LabelGroupData {
  LabelDisplayType Type = LabelDisplayType::Always;
  int RandomRate = 0;
  bool AbsentWhenEventHappen = false;
  std::string AbsentEventName;
  bool AppearWhenEventHappen = false;
  std::string AppearEventName;
  std::string CharacterName;
  int AppearYear = 1;
  std::vector<std::string> LabelNames;
};

// A lecture board standing in the place.
struct BoardData {
  BlackBroadType Type = BlackBroadType::TeachingBuilding;
  std::string BuildingName;
  std::string Text;  // what an academy's board shows until it has a lecture
  engine::Vec2 Position;
};

struct PlaceData {
  std::string PlaceName;
  bool IsCameraFix = false;
  float CameraMaxX = 0;
  float CameraMinX = 0;
  PlaceOpenType placeOpenType = PlaceOpenType::Always;
  int PlaceOpenTime = 0;
  int PlaceCloseTime = 24;
  bool IsDayNightChange = false;
  std::string BackgroundSprite;
  AreaData Background{{0, 0}, {20, 10}};
  std::optional<AreaData> LeftWall, RightWall, Desk, Bed, OfficeDoor;
  std::vector<LabelData> Labels;  // each label once, in order of first declaration
  std::vector<LabelGroupData> Groups;
  std::vector<BoardData> Boards;

  const LabelData* findLabel(const std::string& name) const;
};

// The picture of a place in a world: "Enviroment/Places/<world>/<place>". Drawn 100 drawing
// units to a world unit, its feet line (y = 840 of 1000) at world y = -3.4.
std::string placeBackgroundSprite(MainCharacterName world, const std::string& placeName);

// The world y that people's feet and the bases of objects stand on, in every place.
inline constexpr float kFeetLineY = -3.4f;
// Label pictures are drawn 200 drawing units to a world unit.
inline constexpr float kLabelPictureUnitsPerWorldUnit = 200;

// The picture of a label in a world, and its size in world units: the person's figure
// "Enviroment/People/<world>/<name>" when there is one, otherwise the object
// "Enviroment/Objects/<world>/<name>" (missing: that name, and the size left at zero).
void labelPicture(MainCharacterName world, LabelData& label);

// Reads one <Place> element. Unknown names and malformed numbers are logged and take the
// default; a place without a name is refused (nullopt, logged).
std::optional<PlaceData> parsePlace(pugi::xml_node node);

// Makes the place's world objects under `holder`: a root named after the place carrying its
// GameScenes (with the display rules wired to the label objects), the backdrop, the walls
// "LeftWall"/"RightWall", the desk "MyTable", bed "MyBed" and office door "StudentUnion" trigger
// areas, and one object per
// label with its trigger area, a name in the world ("Name" child) and its clickable label. The
// rules are not applied here; showing the place does that. Returns the root.
engine::GameObject* buildPlace(engine::GameObject* holder, const PlaceData& data);

}  // namespace game
