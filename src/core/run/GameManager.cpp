#include "core/run/GameManager.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <type_traits>

#include "characters/CharacterManager.h"
#include "characters/EventManager.h"
#include "core/calendar/GlobalMemery.h"
#include "core/calendar/Timer.h"
#include "core/hub/InteractiveManager.h"
#include "core/hub/MyTablePanel.h"
#include "core/interface/MessageManager.h"
#include "core/interface/ProtagonistSpeech.h"
#include "core/interface/SoundManager.h"
#include "core/interface/UIAnimation.h"
#include "core/places/PlaceManager.h"
#include "core/player/Player.h"
#include "core/run/GameCover.h"
#include "core/run/GameSaver.h"
#include "core/scenes/Authored.h"
#include "engine/Files.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/SaveFile.h"
#include "engine/SaveSet.h"
#include "engine/Settings.h"
#include "engine/Text.h"
#include "studies/AchivementSystem.h"
#include "studies/SubjectManager.h"

namespace game {

namespace {

std::string_view Trimmed(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  return s;
}

template <class T>
std::optional<T> ParseNumber(std::string_view text) {
  std::string_view s = Trimmed(text);
  T value{};
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  if (s.empty() || ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
  if constexpr (std::is_floating_point_v<T>) {
    if (!std::isfinite(value)) return std::nullopt;
  }
  return value;
}

// The player's attribute record, or null (logged) when the scene has no player.
PlayerPropertise* Attributes() {
  if (Player::Instance) return &Player::Instance->playerPropertise;
  engine::Log::warning("DoEffect: no player in this scene");
  return nullptr;
}

InteractiveManager* Hub() {
  if (!InteractiveManager::Instance) engine::Log::warning("DoEffect: no hub in this scene");
  return InteractiveManager::Instance.get();
}

// The bond effects with a whole-number value, by name.
using IntEffect = void (*)(int);
const std::pair<std::string_view, IntEffect> kIntEffects[] = {
    {"想象力",
     [](int v) {
       if (auto* p = Attributes()) p->GainImaginary(v);
     }},
    {"记忆力",
     [](int v) {
       if (auto* p = Attributes()) p->GainMenmery(v);
     }},
    {"智商",
     [](int v) {
       if (auto* p = Attributes()) p->GainWisdom(v);
     }},
    {"魅力",
     [](int v) {
       if (auto* p = Attributes()) p->GainCharm(v);
     }},
    {"心情每天",
     [](int v) {
       if (auto* p = Attributes()) p->HappinessGainEveryday += v;
     }},
    {"健康每天",
     [](int v) {
       if (auto* p = Attributes()) p->HealthGainEveryday += v;
     }},
    {"最大行动力",
     [](int v) {
       // Takes effect when the maximum is next recomputed (day pass or load).
       if (Timer::Instance)
         Timer::Instance->SetMaxActionPointAddition(Timer::Instance->GetMaxActionPointAddition() +
                                                    v);
       else
         engine::Log::warning("DoEffect: no timer in this scene");
     }},
    {"打工收益",
     [](int v) {
       if (Player::Instance)
         Player::Instance->PartTimeJobEffecien += v;
       else
         engine::Log::warning("DoEffect: no player in this scene");
     }},
    {"排位胜率",
     [](int v) {
       if (auto* h = Hub()) h->WinRateIncreaseAndNoDisplay(v);
     }},
    {"篮球胜率",
     [](int v) {
       if (auto* h = Hub()) h->胜率提高AndDontTalk(v);
     }},
};

}  // namespace

void GameManager::awake() { Instance.claim(this); }

void GameManager::start() {
  // The day memory's daily reset runs at every year start and every day pass.
  AddSchoolYearBegginEvent(&GlobalMemery::DayGone);
  AddSchoolYearBegginEvent([] {
    if (GameManager::Instance) GameManager::Instance->ResetAdsTime();
  });
  if (Timer::Instance)
    Timer::Instance->AddAfterDayPassEvent(&GlobalMemery::DayGone);
  else
    engine::Log::warning("GameManager: no timer in this scene; the day memory is not reset");
  GameBeggin();
  if (LabelForTamsel) LabelForTamsel->setActive(packageFor == PackageFor::ForTamsel);
  if (SoundManager::Instance) SoundManager::Instance->MusicBeggin("书桌1");
}

void GameManager::DoEffect(const std::string& Effect) {
  const std::vector<std::string> parts = engine::split(Effect, "：");
  const std::string& name = parts[0];
  if (name == "无" || name == "null") return;
  if (name == "找到好书概率") {
    engine::Log::info("还没做");
    return;
  }
  if (name == "使用后魅力") {
    // The third part names the make-up item; the value is not used.
    if (parts.size() < 3) {
      engine::Log::error("SomethingWrong: no make-up item named in " + Effect);
      return;
    }
    if (auto* h = Hub()) h->BuyCosmetic(parts[2]);
    return;
  }
  if (name == "减少场景切换行动力消耗") {
    std::optional<float> f = parts.size() > 1 ? ParseNumber<float>(parts[1]) : std::nullopt;
    if (!f) {
      engine::Log::error("SomethingWrong: bad value in " + Effect);
      return;
    }
    if (PlaceManager::Instance)
      PlaceManager::Instance->Set行动力减少系数(*f);
    else
      engine::Log::warning("DoEffect: no place manager in this scene");
    return;
  }
  for (const auto& [effectName, apply] : kIntEffects) {
    if (name != effectName) continue;
    std::optional<int> v = parts.size() > 1 ? ParseNumber<int>(parts[1]) : std::nullopt;
    if (v)
      apply(*v);
    else  // a content error: skipped rather than applied with a made-up amount
      engine::Log::error("SomethingWrong: bad value in " + Effect);
    return;
  }
  engine::Log::error("SomethingWrong");
}

namespace {

// The managers the run calls, each looked up through its slot; a missing one is logged by
// name and its step skipped.
template <class T>
T* Need(engine::InstanceSlot<T>& slot, const char* name, const char* step) {
  if (T* t = slot.get()) return t;
  engine::Log::warning(std::string("GameManager: no ") + name + " in this scene; " + step +
                       " is skipped");
  return nullptr;
}

std::string SavePath() { return engine::Files::persistentPath() + GameManager::kSaveFile; }

// The five files of the day are one save: written together, loaded only together.
void UseSaveSet() {
  engine::SaveSet::define("saveset.save", {"gamesave.save", "player.save", "character.save",
                                           "subject.save", "intera.save"});
}

// The player is told when the day could not be kept.
void ShowNotSaved() {
  const std::string text = Authored::get("SaveNotice").getString("NotSaved", "");
  if (MessageManager::Instance && !text.empty())
    MessageManager::Instance->ShowMessageImmediate(text, MessageColor::Red);
  else
    engine::Log::warning(
        "GameManager: no message service to tell the player the day was not saved");
}

}  // namespace

const char* GameManager::FirstDayLine(MainCharacterName world) {
  switch (world) {
    case MainCharacterName::Pipi:
      return "今天是开学第一天，向往已久的大学生活真的开始了呢。总而言之，先用电脑选课吧。";
    case MainCharacterName::Xiaohu:
      return "大学第一天，全都是新东西，多看多学吧。；"
             "毕竟是学计算机的，如果要编程做项目就打开电脑的VERIV吧。；"
             "项目的下载量毕竟会影响就业啊，况且如果项目发布了用的人多没准还能赚钱呢。；"
             "如果心情差就看看手机里的视频吧，视频每天都会刷新，希望能推荐给我好看的视频。";
    case MainCharacterName::Feifei:
      return "大学第一天呢，超期待~~~！画个淡妆然后到处看看有啥新玩意吧。";
  }
  return "";
}

// ---- start decision -----------------------------------------------------------------------

void GameManager::GameBeggin() {
  if (!engine::Settings::HasKey(kHasSaveKey)) {
    engine::Settings::SetInt(kHasSaveKey, 0);
    DoGameBeggin();
    return;
  }
  constexpr int kNotAnInt = -1;  // what a value of another type reads as
  const int has = engine::Settings::GetInt(kHasSaveKey, kNotAnInt);
  if (has == 1)
    LoadAllDate();
  else if (has == 0)
    DoGameBeggin();
  else
    engine::Log::error(std::string("GameManager: the stored setting ") + kHasSaveKey +
                       " holds neither 0 nor 1; neither a new game nor a load is started");
}

// ---- new game -----------------------------------------------------------------------------

void GameManager::DoGameBeggin() { startSequence(RunNewGame()); }

engine::Sequence GameManager::RunNewGame() {
  // Until this run's first save is whole, no save of an earlier run stands in for it.
  UseSaveSet();
  engine::SaveSet::startNewRun();
  if (gameCover) gameCover->Show();
  if (Player* p = Need(Player::Instance, "player", "the new player")) {
    p->SetMoney();
    p->SetPlayerPropertise();
  }
  if (auto* c = Need(CharacterManager::Instance, "character manager", "the characters"))
    c->初始化();
  if (auto* s = Need(SubjectManager::Instance, "studies service", "the subjects")) s->初始化();
  if (Timer* t = Need(Timer::Instance, "timer", "the calendar")) t->SetActionPointAtBegginning(1);
  if (auto* h = Need(InteractiveManager::Instance, "hub", "the hub's set-up")) h->初始化();
  // The starting bonds change what the steps above have just set (the permanent bonus, the
  // win rates, the make-up), so they apply once those are in place.
  if (auto* c = CharacterManager::Instance.get()) c->ApplyOriginFetters();
  if (auto* a = Need(AchivementSystem::Instance, "achievement registry", "the achievements"))
    a->初始化();
  GlobalMemery::GameBeggin();
  if (myTable) myTable->SetMyTablePanel();
  ResetAdsTime();

  if (gameCover) co_await gameCover->GameBeggin();
  speech::SayMyWord(FirstDayLine(WhosWorld));
  if (WhosWorld == MainCharacterName::Feifei) {
    officeManager = std::make_unique<OfficeManager>();
    officeManager->初始化();
  }
}

// ---- load ---------------------------------------------------------------------------------

void GameManager::LoadAllDate() {
  if (gameCover) gameCover->Show();
  GlobalMemery::GameBeggin();
  // The cover lifts while the rest of the load goes on.
  if (gameCover) {
    if (auto* anim = gameCover->gameObject().getComponent<UIAnimation>())
      startSequence(anim->FadeOut(GameCover::kFadeSeconds));
  }
  InteractiveManager* hub = Need(InteractiveManager::Instance, "hub", "the saved hub");
  {
    // The five records are taken from one complete save, never from two.
    UseSaveSet();
    engine::SaveSet::Loading load;
    LoadGame();
    if (Player* p = Need(Player::Instance, "player", "the saved player")) p->LoadGame();
    if (auto* c = Need(CharacterManager::Instance, "character manager", "the saved characters"))
      c->LoadGame();
    if (auto* s = Need(SubjectManager::Instance, "studies service", "the saved subjects"))
      s->LoadGame();
    if (Timer* t = Need(Timer::Instance, "timer", "the day's maximum")) t->DeterminMaxActionPoint();
    if (hub) hub->LoadGame();
  }
  if (auto* a = Need(AchivementSystem::Instance, "achievement registry", "the achievements"))
    a->LoadGame();
  if (myTable) myTable->SetMyTablePanel();
  if (hub) hub->CheckGift();
  // The office exists before either delayed step.
  if (WhosWorld == MainCharacterName::Feifei) {
    officeManager = std::make_unique<OfficeManager>(studentInformationtem);
    officeManager->LoadGame();
  }
  invoke(
      [] {
        if (GameManager::Instance) GameManager::Instance->CheckAllPlaveEvent();
      },
      0.1f);
  invoke(
      [] {
        if (GameManager::Instance) GameManager::Instance->SayReturnGame();
      },
      0.2f);
}

void GameManager::LoadGame() {
  const std::string path = SavePath();
  if (!engine::Files::exists(path)) return;
  std::optional<GameManagerSaver> record = engine::SaveFile::read<GameManagerSaver>(path);
  if (!record) {
    // The reason has been logged; a damaged record is not taken over in part.
    engine::Log::warning(
        "GameManager: the saved game could not be read; the starting values "
        "stay");
    return;
  }
  for (const Buff& b : record->BuffList) GlobalMemery::HealthBuffDic[b.BuffName] = b.BuffRemain;
  CurrentSchoolYear = record->CurrentYear;
  if (Timer* t = Need(Timer::Instance, "timer", "the saved calendar")) {
    t->SetDay(record->Day);
    t->SetMaxActionPointAddition(record->MaxActionPointAddtion);
    t->SetActionPoint(record->ActionPoint);
  }
  AdsHasShow = record->AdsHasShow;
  if (PlaceManager* pm = Need(PlaceManager::Instance, "place manager", "the travel discount"))
    pm->行动力减少系数 = record->行动力减少系数;
  if (WhosWorld == MainCharacterName::Feifei) studentInformationtem = record->studentInformation;
}

void GameManager::CheckAllPlaveEvent() {
  if (auto* e = Need(EventManager::Instance, "place-event manager", "the place events"))
    e->CheckAllPlaceEvent();
}

void GameManager::SayReturnGame() {
  speech::SayMyWord("好像做了一个梦，梦见自己是游戏里的人。。。；真奇怪。");
}

// ---- save ---------------------------------------------------------------------------------

bool GameManager::SaveDate() {
  GameManagerSaver record;
  for (const auto& [name, days] : GlobalMemery::HealthBuffDic)
    record.BuffList.push_back({name, days});
  record.CurrentYear = CurrentSchoolYear;
  if (Timer* t = Timer::Instance.get()) {
    record.Day = t->GetDay();
    record.ActionPoint = t->GetActionPoint();
    record.MaxActionPointAddtion = t->GetMaxActionPointAddition();
  }
  record.AdsHasShow = AdsHasShow;
  if (PlaceManager* pm = PlaceManager::Instance.get()) record.行动力减少系数 = pm->行动力减少系数;
  if (WhosWorld == MainCharacterName::Feifei && officeManager)
    record.studentInformation = officeManager->studentInformation;
  return engine::SaveFile::write(SavePath(), record);
}

void GameManager::SaveAllDate() {
  UseSaveSet();
  bool whole = false;
  {
    engine::SaveSet::Saving save;
    // A continuable save is announced only once its game record is on disk.
    if (SaveDate())
      engine::Settings::SetInt(kHasSaveKey, 1);
    else
      engine::Log::error(
          "GameManager: the game record was not written; the save is not marked "
          "as continuable");
    if (Player* p = Need(Player::Instance, "player", "the player's save")) p->SaveDate();
    if (auto* c = Need(CharacterManager::Instance, "character manager", "the characters' save"))
      c->SaveDate();
    if (auto* s = Need(SubjectManager::Instance, "studies service", "the subjects' save"))
      s->SaveDate();
    if (auto* h = Need(InteractiveManager::Instance, "hub", "the hub's save")) h->SaveDate();
    whole = save.commit();
  }
  // Not one of the day's files: it outlives runs and is written whatever became of them.
  if (auto* a = Need(AchivementSystem::Instance, "achievement registry", "the achievements' save"))
    a->SaveDate();
  if (!whole) {
    // The flag and the files still describe one complete save: the day before, or none.
    engine::Settings::SetInt(kHasSaveKey, engine::SaveSet::hasCompleteSave() ? 1 : 0);
    ShowNotSaved();
  }
}

// ---- the year change and the end of a run ----------------------------------------------------

void GameManager::NextSchoolYear() {
  const int year = static_cast<int>(CurrentSchoolYear);
  engine::Log::info("currentSchoolYear" + std::to_string(year));
  // There is no school year after the seventh: the run ends rather than move into one.
  if (year >= static_cast<int>(SchoolYear::第七学年)) {
    GameEnd();
    return;
  }
  CurrentSchoolYear = static_cast<SchoolYear>(year + 1);
  if (Timer* t = Need(Timer::Instance, "timer", "day 1 of the new year")) t->SchoolYearBeggin();
  if (auto* h = Need(InteractiveManager::Instance, "hub", "the new-year sequence"))
    h->NewYearBeggin();
  SchoolYearBegginEvent.invoke();
  if (auto* s = Need(SubjectManager::Instance, "studies service", "the studies' new year"))
    s->NextSemester();
}

void GameManager::GameEnd() {
  if (gameCover) gameCover->Show();
  engine::Settings::SetInt(kHasSaveKey, 0);
  if (auto* a = Need(AchivementSystem::Instance, "achievement registry", "the confirmation"))
    a->AchivementCheck();
  LeaveToMenu(GameCover::kFadeSeconds, true);
}

void GameManager::GameLose() {
  if (gameCover) gameCover->Show();
  engine::Settings::SetInt(kHasSaveKey, 0);
  LeaveToMenu(GameCover::kFadeSeconds, true);
}

void GameManager::ReturnToMain() { LeaveToMenu(0.3f, false); }

void GameManager::LeaveToMenu(float seconds, bool ending) {
  if (gameCover) {
    startSequence(ending ? gameCover->GameOver() : gameCover->FadeInAndLoad(seconds));
    return;
  }
  engine::Log::warning("GameManager: no game cover; the menu is loaded without it");
  if (engine::Runtime* rt = engine::Runtime::current())
    rt->scenes().loadSceneAsync(GameCover::kMenuScene);
}

}  // namespace game
