#pragma once
// The ending screen: the ending's title and picture, its story told sentence by sentence (the
// single's or the lover's version), then the return to the menu, which ends the run.
#include <string>

#include "engine/Handle.h"
#include "studies/Graduation.h"
#include "studies/ScriptedSentences.h"

namespace engine {
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace game {

class UIAnimation;

class AfterGraduate : public ScriptedSentences {
 public:
  static constexpr const char* kPictureFolder = "Enviroment/Others/EnddingPic/";

  engine::Handle<UIAnimation> TextArea;  // the text area's animation
  engine::Handle<UIAnimation> ReturnToMainMenuButton;
  engine::Handle<engine::ui::Text> EnddingTitle;
  engine::Handle<engine::ui::Image> EnddingImg;

  // Marks the ending achieved, saves the achievement file and tells the ending.
  void End(EndName endName);

  void onEnable() override;

 private:
  engine::Sequence Tell(std::string text);
};

}  // namespace game
