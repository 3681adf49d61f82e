/*
 * Builds the video window and carries a click through to its reward. The builder assembles the
 * tiles while the root is inactive, then activates it, and onEnable calls SetBilibili to bind each
 * tile to a position in the hub's list. A click looks that position up again and passes the video
 * to WacthVideo, which takes payment and marks it watched. The reward is applied by ApplyEffect
 * from the timer's callback, which needs neither the window nor the list entry.
 */
#include "phone/Bilibili.h"

#include <string>

#include "characters/DialogueManager.h"
#include "core/calendar/Timer.h"
#include "core/hub/InteractiveManager.h"
#include "core/interface/ProtagonistSpeech.h"
#include "core/interface/SceneWidgets.h"
#include "core/interface/SoundManager.h"
#include "core/player/Player.h"
#include "core/scenes/Authored.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "phone/AppWindow.h"
#include "phone/BiliBiliVideo.h"
#include "phone/Video.h"
#include "phone/VideoCatalogue.h"
#include "phone/VideoEffects.h"

namespace game {

namespace {

void Click() {
  if (SoundManager::Instance) SoundManager::Instance->PlayGameClickSound();
}

// The effect lands when the cover is over, whatever became of the window meanwhile.
void ApplyEffect(const VideoEffect& effect) {
  // Player and speech are checked separately, so a missing one does not hold back the other's half
  // of the effect.
  if (Player::Instance)
    applyChanges(Player::Instance->playerPropertise, effect.changes);
  else
    engine::Log::warning("Bilibili: no player to change by the video");
  if (DialogueManager* dm = DialogueManager::Instance.get())
    dm->SayWordAndEventOccur(effect.line, effect.eventText);
  else
    engine::Log::warning("Bilibili: no speech service for \"" + effect.line + "\"");
}

}  // namespace

void Bilibili::onEnable() { SetBilibili(); }

void Bilibili::SetBilibili() {
  InteractiveManager* hub = InteractiveManager::Instance.get();
  // Without a hub the count is 0, so all tiles end up hidden and the hub pointer is not used in
  // the loop.
  const size_t count = hub ? hub->videos.displayVideoList.size() : 0;
  if (!hub) engine::Log::warning("Bilibili: no hub keeps today's videos");
  if (count > BilibiliVideoList.size())
    engine::Log::warning("Bilibili: " + std::to_string(count) + " videos today but only " +
                         std::to_string(BilibiliVideoList.size()) + " tiles");
  engine::Handle<Bilibili> self(this);
  for (size_t i = 0; i < BilibiliVideoList.size(); ++i) {
    BiliBiliVideo* tile = BilibiliVideoList[i].get();
    if (!tile) continue;
    tile->gameObject().setActive(i < count);
    // Past this point i is below count, which also means the hub exists.
    if (i >= count) continue;
    // The tile asks the hub for its video at each click, so it never holds on to a list entry.
    tile->SetVideo(hub->videos.displayVideoList[i], [self, i]() -> const DisplayVideo* {
      InteractiveManager* h = InteractiveManager::Instance.get();
      // The list may have become shorter since the tile was filled; null then makes the tile hide
      // its mark.
      if (!h || i >= h->videos.displayVideoList.size()) return nullptr;
      DisplayVideo& video = h->videos.displayVideoList[i];
      // If the window is gone the video is returned untouched, neither paid for nor watched.
      if (self) self->WacthVideo(video);
      return &video;
    });
  }
}

void Bilibili::WacthVideo(DisplayVideo& displayVideo) {
  Click();
  // Checked before the calendar and the cost, so a repeat click is refused without spending
  // points.
  if (displayVideo.GetIsWatch()) {
    speech::SayMyWordAndShowGain(kWatchedLine);
    return;
  }
  Timer* timer = Timer::Instance.get();
  if (!timer) {
    engine::Log::warning("Bilibili: no calendar to pay for the video");
    return;
  }
  const int cost = videoCost(displayVideo.video.videoType);
  if (!timer->IsActionPointEnough(cost)) return;
  timer->ActionPointComsume(cost);
  // Marked at payment and not when the effect lands, so a second click during the cover gets the
  // refusal and cannot earn the effect twice.
  displayVideo.WatchThis();
  std::optional<VideoEffect> effect =
      videoEffect(displayVideo.video.videoType, displayVideo.video.VideoLevel);
  if (!effect) return;  // a level none of 1, 2, 3: paid and watched, nothing more
  // The effect is captured by value because the local optional is gone by the time the callback
  // runs.
  timer->ActionPointComsumeLong([effect = *effect] { ApplyEffect(effect); }, kCoverText);
}

engine::GameObject* buildBilibili(engine::GameObject* parent) {
  namespace w = widgets;
  using engine::GameObject;
  const Authored& a = Authored::get("Bilibili");
  const engine::Vec2 size{a.getFloat("Width", 1120), a.getFloat("Height", 640)};
  GameObject* root =
      buildAppWindow(Bilibili::kTemplateName, parent,
                     {size, a.getColor("Background", {0.96f, 0.95f, 0.97f, 1}),
                      a.getColor("BarColor", {0.98f, 0.55f, 0.68f, 1}), a.getText("TitleText"),
                      a.getText("CloseText"), a.getColor("CloseColor", {0.6f, 0.3f, 0.3f, 1})});
  root->setActive(false);  // filled as it is first shown
  const float barY = (size.y - kAppTitleBarHeight) * 0.5f;

  const engine::Vec2 tileSize{a.getFloat("TileWidth", 520), a.getFloat("TileHeight", 260)};
  const engine::Vec2 pictureSize{a.getFloat("PictureWidth", 320), a.getFloat("PictureHeight", 180)};
  const engine::Color ink = a.getColor("TextColor", {0.2f, 0.2f, 0.25f, 1});
  const float gap = 20;
  std::vector<engine::Handle<BiliBiliVideo>> tiles;
  for (int i = 0; i < VideoCatalogue::kTodayCount; ++i) {
    // Even indices go left, odd ones right: with tiles 520 wide and a gap of 20 the centres are at
    // -270 and 270.
    const float x = (i % 2 == 0 ? -1 : 1) * (tileSize.x + gap) * 0.5f;
    // The integer division i / 2 gives the row. With the fallback sizes the rows sit at 90 and
    // -190, so the lower row ends at -320, exactly the window's bottom edge; taller tiles need a
    // taller window.
    const float y =
        barY - kAppTitleBarHeight * 0.5f - gap - tileSize.y * 0.5f - (i / 2) * (tileSize.y + gap);
    GameObject* o = w::rect("BiliBiliVideo" + std::to_string(i), root, {x, y}, tileSize);
    w::box(o, a.getColor("TileColor", {1, 1, 1, 1}));
    auto* tile = o->addComponent<BiliBiliVideo>();
    tile->Button = o->addComponent<engine::ui::Button>();
    // The picture on the left, the name under it; kind, cost and badge on the right.
    const float pictureX = -tileSize.x * 0.5f + 10 + pictureSize.x * 0.5f;
    const float pictureY = tileSize.y * 0.5f - 10 - pictureSize.y * 0.5f;
    GameObject* picture = w::rect("VideoImg", o, {pictureX, pictureY}, pictureSize);
    tile->VideoImg = w::box(picture, a.getColor("PictureColor", {1, 1, 1, 1}));
    tile->VideoImg->preserveAspect = true;
    // The "new" mark: a coloured plate with its word, over the picture's corner.
    GameObject* mark = w::rect("IsNew", picture,
                               {-pictureSize.x * 0.5f + 40, pictureSize.y * 0.5f - 20}, {72, 36});
    w::box(mark, a.getColor("NewColor", {0.9f, 0.25f, 0.35f, 1}));
    auto* word = mark->addComponent<engine::ui::Text>();
    word->text = a.getText("NewText");
    word->fontSize = 20;
    word->alignment = engine::ui::TextAnchor::MiddleCenter;
    // The word sits on the plate's own object, so switching that object off hides both together.
    tile->IsNew = word;
    const float nameY = pictureY - pictureSize.y * 0.5f - 30;
    tile->VideoName = w::label("VideoName", o, {0, nameY}, {tileSize.x - 20, 50}, "", 24,
                               engine::ui::TextAnchor::MiddleLeft, ink);
    const float sideWidth = tileSize.x - pictureSize.x - 30;
    const float sideX = tileSize.x * 0.5f - 10 - sideWidth * 0.5f;
    tile->VideoType = w::label("VideoType", o, {sideX, pictureY + 55}, {sideWidth, 40}, "", 24,
                               engine::ui::TextAnchor::MiddleCenter, ink);
    tile->ActionComsum = w::label("ActionComsum", o, {sideX, pictureY + 5}, {sideWidth, 40}, "", 22,
                                  engine::ui::TextAnchor::MiddleCenter, ink);
    GameObject* badge = w::rect("Level", o, {sideX, pictureY - 55}, {sideWidth - 20, 40});
    tile->Level = w::box(badge, {1, 1, 1, 1});
    tile->Level->preserveAspect = true;
    tile->level1 = a.getString("Level1Sprite", "");
    tile->level2 = a.getString("Level2Sprite", "");
    tile->level3 = a.getString("Level3Sprite", "");
    tiles.emplace_back(tile);
  }
  // The tiles must be in place before the root is activated on the next line, since onEnable fills
  // whatever list it finds.
  root->addComponent<Bilibili>()->BilibiliVideoList = std::move(tiles);
  root->setActive(true);
  return root;
}

}  // namespace game
