#pragma once
// Builders of the dialogue's templates: the person's and the protagonist's speech boxes, the
// option box and its row. Each makes a fresh, wired tree under a parent and returns its root;
// sizes, colours, speeds and the hint's text come from the authored values of the same name
// (resources/Authored/<Name>.xml).
namespace engine {
class GameObject;
}

namespace game {

// A person's box (a CharacterWord), scaled to nothing until its content sequence scales it in.
engine::GameObject* buildCharacterWord(engine::GameObject* parent);
// The protagonist's box (a MyWord).
engine::GameObject* buildMyWord(engine::GameObject* parent);
// The option box (a NewOptionBox), its sliding part just off the right edge of the screen.
engine::GameObject* buildNewOptionBox(engine::GameObject* parent);
// One row of the option box (a NewOption with its button).
engine::GameObject* buildNewOption(engine::GameObject* parent);
// The canteen talk's panel: the header and typed text (a DialogueBox) above a row of option
// slots (an OptionBox of Options), made closed; the dialogue manager opens it for each talk.
engine::GameObject* buildDialoguePanel(engine::GameObject* parent);

}  // namespace game
