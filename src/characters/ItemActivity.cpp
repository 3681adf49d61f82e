#include "characters/ItemActivity.h"

namespace game {

namespace {

// None of them is built yet; an option naming one is given back meanwhile
// (CharacterManager::DoActivity).
const std::string_view kToCome[] = {
    // The library, and the pattern the item activities share.
    "ReadingBookOption",
    "ReadingBook",
    "ClosePanel",
    "讨论游戏",
    "劝说",
    "请教",
    "膜拜",
    "参加读书会",
    "找科普读物",
    "找古籍经典",
    "找文学艺术",
    "读图书馆守则",
    "拿数学书",
    "拿画册",
    "拿科幻作品",
    "拿娱乐小说",
    "读手上的书",
    "图书馆兼职",
    // The first world's dormitory, gym, canteen, street, restaurant and track.
    "欣赏动漫海报",
    "洗衣服",
    "扫地",
    "阅读牵引器说明",
    "阅读杠铃说明",
    "使用杠铃",
    "使用牵引器",
    "听烦恼",
    "买运动饮料",
    "一荤一素",
    "两荤两素",
    "买可乐",
    "买绿豆沙",
    "请吃糖",
    "谈现实",
    "牛排套餐",
    "海鲜盛宴",
    "跑步健身",
    // The first world's jobs, classes, internet café and bar.
    "临时兼职",
    "理科培训班",
    "文科培训班",
    "考研培训班",
    "尬聊",
    "销售兼职",
    "家教兼职",
    "葛优躺",
    "买热狗",
    "网吧赛",
    "求带",
    "上机",
    "打个盹",
    "讨论时尚",
    "撸猫",
    "高级鸡尾酒",
    "听诉苦",
    // The second world.
    "小胡洗衣服",
    "打篮球",
    "玩吉他",
    "聊聊",
    "小胡两荤两素",
    "小胡三荤两素",
    "买酸奶",
    "买龟苓膏",
    "夸赞",
    "聊摄影",
    "小胡牛排套餐",
    "小胡海鲜盛宴",
    "买杯咖啡",
    "投食",
    "在干嘛",
    "拍马屁",
    "拍张照",
    "练习投篮",
    "引体向上",
    "参加比赛",
    "练口语",
    "注意形象",
    "休息",
    "聆听",
    "小胡考研培训班",
    "编程培训班",
    "逛衣服",
    "逛花店",
    "逛书店",
    // The third world.
    "菲菲洗衣服",
    "抱抱玩偶",
    "菲菲扫把",
    "菲菲一荤一素",
    "菲菲一荤两素",
    "菲菲买冰淇淋",
    "菲菲跑个步",
    "餐厅兼职",
    "压腿",
    "夸身材",
    "菲菲考研培训班",
    "瑜伽教室",
    "菲菲聆听",
    "菲菲休息",
    "买杯奶茶",
    "撸撸",
    "你谁啊",
};

}  // namespace

HandlerOutcome ItemActivity::Run(std::string_view name, const OptionInfo& option) {
  return RunHandler<ItemActivity>(*this, {}, kToCome, name, option);
}

bool ItemActivity::HasHandler(std::string_view name) {
  return game::HasHandler<ItemActivity>({}, kToCome, name);
}

}  // namespace game
