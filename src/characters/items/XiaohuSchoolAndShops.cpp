// The second world's training school (the postgraduate class, three a day from the third year;
// the coding class, once a day) and the shopping street's three shops.
#include <string>
#include <string_view>

#include "characters/DialogueManager.h"
#include "characters/items/ItemSteps.h"
#include "characters/items/PlaceHandlers.h"
#include "characters/items/SharedPlaces.h"
#include "core/calendar/GlobalMemery.h"
#include "core/player/PlayerPropertise.h"

namespace game::items {
namespace {

using namespace game::item;

constexpr const char* kTraining = "培训中";

// Three courses a day, each ordinary one giving 450 to memory, imagination and wisdom, or 1350 in
// all. The ordinary line comes before the insight line, and swapping them would still compile.
constexpr ExamClass kExamClass{3, 450, "这些培训老师都是专业的啊，各个学科都很拿手。",
                               "感觉今天顿悟了许多，培训贵不是没有道理的啊。"};

constexpr const char* kReceptionist = "接待员";
constexpr const char* kCodingDone = "编程培训结束";
constexpr const char* kCodingOver = "今天的课程已经结束了，请明天再来呢。";
constexpr const char* kCodingLine =
    "果然，参加培训班才是学编程最速成的方法呢，怪不得好多其它专业的同学都来报名。";
constexpr const char* kCodingEvent = "你参加完编程培训班，编程水平得到了提高。";

constexpr const char* kShopping = "逛街中";
constexpr const char* kShopVisited = "刚刚来过这家店了，去其他店看看吧。";
constexpr std::string_view kClothesLines[] = {
    "下次不能随随便便就来这种地方，，，控制不住记几啊。。钱包一下子就憋了。。",
    "店里面的服务员都太热心肠了。。搞得我都不好意思空手出来。",
    "呜呜呜，好喜欢里面的一件衣服，下次去做点兼职，争取自己把它买下来。",
};
constexpr std::string_view kFlowerLines[] = {
    "花店简直就是仙境呀～花儿一朵朵地，包装得超级精致！",
    "买几朵花花会宿舍养着，每天看一眼心情就会好起来吧。",
};
constexpr std::string_view kBookLines[] = {
    "以前还很喜欢在书店里看书，一呆就是一个下午。；现在电脑和手机那么普及，就很少来书店了。",
    "这家书店的装修我好喜欢哦，感觉很能让人安静下来看书的感觉。",
    "我好喜欢这家书店，可惜好像店里并没有多少客人的样子。。。；希望老板能够坚持下去。。。不要倒闭"
    "。",
};

void 小胡考研培训班(const OptionInfo& option) { TakeExamClass(option, kExamClass); }

void 编程培训班(const OptionInfo& option) {
  // One marker is enough for a single class a day, so no counter is kept. The postgraduate class
  // has its own count and does not affect this one.
  if (Marked(kCodingDone)) {
    Refuse(option, NobodyWithGains(kReceptionist, kCodingOver));
    return;
  }
  Cover(kTraining, [] {
    Me().GainWisdomAndTalk(80);
    Me().GainMenmeryAndTalk(80);
    Me().GainImaginaryAndTalk(80);
    Me().GainCodeSkillAndTalk(30);
    // Set in the covered step along with the gains, unlike the shops, which mark the visit before
    // their cover starts.
    Mark(kCodingDone);
    Speech().SayWordAndEventOccur(kCodingLine, kCodingEvent);
  });
}

// A shop is visited once a day; its marker is set as the visit starts.
void Browse(const OptionInfo& option, const std::string& marker,
            std::span<const std::string_view> lines, void (*gains)()) {
  // Each shop passes its own marker, so a visit to one leaves the other two open and all three can
  // be seen in a day.
  if (Marked(marker)) {
    Refuse(option, Own(kShopVisited));
    return;
  }
  Mark(marker);
  // The span and the function pointer are copied, as the step may outlive this call. The lines
  // themselves are not copied, so callers must pass arrays with static storage, as the three below
  // do.
  Cover(kShopping, [lines, gains] {
    gains();
    Speech().SayMyWordAndShowGain(PickLine(lines));
  });
}

void 逛衣服(const OptionInfo& option) {
  // The gains are passed as a plain function pointer, so this lambda must capture nothing; with a
  // capture it would not convert.
  Browse(option, "逛过衣服了", kClothesLines, [] {
    Me().HappinessRecover(3);
    Me().GainCharmAndTalk(10);
  });
}

void 逛花店(const OptionInfo& option) {
  Browse(option, "逛过花店了", kFlowerLines, [] {
    Me().HappinessRecover(4);
    Me().GainCharmAndTalk(3);
  });
}

// Favours memory, with 100 against the 3 charm, and gives no happiness, unlike the other two
// shops.
void 逛书店(const OptionInfo& option) {
  Browse(option, "逛过书店", kBookLines, [] {
    Me().GainMenmeryAndTalk(100);
    Me().GainCharmAndTalk(3);
  });
}

// The keys cover both the school and the shops, and each is compared exactly with the name looked
// up.
constexpr ItemHandlerEntry kHandlers[] = {
    {"小胡考研培训班", &小胡考研培训班},
    {"编程培训班", &编程培训班},
    {"逛衣服", &逛衣服},
    {"逛花店", &逛花店},
    {"逛书店", &逛书店},
};

}  // namespace

std::span<const ItemHandlerEntry> XiaohuSchoolAndShopsHandlers() { return kHandlers; }

}  // namespace game::items
