// The first world's street: the child who wants sweets and the middle-aged man who talks about
// life, three talks a day each; the totals of the run keep counting across days.
#include <string>
#include <string_view>

#include "characters/DialogueManager.h"
#include "characters/items/ItemSteps.h"
#include "characters/items/PlaceHandlers.h"
#include "core/calendar/GlobalMemery.h"
#include "core/player/PlayerPropertise.h"
#include "core/run/GameManager.h"
#include "engine/Log.h"

namespace game::items {
namespace {

using namespace game::item;

// One limit serves both people, but each has a daily counter of their own, so three talks with the
// child leave the uncle's three untouched.
constexpr int kTalksADay = 3;

constexpr const char* kChild = "小屁孩";
constexpr const char* kChildTired = "今天和大哥哥玩好久了，先不跟大哥哥说了，我要自己玩去了。";
constexpr std::string_view kChildDreams[] = {
    "我长大以后要成为科学家~~我要坐着自己发明的宇宙飞船遨游宇宙，和外星人握手。",
    "我想快快长大，想成为大哥哥一样的大男孩。。。",
    "为什么我不能像超人一样在天上飞呢。。。",
    "大哥哥，谢谢你的糖，来和我玩一会嘛。",
};
// Outside the one channel, the child talks only of the game box.
constexpr const char* kChildGameBox = "我想玩Tamsel游戏盒可是妈妈说玩时间长了对眼睛不好。";

constexpr const char* kUncle = "大叔";
constexpr const char* kUncleLeaving = "年轻人，今天咱们说了很多了，我得去陪陪儿子了。";
constexpr std::string_view kUncleLines[] = {
    "年轻真好啊，想当年大叔我年轻的时候，也曾干劲十足，相信自己总有一天会成就一番事业。；但是现实总"
    "是残酷的，最终我们都活成了自己当初厌恶的样子啊。",
    "年轻人，你们现在可能看不起我这种大叔。但是过个十几年，你也会变成大叔的啊。；没办法，时间会磨平"
    "所有棱角。",
    "你以为大人就那么喜欢喝酒，把自己弄得臭气熏天，神志不清吗？；这一切都是没有办法啊年轻人，出来工"
    "作你就会明白了。",
    "珍惜当下吧，大学是一生中最美好的时光了。；多出去走走，认识更多更有趣的人，谈一场真诚的恋爱。；"
    "等你再老一点，这些都是奢望了。",
    "我这儿啊，天天吵着想快点长大。真的是，长大有什么好，日复一日重复的工作，还不完的房贷，真想这孩"
    "子永远不要走上我这条路。",
    "大叔我每次有空的时候，都会带儿子来母校转转，看着你们这些年轻人，就仿佛自己也还年轻一样。",
    "千万不要以为自己读了个大学就厉害了，现在社会上最不缺的就是大学生。；好多名校毕业的，也就是在人"
    "家公司上班，高级打工仔罢了。",
    "年轻人，听大叔一句话，做点不一样的事情，活得精彩一点。；不要把生活过得像别人的复制品一样，像大"
    "叔我一样，那太可悲了。",
};

void 请吃糖(const OptionInfo& option) {
  // The counter is raised at the end of a talk, so it reads 0, 1 and 2 for the three talks that
  // pass and 3 for the fourth, which is refused before any gain.
  if (GlobalMemery::小孩单日对话 >= kTalksADay) {
    Refuse(option, NobodyWithGains(kChild, kChildTired));
    return;
  }
  Me().GainImaginaryAndTalk(50);
  // The null test comes first so that a missing GameManager is never read; the child then talks of
  // the game box, as under any other package.
  const bool brellow =
      GameManager::Instance && GameManager::Instance->packageFor == PackageFor::ForBrellow;
  Speech().SayNobodyWordAndShowGain(kChild, brellow ? PickLine(kChildDreams) : kChildGameBox);
  // Both counters move only for a talk that took place. The daily one feeds the limit above; the
  // total is not tested here.
  ++GlobalMemery::小孩单日对话;
  ++GlobalMemery::小孩对话次数;
}

void 谈现实(const OptionInfo& option) {
  // Logged ahead of the limit check, so a refused talk leaves a log line too, with the total as it
  // stood before the call.
  engine::Log::info("GlobalMemery.大叔对话次数 " + std::to_string(GlobalMemery::大叔对话次数));
  if (GlobalMemery::大叔单日对话 >= kTalksADay) {
    Refuse(option, NobodyWithGains(kUncle, kUncleLeaving));
    return;
  }
  Me().GainWisdomAndTalk(50);
  // Wisdom has a price here: unlike the child's talk, this one also takes happiness.
  Me().HappinessLoseInfix(5);
  Speech().SayNobodyWordAndShowGain(kUncle, PickLine(kUncleLines));
  ++GlobalMemery::大叔单日对话;
  ++GlobalMemery::大叔对话次数;
}

constexpr ItemHandlerEntry kHandlers[] = {
    {"请吃糖", &请吃糖},
    {"谈现实", &谈现实},
};

}  // namespace

std::span<const ItemHandlerEntry> PipiStreetHandlers() { return kHandlers; }

}  // namespace game::items
