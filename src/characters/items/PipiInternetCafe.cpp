// The first world's internet café: the computers, the sofa, the manager's hot dogs and his
// tournament for the ranked players, and the expert who carries a player up the ranks.
#include <string_view>

#include "characters/Character.h"
#include "characters/CharacterManager.h"
#include "characters/DialogueManager.h"
#include "characters/items/ItemSteps.h"
#include "characters/items/PlaceHandlers.h"
#include "core/calendar/GlobalMemery.h"
#include "core/calendar/Timer.h"
#include "core/hub/InteractiveManager.h"
#include "core/player/Player.h"
#include "core/player/PlayerPropertise.h"

namespace game::items {
namespace {

using namespace game::item;

constexpr const char* kOnline = "上网中";
constexpr std::string_view kOnlineLines[] = {
    "在网吧上机也太舒服了吧，电脑又好，座位又舒服",
    "唉，怎么一下子时间就到了。上网实在是太消磨时间了。",
    "如果能住在网吧就好了。。。但是这是不可能的呀。",
};

constexpr const char* kNapped = "坐过网吧沙发了";
constexpr const char* kNoMoreNap = "可不能再偷懒了，找点其他事情干吧。";
constexpr std::string_view kNapLines[] = {
    "网吧里的沙发也是最高级的啊。一坐上去就让人想打盹了。。。",
    "哇，精力充沛～～",
    "唉。。。本来只想休息一下的，一不小心睡着了。",
};

constexpr const char* kManager = "网管";
// Separate from the canteen's meal marker, so a hot dog does not use up the day's meal, nor a meal
// the hot dog.
constexpr const char* kAteHotDog = "吃过热狗了";
constexpr std::string_view kHotDogsGone = "哎呀，似乎今天的热狗卖完了。已经没有了呢。";
constexpr std::string_view kHotDogLines[] = {
    "热狗是吧，好的好的，马上就烤好了。",
    "好嘞，马上给您拿，记得趁热吃哦。",
    "玩游戏肚子饿了是吧，来个热狗继续补充能量。",
};

constexpr const char* kPro = "大神";
constexpr const char* kCarryKey = "求带";
constexpr int kCarriesADay = 2;
constexpr const char* kProBusy = "好啦，今天就带你这几局吧。我还得玩自己的号冲分呢。";
constexpr const char* kPlaying = "游戏中";
constexpr int kCarryPoints = 90;
constexpr const char* kPromotedLine =
    "哈哈，一不小心帮你带晋级了，开心吧。；放心，不会让你加价带。我可是很良心的。";
constexpr const char* kPromotedEvent = "大神带你晋级了，你很开心。";
constexpr const char* kCarriedLine = "你看，简直不知道怎么输是不是。好了，记得帮我冲网费哦。";
constexpr const char* kCarriedEvent = "大神带你躺赢，一下子赢了好多局。";

constexpr const char* kTournamentDone = "打过网吧赛了";
// Compared with less-than, so this rank itself may enter. The test relies on LOLRank being
// declared from low to high.
constexpr LOLRank kLowestEntrant = LOLRank::乱秀钻石;
constexpr const char* kTournamentTooLow =
    "对不起呢，咱们网吧赛只接受钻石以上的选手报名，；多多提高自己的水平后再来吧～";
constexpr const char* kTournamentOver = "今天的网吧赛已经结束了，下次再来吧。";
constexpr const char* kCompeting = "比赛中";
constexpr const char* kGamerGirl = "网瘾少女";

// One place of the tournament: from this score on, the prize, the mood and what is said.
struct Prize {
  // The lowest score that earns this place; the upper limit is the row before it.
  int fromScore, money, mood;
  const char* line;
  const char* event;
};
// The rows must run from the highest score down, because the first one reached is paid. The last
// starts at 0 and catches every remaining non-negative score, so each entrant gets at least the
// consolation prize.
constexpr Prize kPrizes[] = {
    {110, 600, 4, "这位童鞋，你也太强悍了，恭喜你获得今天网吧赛的冠军！",
     "你获得网吧赛的冠军，得到了一大笔奖金。"},
    {90, 400, 3, "好可惜啊童鞋，就差一点点就夺冠了。；不过也很厉害啦，恭喜你获得今天网吧赛的亚军！",
     "你获得网吧赛的亚军，得到了不少奖金。"},
    {70, 200, 2, "童鞋，不错嘛，居然能进入咱们网吧赛的四强。来，这些奖金记得拿好哦。",
     "你进入了网吧赛四强，得到了一些奖金。"},
    {0, 100, 1, "童鞋，可惜了，第一轮就被淘汰了，下次好好提高自己的技术再来吧。",
     "你网吧赛表现不好，只拿到了安慰奖。"},
};

// The teammate's share of the score: by her relationship with the player, none without her.
int TeammateBonus() {
  const Character* c =
      CharacterManager::Instance ? CharacterManager::Instance->GetCharacter(kGamerGirl) : nullptr;
  if (!c) return 0;
  // Closer relationships add ten points a step, from 10 for a friend to 40 for a lover. Any other
  // relationship adds nothing, the same as when she is absent.
  switch (c->relationshipAndFavorite.GetRelationship()) {
    case Relationship::Friend:
      return 10;
    case Relationship::GoodFriend:
      return 20;
    case Relationship::BestFriend:
      return 30;
    case Relationship::Lover:
      return 40;
    default:
      return 0;
  }
}

void 求带(const OptionInfo& option) {
  // The allowance is tested before the match is covered, so a refused request gains no rank
  // points.
  if (!GlobalMemery::OneDayCountContains(kCarryKey, kCarriesADay)) {
    Refuse(option, NobodyWithGains(kPro, kProBusy));
    return;
  }
  Cover(kPlaying, [] {
    // Filled in by WinPiontGain and read right after it. It decides between 5 and 3 happiness and
    // between the two speeches; the rank points are the same either way.
    bool promoted = false;
    Hub().WinPiontGain(kCarryPoints, promoted);
    if (promoted) {
      Me().HappinessRecover(5);
      Say(NobodyAndEvent(kPro, kPromotedLine, kPromotedEvent));
    } else {
      Me().HappinessRecover(3);
      Say(NobodyAndEvent(kPro, kCarriedLine, kCarriedEvent));
    }
  });
}

void 网吧赛(const OptionInfo& option) {
  // Rank is tested before the marker, so a player below the limit is told about the rank whether
  // or not the day's match was played. Null means that neither obstacle applies.
  const char* refusal = Hub().rankedGame.lolRank < kLowestEntrant ? kTournamentTooLow
                        : Marked(kTournamentDone)                 ? kTournamentOver
                                                                  : nullptr;
  if (refusal) {
    Refuse(option, NobodyWithGains(kManager, refusal));
    return;
  }
  // The day's entry is taken as the match starts.
  Mark(kTournamentDone);
  Cover(kCompeting, [] {
    // Each rank step is worth ten points, as much as one step of friendship. With a rank numbered
    // 6 and a good friend, 20 + 60 gives 80: the rows from 110 and 90 are skipped, and the one
    // from 70 pays 200 and 2 happiness.
    const int score = TeammateBonus() + 10 * static_cast<int>(Hub().rankedGame.lolRank);
    for (const Prize& p : kPrizes) {
      if (score < p.fromScore) continue;
      Wallet().GainMoneyAndSay(p.money);
      Me().HappinessRecover(static_cast<float>(p.mood));
      // The match costs 3 health whatever the place.
      Me().HealthLose(3);
      Say(NobodyAndEvent(kManager, p.line, p.event));
      // Stops at the first matching row. Without it a score of 110 would go on to collect all four
      // prizes, 1300 in total.
      return;
    }
  });
}

void 上机(const OptionInfo&) {
  // Nothing is drawn beforehand, so the closure captures nothing and picks its line as it runs. No
  // marker limits the computers.
  Cover(kOnline, [] {
    Me().HappinessRecover(6);
    Me().GainWisdom(40);
    Speech().SayMyWordAndShowGain(PickLine(kOnlineLines));
  });
}

void 打个盹(const OptionInfo& option) {
  if (Marked(kNapped)) {
    Refuse(option, OwnWithGains(kNoMoreNap));
    return;
  }
  // The points are recovered before the speech that shows them, and the marker follows, so a
  // second nap is refused.
  Clock().ActionPointRecover(20);
  Speech().SayMyWordAndShowGain(PickLine(kNapLines));
  Mark(kNapped);
}

void 买热狗(const OptionInfo& option) {
  // The manager sells the hot dog through the same sale step as the canteen, which tests and sets
  // the marker around the gain.
  Serve(option, kManager, kAteHotDog, kHotDogsGone, kHotDogLines,
        [] { Clock().ActionPointRecover(40); });
}

constexpr ItemHandlerEntry kHandlers[] = {
    {"上机", &上机}, {"打个盹", &打个盹}, {"买热狗", &买热狗}, {"求带", &求带}, {"网吧赛", &网吧赛},
};

}  // namespace

std::span<const ItemHandlerEntry> PipiInternetCafeHandlers() { return kHandlers; }

}  // namespace game::items
