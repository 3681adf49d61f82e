#include "platform/WorldAdverts.h"

#include "core/calendar/GlobalMemery.h"
#include "core/calendar/Timer.h"
#include "core/interface/MessageManager.h"
#include "core/run/GameManager.h"
#include "engine/Log.h"
#include "phone/DetailBox.h"
#include "platform/ADManager.h"

namespace game {

namespace {

// The video's callback: the world is looked up when the video closes, not when it started.
void VideoEnded(bool success) {
  if (!success) return;  // closed or failed without its reward: the day stays open
  if (GameManager* gm = GameManager::Instance.get()) WorldAdverts::VideoComplete(*gm);
  if (Timer* timer = Timer::Instance.get())
    timer->ActionPointGainAndNoDisplay(WorldAdverts::kVideoActionPoints);
}

}  // namespace

void WorldAdverts::ShowVideo() {
  if (GlobalMemery::OneDayMemeryContains(kVideoMarker)) {
    if (MessageManager* mm = MessageManager::Instance.get())
      mm->ShowMessageImmediate(kAlreadyRewardedText, MessageColor::Red);
    return;
  }
  ADManager* ad = ADManager::ins.get();
  if (!ad) {
    engine::Log::warning("WorldAdverts: no advertising manager; no video is played");
    return;
  }
  ad->PlayVideoAd("", VideoEnded);
}

void WorldAdverts::VideoComplete(GameManager& gm) {
  --gm.AdsHasShow;
  GlobalMemery::OneDayMemeryStr.push_back(kVideoMarker);
}

void WorldAdverts::ShowGetGoodsVideo() {
  if (DetailBox* box = DetailBox::Shown.get())
    box->GetCommodyByAds();
  else
    engine::Log::warning("WorldAdverts: no shop is open to credit an advert view to");
}

}  // namespace game
