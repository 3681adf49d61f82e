#pragma once
// The handlers of the options offered by named characters: talking, ranked games together,
// books, study and art, gifts and drinks, sport, and the canteen's meals. The character manager
// finds a handler by the option's exact ActivityName and calls it with the option, whose costs
// have already been taken; the person spoken to is the dialogue manager's current one. A handler
// refuses (giving back what its row says), applies its gains at once, or runs them behind the
// time-passing cover; it ends in the person's line, mostly with the gains and the event pop-up.
#include <string_view>

#include "characters/HandlerSet.h"

namespace game {

class Activity {
 public:
  // Runs the handler named `name`. Without the world's services nothing runs: the option is
  // given back and the miss logged.
  HandlerOutcome Run(std::string_view name, const OptionInfo& option);
  // Whether an option may name `name` for this set: a handler of that name is built.
  static bool HasHandler(std::string_view name);

  // ---- conversation and the ranked game ----
  // Favour +4, then the person says a talk line of the level reached, with the gains and the
  // become-friend pop-up. Nothing when no one is spoken to.
  void TalkingWithNormalNpc(const OptionInfo& option);
  // Closes the dialogue: the current person is let go.
  void TalkEnd(const OptionInfo& option);
  void 开黑双排(const OptionInfo& option);
  void 邀请双排(const OptionInfo& option);
  void 讨论游戏(const OptionInfo& option);
  void 聊摄影(const OptionInfo& option);
  void 菲菲聊摄影(const OptionInfo& option);
  void 聊八卦(const OptionInfo& option);
  // ---- books, study and art ----
  void 推荐好书(const OptionInfo& option);
  void 聊书的话题(const OptionInfo& option);
  void 请教难题(const OptionInfo& option);
  void 欣赏画作(const OptionInfo& option);
  // ---- gifts, drinks and sweets ----
  void 买束花(const OptionInfo& option);
  void 请喝酒(const OptionInfo& option);
  void 请喝饮料(const OptionInfo& option);
  void 买杯咖啡(const OptionInfo& option);
  void 草莓泡芙(const OptionInfo& option);
  void 提拉米苏(const OptionInfo& option);
  // ---- sport ----
  void 学棒球(const OptionInfo& option);
  void 约跑(const OptionInfo& option);
  // A duel for 100 against the basketball win rate.
  void 篮球Solo(const OptionInfo& option);
  // ---- the canteen lady's menu, talked through the legacy panel ----
  // Her answer typed in the panel, then the three meal options in its slots.
  void Dafan(const OptionInfo& option);
  // A meal of action points by how close the two are; her reply, then the panel closes.
  void Yihunyisu(const OptionInfo& option);
  void Lianghunliangsu(const OptionInfo& option);
  // ---- meals and drinks sold by nameless people through a character label ----
  void 一荤一素(const OptionInfo& option);
  void 两荤两素(const OptionInfo& option);
  void 买可乐(const OptionInfo& option);
  void 买绿豆沙(const OptionInfo& option);
};

// The reading activities share the character handlers.
class Reading : public Activity {};

}  // namespace game
