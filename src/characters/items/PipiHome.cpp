// The first world's dormitory: the roommate's poster, the laundry and the broom.
#include <string>
#include <string_view>

#include "characters/DialogueManager.h"
#include "characters/items/ItemSteps.h"
#include "characters/items/PlaceHandlers.h"
#include "core/player/PlayerPropertise.h"

namespace game::items {
namespace {

using namespace game::item;

constexpr const char* kRoommate = "阿宅";

constexpr std::string_view kPosterLines[] = {
    "这是阿宅的海报。。。嗯，其实还蛮漂亮的啦。",
    "感觉宿舍里贴一些海报也挺有生活气息的，下次我要不要买一点？",
    "嗯。。。天天看这同样的一张海报，谁都会腻啊。",
    "这可是阿宅的宝贝，我可要小心一点。",
};
constexpr const char* kPosterFanLine =
    "难道连皮皮桑也喜欢我的公主殿下吗！；真是万万没想到呀，来来来，我给你看看我收藏的其它手办。";
constexpr const char* kPosterFanEvent =
    "阿宅开心地向你展示他的各种正版收藏，你不禁感慨阿宅真是土豪。";
constexpr const char* kPosterIdeaLine =
    "这张海报的线条很简洁啊，颜色把控得也很好，嗯。。。值得好好研究一下这个画法。";
constexpr const char* kPosterIdeaEvent = "你觉得你从这张海报中获得了一些灵感。";

constexpr const char* kWashed = "洗过衣服了";
constexpr const char* kWashedAlready = "今天已经洗过衣服了。";
constexpr std::string_view kWashLines[] = {
    "呼~真累啊，为什么学校不给我们装几台洗衣机呢。。。",
    "每天勤洗衣，健康身体好。",
    "手都搓红了，我需要一罐不伤手的洗衣粉，呜呜。",
};
// The tune the protagonist hums over the washboard is his own.
constexpr const char* kWashSongLine = "♪ 青青的草原上，白云飘呀飘；我在洗衣房里，把歌儿唱得高 ♪";
constexpr const char* kWashSongEvent =
    "你在洗衣房一边有节律地搓着衣服，一边高声歌唱，你感觉你就是这条街最靓的仔。";

constexpr const char* kSwept = "扫过地了";
constexpr const char* kSweptAlready = "地板已经很干净了，没必要打扫。";
constexpr std::string_view kSweepLines[] = {
    "嗯嗯。。。宿舍干净了，心情也变好了。",
    "一屋不扫何以扫天下。。。",
    "每隔一段时间总要把那些没用的东西丢掉啊，这就叫断舍离。",
};
constexpr const char* kSweepThanksLine = "哦！皮皮桑又在打扫吗？有皮皮桑作为舍友真是无比幸运啊。";
constexpr const char* kSweepThanksEvent = "阿宅似乎很感激你喜欢打扫的好习惯。";

// No marker limits the poster, so it can be looked at repeatedly, with a fresh event each time.
// The option is unused because nothing is ever refused.
void 欣赏动漫海报(const OptionInfo&) {
  // Three parts of five are an ordinary look, and the roommate and the inspiration have one part
  // each.
  const std::string_view event = Draw({{"NoEvent", 3}, {"阿宅事件", 1}, {"领悟事件", 1}});
  const std::string line = PickLine(kPosterLines);
  if (event == "NoEvent") {
    // An ordinary look changes no attribute, hence the plain speech without a display of gains.
    Speech().SayMyWord(line);
  } else if (event == "阿宅事件") {
    Me().HappinessRecover(4);
    // If the roommate is not in this world, FavourUp logs a warning and returns; the happiness and
    // his line are still given.
    FavourUp(kRoommate, 3);
    Say(CharacterAndEvent(kRoommate, kPosterFanLine, kPosterFanEvent));
  } else if (event == "领悟事件") {
    Me().GainImaginaryAndTalk(20);
    Speech().SayWordAndEventOccur(kPosterIdeaLine, kPosterIdeaEvent);
  }
}

void 洗衣服(const OptionInfo& option) {
  if (Marked(kWashed)) {
    // Asks for the action points alone to be returned, unlike the refusals that leave the refund
    // at its default. The broom below does the same.
    Refuse(option, Own(kWashedAlready), Refund::ActionPointsOnly);
    return;
  }
  const std::string line = PickLine(kWashLines);
  // Two washes in three are ordinary. The song adds 2 happiness to the same 1 health, so an event
  // never gives less than a plain wash.
  const std::string_view event = Draw({{"NoEvent", 2}, {"唱歌事件", 1}});
  if (event == "NoEvent") {
    Me().HealthRecover(1);
    Speech().SayMyWordAndShowGain(line);
  } else if (event == "唱歌事件") {
    Me().HealthRecover(1);
    Me().HappinessRecover(2);
    Speech().SayWordAndEventOccur(kWashSongLine, kWashSongEvent);
  }
  // Stands after both branches so that the day's wash is used up whichever event was drawn. Inside
  // one branch, the other could be repeated for its gains.
  Mark(kWashed);
}

void 扫地(const OptionInfo& option) {
  // Has its own marker, so washing and sweeping can each be done once on the same day.
  if (Marked(kSwept)) {
    Refuse(option, Own(kSweptAlready), Refund::ActionPointsOnly);
    return;
  }
  const std::string line = PickLine(kSweepLines);
  const std::string_view event = Draw({{"NoEvent", 2}, {"阿宅事件", 1}});
  if (event == "NoEvent") {
    Me().HealthRecover(1);
    Speech().SayMyWordAndShowGain(line);
  } else if (event == "阿宅事件") {
    Me().HealthRecover(1);
    // The roommate's thanks come as favour, not as an attribute of the player; the 1 health
    // matches an ordinary sweep.
    FavourUp(kRoommate, 3);
    Say(CharacterAndEvent(kRoommate, kSweepThanksLine, kSweepThanksEvent));
  }
  Mark(kSwept);
}

// The texts are the keys under which the handlers are offered, so renaming a function alone does
// not change its option.
constexpr ItemHandlerEntry kHandlers[] = {
    {"欣赏动漫海报", &欣赏动漫海报},
    {"洗衣服", &洗衣服},
    {"扫地", &扫地},
};

}  // namespace

std::span<const ItemHandlerEntry> PipiHomeHandlers() { return kHandlers; }

}  // namespace game::items
