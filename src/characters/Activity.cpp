#include "characters/Activity.h"

#include "characters/Character.h"
#include "characters/DialogueManager.h"
#include "engine/Log.h"

namespace game {

namespace {

const HandlerEntry<Activity> kBuilt[] = {
    {"TalkingWithNormalNpc", &Activity::TalkingWithNormalNpc},
    {"TalkEnd", &Activity::TalkEnd},
};
// The activities still to come; an option naming one is given back meanwhile
// (CharacterManager::DoActivity).
const std::string_view kToCome[] = {
    "开黑双排",        "邀请双排", "买束花",   "请喝酒",   "讨论游戏", "聊摄影",     "推荐好书",
    "聊书的话题",      "请教难题", "欣赏画作", "请喝饮料", "聊八卦",   "菲菲聊摄影", "学棒球",
    "买杯咖啡",        "篮球Solo", "约跑",     "草莓泡芙", "提拉米苏", "Dafan",      "Yihunyisu",
    "Lianghunliangsu", "一荤一素", "两荤两素", "买可乐",   "买绿豆沙",
};

}  // namespace

HandlerOutcome Activity::Run(std::string_view name, const OptionInfo& option) {
  return RunHandler<Activity>(*this, kBuilt, kToCome, name, option);
}

bool Activity::HasHandler(std::string_view name) {
  return game::HasHandler<Activity>(kBuilt, kToCome, name);
}

void Activity::TalkingWithNormalNpc(const OptionInfo&) {
  DialogueManager* dm = DialogueManager::Instance.get();
  Character* c = dm ? dm->CurrentSpeakCharacter() : nullptr;
  if (!c) {
    engine::Log::warning("TalkingWithNormalNpc: no one is spoken to");
    return;
  }
  c->relationshipAndFavorite.FavoriteDegreeIncrease(4);
  const std::string line =
      c->myXmlhadle.GetTalkingText(relationshipName(c->relationshipAndFavorite.GetRelationship()));
  dm->DoCharacterSayAndShowGainAndShowBecomeFriend(line);
}

void Activity::TalkEnd(const OptionInfo&) {
  if (DialogueManager* dm = DialogueManager::Instance.get())
    dm->CloseDialogue();
  else
    engine::Log::warning("TalkEnd: no dialogue manager");
}

}  // namespace game
