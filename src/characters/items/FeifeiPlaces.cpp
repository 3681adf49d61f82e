// The third world's places: the dormitory (laundry, the teddy bear, the broom), the canteen and
// the ice-cream stand, the track, the restaurant's job, the training school's classes, the
// music hall and the rest room with its sofa, milk tea, cat and a curious passer-by.
#include <string>
#include <string_view>

#include "characters/DialogueManager.h"
#include "characters/items/ItemSteps.h"
#include "characters/items/PlaceHandlers.h"
#include "characters/items/SharedPlaces.h"
#include "core/calendar/GlobalMemery.h"
#include "core/calendar/Timer.h"
#include "core/player/Player.h"
#include "core/player/PlayerPropertise.h"

namespace game::items {
namespace {

using namespace game::item;

// ---- the dormitory -------------------------------------------------------------------------
constexpr const char* kWashed = "洗过衣服了";
constexpr const char* kWashedAlready = "差点忘了，今天已经洗过衣服了。";
constexpr std::string_view kWashLines[] = {
    "勤洗衣服，做个贤惠的女孩纸~~~。",
    "还是得按时洗衣服呢，白白净净的衣服才好看~",
};
constexpr const char* kScrapedLine = "啊！好痛哦！不小心把手给擦破了，呜呜呜~~。";
constexpr const char* kScrapedEvent = "你在洗衣服的时候不小心把手弄破了。";

// Chore tests this marker before the deed and sets it afterwards, so one constant serves both.
constexpr const char* kHugged = "抱过玩偶了";
constexpr const char* kHuggedAlready = "现在不太想做这个呢，去看看有什么其他的事情可以干吧。";
constexpr std::string_view kHugLines[] = {
    "在家的时候一个人睡，每天都得抱着小熊才能入睡。",
    "这只小熊陪了我好多年呢。。。所以还是把它从家里带到学校来了。",
    "嗯。。。还是熟悉的味道，抱着它就感觉仿佛回到了家里呢。",
};

constexpr const char* kSwept = "扫过地了";
constexpr const char* kSweptAlready = "今天已经扫过地啦，我真棒。";
constexpr std::string_view kSweepLines[] = {
    "哇，大扫除后宿舍一下子亮堂了，我真贤惠~",
    "隔壁寝室真的好干净，好温馨，我要向他们看齐。",
    "阿姨这周给我们的寝室卫生打分好低哦。。。得更加注意卫生才行。",
};

// ---- the canteen and the ice-cream stand --------------------------------------------------------
constexpr const char* kAte = "吃过了";
constexpr const char* kCanteenLady = "大阿姨";
// The third world's own refusal, addressed to a girl; the constant of the same name in
// CanteenLines.h serves the first and second worlds.
constexpr const char* kMealRefusal = "姑娘啊，今天你都吃过了，不能浪费食物啊。";
constexpr std::string_view kLightMealLines[] = {
    "姑娘哟，可真是吃得太少了。听阿姨的，下次吃多点，对身体好。",
    "小姑娘，女孩子家的，身体最重要。才吃一个菜哪行？多吃点抵抗力也强一些呀！",
    "怎么才吃那么点？不成啊小姑娘。你得学阿姨，每餐吃四两饭，身体倍儿棒，你看，阿姨还有肌肉呢！",
};
constexpr std::string_view kMealLines[] = {
    "现在的小姑娘，都喜欢说减肥，然后不吃东西。阿姨就奇怪了，壮点不好吗？",
    "小姑娘，阿姨告诉你了，可千万不能吃外卖啊。不卫生的！小心长满脸的痘痘！",
};
constexpr const char* kStallLady = "小阿姨";
constexpr const char* kAteIceCream = "吃过冰淇淋了";
constexpr std::string_view kIceCreamRefusal = "这位同学，冰淇淋吃太多真的会拉肚子的。";
constexpr std::string_view kIceCreamLines[] = {
    "冰淇淋这玩意，夏天的时候吃真的好吃。怪不得好多小女孩喜欢呐。",
    "吃那么冷的玩意，小心拉肚子哦。",
};

// ---- the track ----------------------------------------------------------------------------
constexpr const char* kRan = "跑过步了";
constexpr const char* kRanAlready = "刚跑完步呢，累死了。休息一天再来吧。";
constexpr const char* kRunning = "跑步中";
constexpr const char* kRunLine = "呼。。呼。。呼~~每次长跑都会想起体育课被八百米测试支配的恐惧。";

constexpr const char* kExercising = "锻炼中";
// The key of a counted activity, handed to OneDayCountContains with the limit below. Yoga and
// music pass keys of their own, so that the counts are told apart.
constexpr const char* kStretchKey = "压腿";
constexpr int kStretchesADay = 3;
constexpr const char* kStretchedEnough = "今天已经压了好多次腿腿啦，找点其它的项目做吧~。";
constexpr std::string_view kStretchLines[] = {
    "如果我能再长高个几厘米就好了。。。羡慕人家的大长腿。",
    "如果宿舍再大一点的话，就可以买个瑜伽垫练瑜伽了。",
    "做完几组下来，感觉身体柔软了好多唉~~~继续保持~。",
};
constexpr const char* kOverstretchedLine = "哎哟，没保持住平衡，一不小心压太用力了。。。好痛。";
constexpr const char* kOverstretchedEvent = "你压腿的时候弄疼了自己，你很不开心。";

constexpr const char* kSakura = "小樱";
constexpr const char* kPraised = "夸过了";
constexpr const char* kSakuraShy = "别总是这样夸人家啦。。。怪不好意思的。";
// The "；" is SpeechBox's sentence break, so in a speech box this line is typed as two sentences
// with a click between them. Keep that in mind when editing any spoken line here.
constexpr const char* kSakuraLine =
    "唉。。。没有啦，我只是花了好多时间研究穿搭啦。；合适的穿搭可以展现出每个人最好看的部分，这点我"
    "可以教你哟。";
constexpr const char* kSakuraEvent = "你得到小樱的一些教导，似乎对穿搭有些领悟。";

// ---- the restaurant -----------------------------------------------------------------------
constexpr const char* kWaiter = "服务员";
constexpr const char* kRestaurantJob = "餐厅兼职";
// The number is also written out in kRestaurantNeedsCharm, so a change here needs the same change
// in that text.
constexpr float kRestaurantCharm = 150;
constexpr const char* kRestaurantFull = "同学，今天餐厅人手已经足够了呢，不需要帮忙了。";
constexpr const char* kRestaurantNeedsCharm =
    "同学，本餐厅只招聘形象佳的女生呢。等你魅力值大于150再来吧。";
constexpr const char* kWorking = "兼职中";
constexpr const char* kRestaurantThanks = "感谢你今天过来，真是帮了大忙了。";

// ---- the training school ------------------------------------------------------------------
constexpr const char* kTraining = "培训中";
constexpr ExamClass kExamClass{2, 300, "紧张的学习，确实是有道理的呢。",
                               "我感觉这个培训老师讲的比教授都好。。。真的学到了很多。。"};

constexpr const char* kYogaKey = "瑜伽教室";
constexpr int kYogaADay = 2;
constexpr const char* kYogaAssistant = "助理";
constexpr const char* kYogaOver = "今天的课程已经全部结束了，请明天再来呢。";
constexpr const char* kYogaLine = "练瑜伽，一定要先做到心平气和，气沉丹田。然后由内而外地使劲。";
constexpr const char* kYogaEvent = "你参加了瑜伽训练，你对你的身材有了更多的自信。";

// ---- the music hall and the rest room ------------------------------------------------------
constexpr const char* kMusicKey = "听过音乐了";
constexpr int kMusicADay = 3;
constexpr const char* kMusicOver = "演奏似乎快结束了，去其它地方看看吧。";
constexpr const char* kListening = "听音乐";
constexpr std::string_view kMusicLines[] = {
    "哇，真好听呐。。。我快迷上这位弹琴的小哥哥了。",
    "弹钢琴的人，手真的好好看呐，好似在琴键上舞蹈一般。",
};
constexpr const char* kPianist = "演奏者";
constexpr const char* kPianistLine =
    "这位小姐姐肯定很喜欢钢琴吧，在旁边听好久了呢。；我再给你弹一首卡农吧。";
constexpr const char* kPianistEvent = "弹钢琴的小哥哥为你献上了一首曲子，你受宠若惊。";

constexpr const char* kSatOnSofa = "做过沙发了";
constexpr const char* kSofaAlready = "总不能一直坐着不干事啊，去找点其它事情干吧。";
constexpr const char* kSofaLine = "这沙发坐起来好舒服，差一点就睡着了。。。";

constexpr const char* kDrank = "喝过了";
constexpr const char* kBarista = "打工战士";
constexpr std::string_view kTeaRefusal =
    "虽然我也很想为业绩考虑，但是我还是最讨厌浪费了。你明天再来吧。";
constexpr std::string_view kTeaLines[] = {
    "小姐姐~要少冰还是去冰？",
    "虽然我们是卖咖啡的，但是为了小姐姐，奶茶也是可以做的呢！！！",
    "额。。。果然现在咖啡卖不出去啊，现在只好卖卖奶茶才能过日子。",
};

constexpr std::string_view kCatLines[] = {
    "超喜欢撸猫~~~以后可以的话能我也要养一只~~",
    "为什么世界上会有猫猫这种可爱的生物呢。",
    "啊~~一动不动的让我撸唉。它是不是也很喜欢我呢？",
};

constexpr std::string_view kPipiLines[] = {
    "我还想问你谁呢。。。为啥总觉得见过的样子。",
    "好吧好吧，其实我在等人啦。。。；经常会有个女孩子在这附近出现，我今天过来看看她在吗。",
    "我是谁，关你啥事啊。。。莫不成，我是被搭讪了嘛？",
};
constexpr PasserByTalk kPipiTalk{"我很忙的，别找我拉。", kPipiLines, 5, 20};

// A small thing done once a day at home: refused with only the action points back, else a mood
// gain, one of its lines, and its marker.
void Chore(const OptionInfo& option, const std::string& marker, const char* refusal,
           std::span<const std::string_view> lines) {
  if (Marked(marker)) {
    Refuse(option, Own(refusal), Refund::ActionPointsOnly);
    return;
  }
  // The gain is made before the speech starts because the show-gains forms collect the pending
  // gain lines at their start; a line queued later would not appear in this speech.
  Me().HappinessRecover(2);
  Speech().SayMyWordAndShowGain(PickLine(lines));
  Mark(marker);
}

void 菲菲洗衣服(const OptionInfo& option) {
  if (Marked(kWashed)) {
    Refuse(option, Own(kWashedAlready), Refund::ActionPointsOnly);
    return;
  }
  const std::string line = PickLine(kWashLines);
  // Only "NoEvent" is compared; any other name drawn leads to the accident. The second name is
  // therefore a label that can be changed without touching the branch.
  if (Draw({{"NoEvent", 4}, {"聊天事件", 1}}) == "NoEvent") {
    Me().HealthRecover(1);
    Speech().SayMyWordAndShowGain(line);
  } else {
    Me().HappinessLoseInfix(2);
    Speech().SayWordAndEventOccur(kScrapedLine, kScrapedEvent);
  }
  // Reached from both branches, so a wash that ended in a scraped hand counts as the wash too.
  Mark(kWashed);
}

// The two chores differ only in their marker, refusal and lines, so a change to Chore affects
// both.
void 抱抱玩偶(const OptionInfo& option) { Chore(option, kHugged, kHuggedAlready, kHugLines); }

void 菲菲扫把(const OptionInfo& option) { Chore(option, kSwept, kSweptAlready, kSweepLines); }

// The canteen lady refuses a second meal in her own name; the meal is served under the window
// the option names.
void Meal(const OptionInfo& option, const std::string& speaker, int points,
          std::span<const std::string_view> lines) {
  // Both meals go through this one marker, so having either of them refuses the other as well.
  // Chore asks for Refund::ActionPointsOnly when it refuses; here no refund kind is named and the
  // choice is left to Refuse.
  if (Marked(kAte)) {
    Refuse(option, NobodyWithGains(kCanteenLady, kMealRefusal));
    return;
  }
  Clock().ActionPointRecover(points);
  Speech().SayNobodyWordAndShowGain(speaker, PickLine(lines));
  Mark(kAte);
}

void 菲菲一荤一素(const OptionInfo& option) {
  // The speaker comes from the scene: an option that authors no CharacterOrItemName carries its
  // label's name, and that is then shown. The meal below uses a fixed name instead.
  Meal(option, option.CharacterOrItemName, 40, kLightMealLines);
}

void 菲菲一荤两素(const OptionInfo& option) { Meal(option, kCanteenLady, 60, kMealLines); }

void 菲菲买冰淇淋(const OptionInfo& option) {
  // The health loss and the mood gain are handed over as a function and not run here, so a refusal
  // inside Serve can leave them out. The marker and the refusal go along for the same reason: this
  // handler makes no test itself.
  Serve(option, kStallLady, kAteIceCream, kIceCreamRefusal, kIceCreamLines, [] {
    Me().HealthLose(1);
    Me().HappinessRecover(3);
  });
}

void 菲菲跑个步(const OptionInfo& option) {
  if (Marked(kRan)) {
    Refuse(option, OwnWithGains(kRanAlready));
    return;
  }
  // The refusal is decided before the cover, while the effects, the marker and the words all
  // belong to the covered part. The function captures nothing, since it uses only constants of
  // this namespace.
  Cover(kRunning, [] {
    Me().HealthRecover(5);
    Mark(kRan);
    Speech().SayMyWordAndShowGain(kRunLine);
  });
}

void 餐厅兼职(const OptionInfo& option) {
  // The order decides which reason is heard: once the job has been done, the full-staff answer is
  // given whatever the charm is. A null pointer means that neither reason applies and the work
  // goes ahead.
  const char* refusal = Marked(kRestaurantJob)               ? kRestaurantFull
                        : Me().GetCharm() < kRestaurantCharm ? kRestaurantNeedsCharm
                                                             : nullptr;
  if (refusal) {
    Refuse(option, NobodyWithGains(kWaiter, refusal));
    return;
  }
  Cover(kWorking, [] {
    // Pay and tiredness come before the thanks, so that gain lines they queue can be part of that
    // speech.
    Wallet().GainMoneyByPartTimeJob(300);
    Me().HappinessLoseInfix(3);
    Speech().SayNobodyWordAndShowGain(kWaiter, kRestaurantThanks);
    Mark(kRestaurantJob);
  });
}

void 压腿(const OptionInfo& option) {
  // A true answer lets the stretching go on, a false one refuses it. No marker is set in this
  // handler, so the daily limit of 3 rests on this call alone.
  if (!GlobalMemery::OneDayCountContains(kStretchKey, kStretchesADay)) {
    Refuse(option, OwnWithGains(kStretchedEnough));
    return;
  }
  const std::string line = PickLine(kStretchLines);
  const std::string_view event = Draw({{"NoEvent", 3}, {"事件", 1}});
  // Line and event are drawn beforehand and captured by value, so the function stays valid even if
  // it runs after the handler has returned. The event is only a view, so the text it points at
  // must outlive the handler, as string literals do.
  Cover(kExercising, [line, event] {
    // Placed before the branch because the health gain holds for both outcomes: a good stretch
    // gives health 3 and charm 2, a painful one health 3 and a mood loss of 2.
    Me().HealthRecover(3);
    if (event == "NoEvent") {
      Me().GainCharmAndTalk(2);
      Speech().SayMyWordAndShowGain(line);
    } else {
      Me().HappinessLoseInfix(2);
      Speech().SayWordAndEventOccur(kOverstretchedLine, kOverstretchedEvent);
    }
  });
}

void 夸身材(const OptionInfo& option) {
  if (Marked(kPraised)) {
    Refuse(option, NobodyWithGains(kSakura, kSakuraShy));
    return;
  }
  Me().GainCharmAndTalk(4);
  // This form names the speaker first, as the words are hers; the calls with two arguments pass
  // only the line and the event.
  Speech().SayWordAndEventOccur(kSakura, kSakuraLine, kSakuraEvent);
  Mark(kPraised);
}

void 菲菲考研培训班(const OptionInfo& option) { TakeExamClass(option, kExamClass); }

void 瑜伽教室(const OptionInfo& option) {
  // Yoga is limited by a count of 2 and not by a marker, so nothing is marked after the class.
  if (!GlobalMemery::OneDayCountContains(kYogaKey, kYogaADay)) {
    Refuse(option, NobodyWithGains(kYogaAssistant, kYogaOver));
    return;
  }
  Cover(kTraining, [] {
    Me().GainCharmAndTalk(20);
    Speech().SayWordAndEventOccur(kYogaLine, kYogaEvent);
  });
}

void 菲菲聆听(const OptionInfo& option) {
  if (!GlobalMemery::OneDayCountContains(kMusicKey, kMusicADay)) {
    Refuse(option, OwnWithGains(kMusicOver));
    return;
  }
  const std::string line = PickLine(kMusicLines);
  const std::string_view event = Draw({{"NoEvent", 4}, {"聊天事件", 1}});
  Cover(kListening, [line, event] {
    // The outcomes replace each other and do not add up: plain listening gives 40, the pianist's
    // piece gives 100 and a mood gain of 3.
    if (event == "NoEvent") {
      Me().GainMenmeryAndTalk(40);
      Speech().SayMyWordAndShowGain(line);
    } else {
      Me().GainMenmeryAndTalk(100);
      Me().HappinessRecover(3);
      Speech().SayWordAndEventOccur(kPianist, kPianistLine, kPianistEvent);
    }
  });
}

void 菲菲休息(const OptionInfo& option) {
  if (Marked(kSatOnSofa)) {
    Refuse(option, OwnWithGains(kSofaAlready));
    return;
  }
  // Unlike the run, the rest happens at once without a cover, and the marker is set directly after
  // the words.
  Clock().ActionPointRecover(30);
  Speech().SayMyWordAndShowGain(kSofaLine);
  Mark(kSatOnSofa);
}

void 买杯奶茶(const OptionInfo& option) {
  // Works like the ice cream, with 40 action points as the only effect handed to Serve.
  Serve(option, kBarista, kDrank, kTeaRefusal, kTeaLines, [] { Clock().ActionPointRecover(40); });
}

// The option is left unnamed because nothing is ever refused here, so there is no cost to give
// back. No marker or count is kept either, and this handler sets no limit on repeats.
void 撸撸(const OptionInfo&) {
  Me().HappinessRecover(3);
  Speech().SayMyWordAndShowGain(PickLine(kCatLines));
}

void 你谁啊(const OptionInfo& option) { TalkWithPasserBy(option, kPipiTalk); }

// Ties the handler names, as an option's ActivityName gives them, to the functions. The names are
// typed out by hand, so renaming a function does not rename its entry, and a new handler needs a
// row here to be handed out by FeifeiHandlers. Renaming an entry means changing the scene files
// that use it.
constexpr ItemHandlerEntry kHandlers[] = {
    {"菲菲洗衣服", &菲菲洗衣服},
    {"抱抱玩偶", &抱抱玩偶},
    {"菲菲扫把", &菲菲扫把},
    {"菲菲一荤一素", &菲菲一荤一素},
    {"菲菲一荤两素", &菲菲一荤两素},
    {"菲菲买冰淇淋", &菲菲买冰淇淋},
    {"菲菲跑个步", &菲菲跑个步},
    {"餐厅兼职", &餐厅兼职},
    {"压腿", &压腿},
    {"夸身材", &夸身材},
    {"菲菲考研培训班", &菲菲考研培训班},
    {"瑜伽教室", &瑜伽教室},
    {"菲菲聆听", &菲菲聆听},
    {"菲菲休息", &菲菲休息},
    {"买杯奶茶", &买杯奶茶},
    {"撸撸", &撸撸},
    {"你谁啊", &你谁啊},
};

}  // namespace

// The one way into this file's handlers. The span points at the constant table above, which lives
// as long as the program, so callers may keep it and have nothing to free.
std::span<const ItemHandlerEntry> FeifeiHandlers() { return kHandlers; }

}  // namespace game::items
