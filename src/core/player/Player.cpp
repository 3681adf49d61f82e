/*
 * Keeps the protagonist's money, saves and restores the player record, decides what a new morning
 * brings and walks the protagonist about. ChooseMorningEvent picks an event from health and mood
 * by random draws and changes nothing on the player; NewDay then applies the event's cost and
 * hands its text to the dialogue. WalkTo runs Walk as a sequence that steps once a frame and
 * passes each step to the camera, until the target is near or Stop ends it, as on hitting a wall.
 * The services it calls sit in Instance slots, which are tested for null before use.
 */
#include "core/player/Player.h"

#include <cmath>

#include "characters/DialogueManager.h"
#include "core/calendar/Timer.h"
#include "core/interface/MessageManager.h"
#include "core/interface/SoundManager.h"
#include "core/player/CameraMove.h"
#include "core/run/GameManager.h"
#include "engine/Camera.h"
#include "engine/Files.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Numbers.h"
#include "engine/Physics2D.h"
#include "engine/Random.h"
#include "engine/SaveFile.h"
#include "engine/Settings.h"
#include "engine/Time.h"
#include "engine/ui/Animator.h"
#include "studies/AchivementSystem.h"

namespace game {

namespace {

constexpr const char* kNoMoney = "没有那么多钱啦！";

void Report(const std::string& text) {
  if (MessageManager::Instance)
    MessageManager::Instance->PushMessageInStack(text);
  else
    engine::Log::warning("no message service for the gain line " + text);
}

void ShowNoMoney() {
  if (MessageManager::Instance)
    MessageManager::Instance->ShowMessageImmediate(kNoMoney, MessageColor::Red);
  else
    engine::Log::warning(std::string("no message service for the notice ") + kNoMoney);
}

// Per world, in the order Pipi, Xiaohu, Feifei.
using Lines = std::vector<std::string>;
// The three lists may differ in length, since Draw takes its range from the list it is given.
struct PerWorld {
  Lines pipi, xiaohu, feifei;
};

const PerWorld kIllLines = {
    {"咳咳咳。。。感觉身体有点不舒服。", "阿秋~！阿秋~!不行了，感冒了，再休息一会。",
     "头好晕。。。最近是不是太不注意身体了。"},
    {"头好痛。。。是昨晚熬夜写代码太拼了嘛？", "咳咳，咳咳，，好难过，可能感冒了。",
     "好累，明明睡了一个晚上身体却还是没有力气。"},
    {"呜呜呜~~~头好晕哦。。。妈妈在旁边就好了。", "身体好难受。。。估计是生病了。",
     "喉咙好痛哦。。。不想动。。。"},
};
constexpr const char* kIllEvent = "你感到身体不舒服，于是继续在床上休息了一会。";

const PerWorld kOversleepLines = {
    {"不想起床。。。。。。", "起床干点啥呢。。。我不知道，没有动力。", "果然还是偷懒比较轻松吧。"},
    {"心情好差，再睡会吧。", "被子好舒服哦，还是继续睡觉吧。",
     "刚刚那个美梦还没做完呢。。。我要睡个回笼觉接上。"},
    {"好难过，做了个噩梦。。。好害怕。再躺一会吧。"},
};
const PerWorld kOversleepEvents = {
    {"你心情不太好，也没有起床的动力，于是赖在床上玩了挺久的手机。",
     "你感觉很困，于是把闹钟掐掉，立马又睡了过去。等你再醒过来的时候，太阳已经快照到屁股了。"},
    {"你感觉没什么动力起床，于是睡了个懒觉。"},
    {"你感觉没什么动力起床，于是睡了个懒觉。"},
};

// Copied into two worlds of kWakeLastYearNear, so it must stay defined above that table: objects
// in one source file are initialised in the order of their definitions.
const Lines kPipiDefenceNear = {"答辩日越来越近了，好紧张啊。。。",
                                "只剩几天。。。就要答辩了！！！坚持住啊。",
                                "快要论文答辩了，赶紧检查一下论文还有没有什么纰漏。"};

const PerWorld kWakeEarly = {
    {"新的一天。。。加油。", "时间好快啊，又是一天开始了。",
     "我昨天有进步吗，今天不能那么散漫了。"},
    {"一日之计在于晨，开始学习吧。", "人生苦短，不能睡懒觉啊。",
     "啊，感觉起床铃听腻了。。。下次换一首吧"},
    {"新的一天，等会去学生会办公室看看有啥新的工作吧。", "今天天气真好~等会画个美美的妆出门吧。",
     "是不是要抓紧复习了。。。可不能挂科啊。"},
};
const PerWorld kWakeExamNear = {
    {"快要考试了啊，赶紧看看还有什么课程没完成的。", "临近考试了，这个学期也快结束了吗。",
     "再坚持几天就放假了，加油加油~~"},
    {"再有几天就考试了，终于可以回家了。", "对了，得赶紧买一下回家的机票才行，过几天就涨价了。",
     "期末了，感觉学校的气氛都不一样了。大家都在紧张的复习啊。"},
    {"啊啊啊。。。快考试了。平时都在做学生工作，都没怎么复习嘛！！",
     "期末了，如果这时候我有个学霸男朋友该多好啊。", "快考试了啊，感觉早点起床学习吧。"},
};
const PerWorld kWakeLastYearEarly = {
    {"一天天这样过去，大学生活也快结束了呢。", "睡得越来越晚了，写论文压力好大。",
     "好想再睡会，但是毕业论文要紧啊。"},
    {"大四了啊，得准备简历了。要做的事还有好多呢，加油。",
     "以后要做点什么工作呢，唉，如果能一直读书就好了。", "早点起床做毕业设计了，再赖床可不行。"},
    {"一下子就大四了，快毕业了，有点伤感呢。。",
     "不知道以后毕业了要干些什么，下次请教一下学长吧。"},
};
const PerWorld kWakeLastYearNear = {
    kPipiDefenceNear,
    {"过几天就答辩了，感觉起床。赶紧检查一下毕设还有没有什么纰漏。"},
    kPipiDefenceNear,
};

// One uniform draw from a list.
std::string Draw(const Lines& lines) {
  // An empty list gives an empty string, which NewDay takes as nothing to say.
  if (lines.empty()) return {};
  // The index stays inside the list only while range excludes its upper limit: three lines need 0,
  // 1 or 2.
  return lines[static_cast<size_t>(engine::Random::range(0, static_cast<int>(lines.size())))];
}

// Every world's list is drawn from, in world order, before the world picks its own.
std::string DrawForWorld(const PerWorld& lists, MainCharacterName world) {
  // Separate statements fix the order of the draws; as arguments of one call their order would be
  // unspecified.
  const std::string pipi = Draw(lists.pipi);
  const std::string xiaohu = Draw(lists.xiaohu);
  const std::string feifei = Draw(lists.feifei);
  switch (world) {
    case MainCharacterName::Pipi:
      return pipi;
    case MainCharacterName::Xiaohu:
      return xiaohu;
    case MainCharacterName::Feifei:
      return feifei;
  }
  return {};
}

// Illness and oversleeping share one test on health or mood.
bool MorningRoll(float value) {
  // The chance grows as the value falls: 0.2 at 80, 0.5 at 70, 0.8 at 60, and above 1, so certain,
  // from 53 down. Above 80 the test fails at once and no random number is drawn.
  return value <= 80 && engine::Random::value() < (80 - value) * 0.03f + 0.2f;
}

}  // namespace

void Player::awake() { Instance.claim(this); }

// ---- set-up and save ----------------------------------------------------------------------

void Player::初始化() {
  SetMoney();
  SetPlayerPropertise();
}

void Player::SetMoney() {
  money = engine::Settings::HasKey("PipiCharacterLevel")
              ? 100 * engine::Settings::GetInt("PipiCharacterLevel", 1)
              : 100;
  TotalEarnMoney = 0;
}

// Replaces the whole record, so attributes gained in an earlier run do not carry over.
void Player::SetPlayerPropertise() { playerPropertise = PlayerPropertise(1); }

// Level 3 promises 300 in starting cash, the same 100 per level that SetMoney pays out; change the
// two together.
std::string Player::GetCharacterLevelEffect(int CharacterLevel) {
  if (CharacterLevel == 1) return "无加成";
  return "基础属性+" + std::to_string(5 * CharacterLevel) + "/每天；开局现金+" +
         std::to_string(100 * CharacterLevel);
}

// Position, walking state and SkillList are not part of the record, so a load leaves them as they
// are.
bool Player::SaveDate() {
  PlayerSaver record;
  record.playerPropertise = playerPropertise;
  record.PartTimeJobEffecien = PartTimeJobEffecien;
  record.money = money;
  record.TotalEarnMoney = TotalEarnMoney;
  return engine::SaveFile::write(engine::Files::persistentPath() + kSaveFile, record);
}

void Player::LoadGame() {
  const std::string path = engine::Files::persistentPath() + kSaveFile;
  if (!engine::Files::exists(path)) return;
  std::optional<PlayerSaver> record = engine::SaveFile::read<PlayerSaver>(path);
  if (!record) {
    // The reason has been logged; a damaged record is not taken over in part.
    engine::Log::warning("Player: the saved player could not be read; the current values stay");
    return;
  }
  playerPropertise = record->playerPropertise;
  PartTimeJobEffecien = record->PartTimeJobEffecien;
  money = record->money;
  TotalEarnMoney = record->TotalEarnMoney;
}

// ---- money ------------------------------------------------------------------------------

bool Player::IsMoneyEnough(int value) {
  // A balance equal to the price is enough. A refusal also shows the notice, so this is not a
  // silent query.
  if (money >= value) return true;
  ShowNoMoney();
  return false;
}

bool Player::TrySpendMoney(int value) {
  if (money < value) {
    ShowNoMoney();
    return false;
  }
  SpendMoney(value);
  return true;
}

// Takes the amount without any check, so the balance can go below zero when the caller has not
// tested it first.
void Player::SpendMoney(int value) {
  money -= value;
  if (Timer::Instance) Timer::Instance->MoneyDisplay();
}

void Player::SpendMoneyAndTalk(int value) {
  SpendMoney(value);
  Report("现金-" + std::to_string(value));
}

// Leaves TotalEarnMoney alone, as GainMoneyAndSay does; that total counts part-time pay only.
void Player::GainMoney(int value) { money += value; }

void Player::GainMoneyAndSay(int value) {
  money += value;
  Report("现金+" + std::to_string(value));
}

void Player::GainMoneyByPartTimeJob(int value) {
  const float rate = static_cast<float>(PartTimeJobEffecien + 100) / 100.0f;
  // With an efficiency of 25 the rate is 1.25, so a job worth 50 comes to 62.5 and pays 62.
  const int pay = engine::truncToInt(rate * static_cast<float>(value));
  money += pay;
  // Raised before the achievement is examined, so that a check reading the total finds this pay in
  // it.
  TotalEarnMoney += pay;
  if (AchivementSystem::Instance)
    AchivementSystem::Instance->MakeAchivement("打工皇帝");
  else
    engine::Log::debug("no achievement service to re-examine 打工皇帝");
  Report("现金+" + std::to_string(pay));
}

// ---- the morning event ------------------------------------------------------------------

Player::MorningEvent Player::ChooseMorningEvent(MainCharacterName world, SchoolYear year, int day,
                                                float health, float happiness) {
  // Illness is rolled first and ends the choice, so mood counts only on a morning without illness.
  // With health 70 and happiness 60, illness has a chance of 0.5, oversleeping 0.5 × 0.8 = 0.4,
  // and an ordinary wake-up the remaining 0.1.
  MorningEvent e;
  if (MorningRoll(health)) {
    e.kind = MorningEvent::Kind::Ill;
    e.line = DrawForWorld(kIllLines, world);
    e.event = kIllEvent;
    return e;
  }
  if (MorningRoll(happiness)) {
    e.kind = MorningEvent::Kind::Oversleep;
    e.line = DrawForWorld(kOversleepLines, world);
    e.event = DrawForWorld(kOversleepEvents, world);
    return e;
  }
  const bool lastYear = year == SchoolYear::第四学年;
  // Day 6 still draws from the early lines, day 7 and later from those about the coming exams or
  // the defence.
  const bool nearTheEnd = day >= 7;
  const PerWorld& lines = lastYear ? (nearTheEnd ? kWakeLastYearNear : kWakeLastYearEarly)
                                   : (nearTheEnd ? kWakeExamNear : kWakeEarly);
  e.line = DrawForWorld(lines, world);
  return e;
}

void Player::NewDay() {
  MainCharacterName world = MainCharacterName::Pipi;
  SchoolYear year = SchoolYear::第一学年;
  if (GameManager::Instance) {
    world = GameManager::Instance->WhosWorld;
    year = GameManager::Instance->CurrentSchoolYear;
  } else {
    engine::Log::warning("Player: no game manager; the morning is told as in the first world");
  }
  // Without a calendar the day counts as 1, which selects the early lines.
  const int day = Timer::Instance ? Timer::Instance->GetDay() : 1;
  // The event is settled from health and mood as they stand now, before the switch below changes
  // either health or action points.
  const MorningEvent e = ChooseMorningEvent(world, year, day, playerPropertise.GetHealth(),
                                            playerPropertise.GetHappiness());

  switch (e.kind) {
    case MorningEvent::Kind::Ill:
      if (Timer::Instance) Timer::Instance->ActionPointLose(50);
      // Runs before the dialogue call, so the gain line is already queued when the speech box
      // opens. The 3 points also lower the next roll: health 79 becomes 82, which is above the
      // limit for falling ill.
      playerPropertise.HealthRecover(3);
      break;
    case MorningEvent::Kind::Oversleep:
      if (Timer::Instance) Timer::Instance->ActionPointLose(30);
      break;
    case MorningEvent::Kind::WakeUp:
      break;
  }
  // Only the speech is skipped here; the lost points and the recovered health have already been
  // applied.
  if (e.line.empty()) return;
  DialogueManager* dialogue = DialogueManager::Instance.get();
  if (!dialogue) {
    engine::Log::warning("Player: no dialogue manager to say \"" + e.line + "\"");
    return;
  }
  // A wake-up has no event text, so it goes to the call that takes the spoken line alone.
  if (e.kind == MorningEvent::Kind::WakeUp)
    dialogue->SayMyWordAndShowGain(e.line);
  else
    dialogue->SayWordAndEventOccur(e.line, e.event);
}

// ---- walking ----------------------------------------------------------------------------

void Player::WalkTo(float PositionX) {
  // The old walk has to end first, or two sequences would both move the protagonist in the same
  // frame.
  Stop();
  walk_ = startSequence(Walk(PositionX));
}

void Player::Stop() {
  if (walk_.running()) stopSequence(walk_);
  // Done even when no walk is running, so the walking animation is off after any call.
  Idle();
}

void Player::Idle() {
  if (!animator) return;
  animator->setBool("WalkToRight", false);
  animator->setBool("WalkToLeft", false);
}

// The walls are recognised by object name, so renaming them in the scene would let the protagonist
// walk through this check. The mark set here blocks further steps towards that wall until a step
// the other way clears it.
void Player::onCollisionEnter2D(engine::Collider2D& other) {
  const std::string& name = other.gameObject().name();
  if (name == "LeftWall") {
    walkingStat = WalkingStat::ToLeftEnd;
    Stop();
  } else if (name == "RightWall") {
    walkingStat = WalkingStat::ToRightEnd;
    Stop();
  }
}

// Steps have a fixed length, so MinDistance must be at least half of MovingSpeed; with less, the
// walk could step back and forth over the target without end.
engine::Sequence Player::Walk(float targetX) {
  float d = transform().localPosition.x - targetX;
  float footStep = FootStepSeconds;  // so the first step sounds at once
  for (;;) {
    // Judged on the distance measured before the previous step.
    if (std::fabs(d) <= MinDistance) {
      Idle();
      co_return;
    }
    // One more step therefore follows the first position within reach. With target 0, start 0.22,
    // step 0.05 and MinDistance 0.1, the walk passes 0.17, 0.12 and 0.07 and ends at 0.02.
    d = transform().localPosition.x - targetX;
    if (d >= 0)
      StepLeft();
    else
      StepRight();
    footStep += engine::Time::deltaTime();
    if (footStep >= FootStepSeconds) {
      if (SoundManager::Instance) SoundManager::Instance->PlayFootStepSound();
      footStep = 0;
    }
    // Hands control back until the next frame; without it the loop would cover the whole way
    // within one frame.
    co_await engine::Wait::frame();
  }
}

void Player::StepLeft() {
  if (walkingStat == WalkingStat::ToLeftEnd) return;  // the wall holds it
  if (animator) {
    // The opposite flag is cleared first, so a turn does not leave both directions set.
    animator->setBool("WalkToRight", false);
    animator->setBool("WalkToLeft", true);
  }
  transform().localPosition.x -= MovingSpeed;
  FollowCamera(-MovingSpeed);
  // A step away from the right wall lifts its mark, which lets StepRight work again.
  if (walkingStat == WalkingStat::ToRightEnd) walkingStat = WalkingStat::Normal;
}

void Player::StepRight() {
  if (walkingStat == WalkingStat::ToRightEnd) return;
  if (animator) {
    animator->setBool("WalkToLeft", false);
    animator->setBool("WalkToRight", true);
  }
  transform().localPosition.x += MovingSpeed;
  FollowCamera(MovingSpeed);
  // The mirror of StepLeft: leaving the left wall allows steps to the left again.
  if (walkingStat == WalkingStat::ToLeftEnd) walkingStat = WalkingStat::Normal;
}

void Player::FollowCamera(float step) {
  CameraMove* cam = cameraMove.get();
  // The main camera is looked up again at each step and not stored, so a change of main camera
  // takes effect at once. With no camera found, the protagonist walks on and the view stays.
  if (!cam) {
    if (engine::Camera* main = engine::Camera::main())
      cam = main->gameObject().getComponent<CameraMove>();
  }
  if (cam) cam->MoveCamera(step);
}

}  // namespace game
