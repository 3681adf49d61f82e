// The second world's reading room: the foreign student, the senior asleep on the sofa, the sofa
// itself and the piano someone plays.
#include <string>
#include <string_view>

#include "characters/DialogueManager.h"
#include "characters/items/ItemSteps.h"
#include "characters/items/PlaceHandlers.h"
#include "core/calendar/GlobalMemery.h"
#include "core/calendar/Timer.h"
#include "core/player/PlayerPropertise.h"

namespace game::items {
namespace {

using namespace game::item;

constexpr const char* kForeigner = "苏珊";
// The key of the day's count for these talks. It is separate from the piano's key, so the two
// limits of three do not eat into each other.
constexpr const char* kSpeakingKey = "练口语";
constexpr int kSpeakingADay = 3;
constexpr const char* kForeignerLater = "下次再来找苏珊吧。";
constexpr std::string_view kForeignerLines[] = {
    "Wow,your English is so good, it’s very pleasant to chat with you.",
    "Yeah,I think China is a good place,I enjoy the life here.",
    "It’s not easy to stay in China as a foreigner, so you guys are really born in a good country.",
};
constexpr const char* kPraisedLine =
    "It’s really pleasant to chat with you,I hope you can come back to me later.";
constexpr const char* kPraisedEvent = "你和苏珊聊得很开心，你感觉你们成为了真正的好朋友。";

constexpr const char* kSenior = "学长";
constexpr std::string_view kSeniorLines[] = {
    "哈？我们不认识吧，我干什么是我自己的事情，难道还要你管？",
    "哎哟，好学弟，就让学长再沙发上休息一会行不，昨晚宿醉真的是头疼。",
    "别烦我，我要赶紧睡会，今晚还约了美女去酒吧蹦迪呢。",
};
constexpr const char* kSeniorAdviceLine =
    "唉，我真的是服了你了，不要那么刻板嘛。漂亮的女孩子都不会喜欢你这种类型的。；学长好心教导你，像"
    "我这样潇潇洒洒，才叫做有魅力。";
constexpr const char* kSeniorAdviceEvent = "你听了学长的一番话，觉得也不是没有道理。";

// A marker and not a count, so one rest uses it up. The text shown on a refusal is the next
// constant.
constexpr const char* kRested = "休息过了";
constexpr const char* kRestedAlready = "刚刚休息过了，总不能天天瘫在沙发上吧，找点其它事干吧。";
constexpr const char* kResting = "休息一会";
constexpr const char* kRestLine = "这个沙发真是舒服，小憩一会立马有精神了。";

// Differs from the activity's name, which is the caption further down. Only the count uses this
// key, so it need not match the handler table.
constexpr const char* kPianoKey = "听钢琴";
constexpr int kPianoADay = 3;
constexpr const char* kPianoOver = "钢琴演奏差不多结束了，还是去其他地方看看。";
constexpr const char* kListening = "聆听";
constexpr std::string_view kPianoLines[] = {
    "现在弹的这首是《卡农》吧，音符流畅，感情投入，这位演奏者是音乐学院的嘛，弹得那么好。",
    "听出来了，这首是《夜的钢琴曲》，我前段时间一直在单曲循环，他弹得真好。",
    "弹的那么好听，感染到我了，我也想去学钢琴。。。不要拦我。",
};
constexpr const char* kPianoEvent = "经过音乐的洗涤，你感觉头脑灵光，神清气爽。。。";
constexpr const char* kSynesthesiaLine =
    "嗯。。他敲打琴键的样子，和我码代码时敲打键盘的有异曲同工之妙啊。";
constexpr const char* kSynesthesiaEvent =
    "你从演奏者优雅的弹奏中。。。领悟了一些编程的精髓。或许这就是所谓的通感吧。";

void 练口语(const OptionInfo& option) {
  // Refused before any line or event is drawn. The protagonist speaks the refusal himself, since
  // the student has no line for it.
  if (!GlobalMemery::OneDayCountContains(kSpeakingKey, kSpeakingADay)) {
    Refuse(option, OwnWithGains(kForeignerLater));
    return;
  }
  const std::string line = PickLine(kForeignerLines);
  // Memory rises by 30 in both branches; praise, one talk in four on average, adds 5 happiness.
  if (Draw({{"NoEvent", 3}, {"被夸", 1}}) == "NoEvent") {
    Me().GainMenmeryAndTalk(30);
    Speech().SayNobodyWordAndShowGain(kForeigner, line);
  } else {
    Me().HappinessRecover(5);
    Me().GainMenmeryAndTalk(30);
    Speech().SayWordAndEventOccur(kForeigner, kPraisedLine, kPraisedEvent);
  }
}

// Has no limit of its own, hence the unnamed option. The advice, one in four on average, gives 10
// charm instead of the 15 imagination, not on top of it.
void 注意形象(const OptionInfo&) {
  const std::string line = PickLine(kSeniorLines);
  if (Draw({{"NoEvent", 3}, {"学长的教导", 1}}) == "NoEvent") {
    Me().GainImaginaryAndTalk(15);
    Speech().SayNobodyWordAndShowGain(kSenior, line);
  } else {
    Me().GainCharmAndTalk(10);
    Speech().SayWordAndEventOccur(kSenior, kSeniorAdviceLine, kSeniorAdviceEvent);
  }
}

void 休息(const OptionInfo& option) {
  if (Marked(kRested)) {
    Refuse(option, OwnWithGains(kRestedAlready));
    return;
  }
  Cover(kResting, [] {
    Clock().ActionPointRecover(20);
    Speech().SayMyWordAndShowGain(kRestLine);
    // Set inside the covered step together with the action points, so the marker is there only
    // once the rest has been given.
    Mark(kRested);
  });
}

void 聆听(const OptionInfo& option) {
  // The limit is checked before the cover, so a refusal shows no caption, while the line and the
  // event are drawn inside the covered step.
  if (!GlobalMemery::OneDayCountContains(kPianoKey, kPianoADay)) {
    Refuse(option, OwnWithGains(kPianoOver));
    return;
  }
  Cover(kListening, [] {
    const std::string line = PickLine(kPianoLines);
    const std::string_view event = Draw({{"NoEvent", 3}, {"通感", 1}});
    // Memory and imagination are given whatever was drawn. The rarer outcome, one in four on
    // average, adds 10 code skill on top.
    Me().GainMenmeryAndTalk(20);
    Me().GainImaginaryAndTalk(20);
    if (event == "NoEvent") {
      // Even the ordinary outcome reports an event here, so the drawn piece is shown with a fixed
      // event text and not through the gain display used by the other handlers.
      Speech().SayWordAndEventOccur(line, kPianoEvent);
    } else {
      Me().GainCodeSkillAndTalk(10);
      Speech().SayWordAndEventOccur(kSynesthesiaLine, kSynesthesiaEvent);
    }
  });
}

// The table must list a handler for it to be found by name; a function defined above but left out
// would not be reachable through it.
constexpr ItemHandlerEntry kHandlers[] = {
    {"练口语", &练口语},
    {"注意形象", &注意形象},
    {"休息", &休息},
    {"聆听", &聆听},
};

}  // namespace

std::span<const ItemHandlerEntry> XiaohuReadingRoomHandlers() { return kHandlers; }

}  // namespace game::items
