#pragma once
// Where the world's interface leads to advertising: a small "+" at the end of the mood,
// action-point and health bars opens the ad offer box for that value (the bars' own ad buttons
// stay hidden), and a button plays the daily rewarded video.
namespace engine {
class GameObject;
}

namespace game {

// Adds the "+" of each such bar in the row made by buildStatusBars.
void addAdsOfferButtons(engine::GameObject* barRow);
// The daily video's button, on the world's interface root.
engine::GameObject* buildVideoButton(engine::GameObject* canvas);

}  // namespace game
