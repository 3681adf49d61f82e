#pragma once
// The colleagues' corner of the office panel: a swinging portrait for each office dialogue
// offered today (one call for help at most); a tap on a portrait opens the office dialogue box
// with that talk and takes the portrait away.
#include <functional>
#include <string>

#include "core/Types.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "studies/OfficeDialogueInfo.h"

namespace engine::ui {
class Button;
class Image;
}  // namespace engine::ui

namespace game {

class OfficeDialogueBox;

class CharacterPortrait : public engine::Component {
 public:
  static constexpr const char* kPictureFolder = "Feifei/ChracterPortrait/";

  engine::Vec2 position;  // where the still name plate stays
  engine::Handle<engine::ui::Button> btn;
  engine::Handle<engine::ui::Image> Portrait;
  // Authored: the largest swing step, in degrees a frame.
  float topAccelaration = 0.4f;
  float currentAcceleartion = 0;
  bool isToRight = true;

  // The person's picture; the button runs only `action` from now on.
  void SetCharacterPortrait(const std::string& characterName, std::function<void()> action);
  // One frame of the swing, `dt` seconds long.
  void Swing(float dt);

  void onEnable() override;
  void update() override;

 private:
  // The plate stays below where the area has laid the portrait out; the layout may move the
  // portrait after it is shown, and the plate follows it then.
  bool placed_ = false;
  engine::Vec2 laidOutAt_;
  engine::Vec2 plateOffset_;
};

class DialogueArea : public engine::Component {
 public:
  UiTemplate PortraitTemplate;
  bool isAllreadyHaveWork = false;
  engine::Handle<OfficeDialogueBox> DialogueBox;

  // The portraits of today's dialogues, built anew.
  void SetDialougeArea();
  void ClearArea();
  // Opens the dialogue box with the talk and takes it off today's list.
  void ClickCharacterPortrait(const DisplayDialogueInfo& info);
};

}  // namespace game
