#pragma once
// Builders of the shared interface templates: each makes a fresh, wired object tree under a
// parent and returns its root. Sizes, colours, speeds and times come from the authored values
// of the same name (resources/Authored/<Name>.xml).
namespace engine {
class GameObject;
}

namespace game {

// The full-screen cover of long actions and trips: black, with a tip, a title and a caption
// with running dots. With `playsItsShow` it fades in, holds and fades out by itself and then
// removes itself; without, whoever made it fades and removes it.
engine::GameObject* buildBlackCover(engine::GameObject* parent, bool playsItsShow = true);
// The cover of the day's end and of the new school year: the black cover, faded and removed by
// whoever made it, with the night picture "DayPicture" under its texts.
engine::GameObject* buildDayCover(engine::GameObject* parent);
// A floating notice: one line of text that rises and fades.
engine::GameObject* buildFloatingMessage(engine::GameObject* parent);
// The event pop-up: a full-screen blocker holding the panel with the event text, the gains
// and the click-to-continue hint.
engine::GameObject* buildEventPanel(engine::GameObject* parent);

}  // namespace game
