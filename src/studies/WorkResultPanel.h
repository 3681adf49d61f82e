#pragma once
// The result of the office: after a job, what it paid (and a colleague's thanks and extra
// reward for a job done for them); after a promotion, the new rank. It scales in, shows its
// continue marker, waits for a press and scales out again, closing the work panel with it.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Sequence.h"

namespace engine {
class GameObject;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace game {

class OfficeTask;
class UIAnimation;

class WorkResultPanel : public engine::Component {
 public:
  static constexpr float ScaleSeconds = 0.2f;
  static constexpr float ContinueFadeSeconds = 0.5f;
  // A colleague's thanks and extra reward for a job done for their department.
  static constexpr const char* kXiaoweiPortrait = "Feifei/ChracterPortrait/小伟";
  static constexpr const char* kXiaoweiWord = "菲菲，果然你最好了。";
  static constexpr const char* kXiaoweiFavour = "与小伟好感度+8";
  static constexpr const char* kXiaoweiReward = "记忆力+100";
  static constexpr const char* kAchengPortrait = "Feifei/ChracterPortrait/阿成";
  static constexpr const char* kAchengWord = "实在是太感谢了！多亏有你。";
  static constexpr const char* kAchengFavour = "与阿成好感度+8";
  static constexpr const char* kAchengReward = "现金+200";
  static constexpr int kColleagueFavour = 8;
  static constexpr int kXiaoweiMemory = 100;
  static constexpr int kAchengMoney = 200;
  // A promotion's charm bonus and the achievements of the two highest ranks.
  static constexpr int kPromotionCharm = 25;
  static constexpr const char* kPresidentAchievement = "会长你好";
  static constexpr const char* kVicePresidentAchievement = "得力助手";

  // The two faces.
  engine::Handle<engine::GameObject> FinishWork;
  engine::Handle<engine::GameObject> Promote;
  std::vector<engine::Handle<engine::ui::Text>> NormalResultTextList;
  std::vector<engine::Handle<engine::ui::Text>> ExResultTextList;
  engine::Handle<engine::ui::Image> Portrait;
  engine::Handle<engine::GameObject> NomalText;
  engine::Handle<UIAnimation> ClickContinue;
  engine::Handle<engine::ui::Text> CharacterWord;
  engine::Handle<engine::GameObject> ExReward;
  engine::Handle<engine::ui::Text> PromoteText;
  engine::Handle<UIAnimation> animator;
  bool ClickerContinueIsReady = false;
  bool waitForClick = false;

  // The job's face: a line per effect, and a colleague's extra for their own job.
  void SetWorkResultPanel(const OfficeTask& info);
  // The promotion's face; the charm bonus and the achievements of the top ranks come with it.
  void SetPromoteResult();
  // Scales in, waits for a press once the marker shows, scales out, then closes the work panel
  // around it and lets a friendship that has grown be told. The panel is hidden until this
  // starts, so it runs on its caller's component (by handle).
  static engine::Sequence ShowUP(engine::Handle<WorkResultPanel> self);
  static engine::Sequence ShowContinue(engine::Handle<WorkResultPanel> self);

  void update() override;

 private:
  void ClearClicks();
};

}  // namespace game
