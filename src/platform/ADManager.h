#pragma once
// The advertising manager: made with the first menu and kept for the whole process. It holds
// the agreement panel and the cover that keeps the menu from the player until the start gate
// passes, starts the gate (at once when the agreements were accepted before, else once the
// player accepts them), and when the gate passes lifts the cover and starts the advertising
// service, whose rewarded videos it then plays with a callback. A copy made by a later load of
// the menu removes itself at once, so one cover, one agreement check and one gate serve the
// process.
//
// A run that nothing draws (headless, tests) has nobody to ask: the agreements are not asked
// there, and nothing is stored for them.
#include <functional>
#include <map>
#include <string>

#include "engine/Component.h"
#include "engine/Instance.h"
#include "platform/Secret.h"

namespace engine {
class GameObject;
namespace ui {
class Text;
}
}  // namespace engine

namespace game {

class PlatformNotice;

class ADManager : public engine::Component {
 public:
  using VideoAdCallBack = std::function<void(bool success)>;

  static inline engine::InstanceSlot<ADManager> ins;
  // Whether the video being shown has earned its reward.
  static inline bool VideoSuccess = false;

  static constexpr const char* kAgreementKey = "同意协议";
  static constexpr const char* kNotLoadedText = "广告未加载成功！请稍后。";
  // The one scene with a placement of its own.
  static constexpr const char* kRewardScene = "翻倍灵魂";
  static constexpr int kBannerWidth = 400;
  static constexpr int kBannerHeight = 90;

  // ---- scene values ----
  engine::GameObject* YingsiPanel = nullptr;  // the agreement panel
  engine::GameObject* cover = nullptr;        // over the menu until the gate passes
  engine::ui::Text* coverText = nullptr;      // what the cover says
  engine::GameObject* loginAgainButton = nullptr;
  PlatformNotice* notice = nullptr;

  // The callback of the video being shown, until its close.
  VideoAdCallBack videoAdCallBack;
  // Scene name → placement.
  std::map<std::string, std::string> VideoADsID;

  // ---- settings of the build (PlatformSettings) ----
  std::string appId;
  Secret appKey;
  std::string videoId;
  std::string bannerId;
  std::string showImangeId;
  bool isShowBanner = false;
  std::map<std::string, std::string> scenarios;  // scene name → scenario code

  void awake() override;
  void start() override;

  // Starts the gate, once (the agreement panel's Agree).
  void Checkfcm();
  // The gate has passed: the cover goes and the advertising service starts (once).
  void enterGame();

  virtual void Init();
  virtual void LoadVideoAD();
  // Shows a rewarded video for the scene and keeps the callback until the video closes; with
  // no video ready the player is told "广告未加载成功！请稍后。" and the callback waits.
  virtual void PlayVideoAd(std::string VideoAdScean, VideoAdCallBack callBack);
  virtual void OnVideoPlayFinish(bool success);
  virtual bool CanPlayVideo();
  virtual void loadBannerAd();
  virtual void ShowBanner();
  virtual void HideBanner();
  virtual void ReshowBanner();
  virtual void LoadInterstitialAd();
  virtual void ShowInterstitialAd();

  // The platform's notice over whatever is showing.
  void ShowNotice(const std::string& text);
  // The gate said no: the cover stays and says why, and so does a notice.
  void KeepOut(const std::string& why);
  // A login ended without a player: the cover stays and offers to log in again.
  void OfferLoginAgain();
  void LoginAgain();

  bool GateStarted() const { return gateStarted_; }
  bool GatePassed() const { return entered_; }
  // Whether anything draws this run, so that a player can be asked.
  static bool SomeoneSeesTheGame();

 private:
  void SetCoverText(const std::string& text);
  bool gateStarted_ = false;
  bool entered_ = false;
  bool bannerShown_ = false;
};

// The advertising manager with its canvas over everything, its cover, the agreement panel and
// the notice; made with the menu. A root object, which the first manager keeps across loads.
engine::GameObject* buildADManager();

}  // namespace game
