/*
 * Adds the two ways into adverts on the main display: small offer buttons on certain bars, which
 * open the offer panel through their bar, and a video button that asks the game manager to play.
 */
#include "platform/AdvertEntries.h"

#include "core/displays/DisplayBar.h"
#include "core/interface/SceneWidgets.h"
#include "core/run/GameManager.h"
#include "core/scenes/Authored.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Log.h"

namespace game {

// Meant to run once per row, since a second call would add a second button to each bar. The
// buttons go under the bars, so the list being walked does not change.
void addAdsOfferButtons(engine::GameObject* barRow) {
  if (!barRow) return;
  const Authored& a = Authored::get("AdvertEntries");
  for (const auto& child : barRow->children()) {
    DisplayBar* bar = child->getComponent<DisplayBar>();
    if (!bar) continue;
    const std::string& name = bar->DisplayPropertyName;
    if (name != "Happiness" && name != "ActionPoint" && name != "Health") continue;
    // At the bar's right end, inside it, clear of the warning tip beside it.
    const engine::Vec2 size = child->transform().sizeDelta;
    engine::Handle<DisplayBar> h(bar);
    // A square as high as the bar, flush with its right end: on a 200 by 40 bar the centre is at
    // 80 and the button spans 60 to 100.
    widgets::button(
        name + "AdsOffer", child.get(), {size.x * 0.5f - size.y * 0.5f, 0}, {size.y, size.y},
        a.getText("OfferText"), a.getColor("OfferColor", {1, 0.75f, 0.2f, 1}),
        [h] {
          if (h) h->ShowAdsPanel();
        },
        a.getInt("OfferFontSize", 30));
  }
}

engine::GameObject* buildVideoButton(engine::GameObject* canvas) {
  const Authored& a = Authored::get("AdvertEntries");
  engine::ui::Button* b = widgets::button(
      "VideoAdButton", canvas, {a.getFloat("VideoX", 560), a.getFloat("VideoY", 196)}, {110, 56},
      a.getText("VideoText"), a.getColor("VideoColor", {0.75f, 0.45f, 0.2f, 1}), [] {
        // Looked up at each press, so the button can be built before the manager exists.
        if (GameManager* gm = GameManager::Instance.get())
          gm->ShowVideo();
        else
          engine::Log::warning("AdvertEntries: no game manager to play the daily video");
      });
  return &b->gameObject();
}

}  // namespace game
