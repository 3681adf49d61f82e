/*
 * Shows a random tip on a cover and, when PlayOnStart is set, fades the cover in, holds it, fades
 * it out and destroys it. Enabling draws the tip; start places the caption before the show begins.
 */
#include "core/calendar/BlackCover.h"

#include "core/interface/UIAnimation.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

namespace game {

// The header fixes the size at 16: a further tip does not compile, and a missing one leaves an
// empty string that could be drawn.
const std::array<std::string, 16> BlackCover::stringArray = {
    "对于某门课，你单次学习的效率越高，学习获得的属性奖励越高。",
    "毕业论文写作考验的是你的综合素质，所以每种属性值都很重要哦",
    "大学生活动中心里有很多报酬丰厚的兼职，虽然有一定要求",
    "当你的学习效率低于百分之10以下时，建议先提升属性后再学习哦",
    "选课策略可以有多种，最好是阶梯式，选学分低中高各一门",
    "每年的固定时间，各地点会有地点事件发生，并且会通过邮件通知你",
    "当挂科三门以上时，游戏才会结束。所以实在学不动的课程，可以选择放弃",
    "当和角色的好感度到达25、50、75时，和角色的羁绊会加强哦",
    "当和女性角色的好感度达到75，可以尝试向她告白哦",
    "与某位角色成为情侣的话，羁绊将得到极大加强",
    "可以在手机-联系人界面查看好友羁绊。",
    "心情太低的话，可以通过玩游戏-娱乐匹配提升哦，虽然会损失健康",
    "每天只能吃一次饭，同理只能喝一种饮料",
    "绝大部分角色，一天内只能互动有限次数",
    "建议先探索校园，熟悉了人物事件以后，再规划游戏路线。",
    "游戏每天结束时会自动保存。",
};

void BlackCover::SetTips() {
  if (!Tips) return;
  const int i = engine::Random::range(0, static_cast<int>(stringArray.size()));
  Tips->text = "Tips:" + stringArray[static_cast<size_t>(i)];
}

void BlackCover::DestroyItself() { gameObject().destroy(); }

void BlackCover::onEnable() { SetTips(); }

void BlackCover::start() {
  PlaceCaption();
  if (PlayOnStart) startSequence(Show());
}

void BlackCover::PlaceCaption() {
  if (!Caption) return;
  // A missing title counts as present, which selects CaptionY and keeps the next statement from
  // reading a null Title.
  const bool underTitle = !Title || !Title->text.empty();
  Caption->transform().anchoredPosition.y =
      underTitle ? CaptionY : Title->transform().anchoredPosition.y;
}

engine::Sequence BlackCover::Show() {
  UIAnimation* anim = gameObject().getComponent<UIAnimation>();
  if (!anim) anim = gameObject().addComponent<UIAnimation>();
  // Made transparent before the first wait, so the fade starts from nothing.
  anim->Group(0)->alpha = 0;
  co_await anim->FadeIn(FadeInSeconds);
  co_await engine::Wait::seconds(HoldSeconds);
  // Faded out here rather than by the panel animator, whose fade out ends by deactivating
  // the cover, which would stop this sequence before it removes the cover.
  float elapsed = 0;
  for (;;) {
    // Looked up again after each wait, because the component may have gone while the sequence was
    // suspended.
    engine::ui::CanvasGroup* group = gameObject().getComponent<engine::ui::CanvasGroup>();
    if (!group) co_return;
    // Ends on elapsed time or zero alpha, whichever comes first. With FadeOutSeconds at 0 it
    // breaks before the division below.
    if (!(elapsed < FadeOutSeconds && group->alpha > 0)) break;
    const float dt = engine::Time::deltaTime();
    // With a fade of 0.3 seconds, a frame of 0.03 seconds lowers alpha by 0.1.
    group->alpha = engine::clamp01(group->alpha - dt / FadeOutSeconds);
    elapsed += dt;
    co_await engine::Wait::frame();
  }
  DestroyItself();
}

}  // namespace game
