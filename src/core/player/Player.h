#pragma once
// The protagonist in the world: money and part-time earnings, the attribute record, walking
// left and right towards a tapped point with the camera following, the morning event of each
// new day, and the player's save in "/player.save".
//
// Money is never clamped: callers check (IsMoneyEnough / TrySpendMoney) before they spend.
#include <cstdint>
#include <string>
#include <vector>

#include "core/Types.h"
#include "core/player/PlayerPropertise.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Instance.h"
#include "engine/Sequence.h"

namespace engine::ui {
class Animator;
}

namespace game {

class CameraMove;

enum class WalkingStat { Normal = 0, ToLeftEnd = 1, ToRightEnd = 2 };
enum class Direction { ToLeft = 0, ToRight = 1 };

// The player's save record, written whole.
struct PlayerSaver {
  static constexpr uint32_t kSaveVersion = 1;
  PlayerPropertise playerPropertise = PlayerPropertise(1);
  int PartTimeJobEffecien = 0;
  int money = 0;
  int TotalEarnMoney = 0;

  template <class A>
  void serialize(A& a) {
    a(playerPropertise, PartTimeJobEffecien, money, TotalEarnMoney);
  }
  void checkRange(engine::RecordCheck& c) const {
    constexpr int kLimit = 1000000000;
    c.record("playerPropertise", playerPropertise);
    c.within("PartTimeJobEffecien", PartTimeJobEffecien, -kLimit, kLimit);
    c.within("money", money, -kLimit, kLimit);
    c.within("TotalEarnMoney", TotalEarnMoney, -kLimit, kLimit);
  }
};

class Player : public engine::Component {
 public:
  static inline engine::InstanceSlot<Player> Instance;
  static constexpr const char* kSaveFile = "/player.save";
  static constexpr float FootStepSeconds = 0.6f;

  // What a morning brings, chosen before anything is applied.
  struct MorningEvent {
    enum class Kind { Ill, Oversleep, WakeUp } kind = Kind::WakeUp;
    std::string line;   // what the protagonist says; empty in an unknown world
    std::string event;  // the event pop-up's text (illness and oversleeping)
  };

  float MinDistance = 0.1f;                       // authored
  engine::Handle<engine::ui::Animator> animator;  // "WalkToLeft" and "WalkToRight"
  float MovingSpeed = 0.05f;                      // authored: distance per frame
  int money = 0;
  int TotalEarnMoney = 0;        // part-time pay of the run
  int PartTimeJobEffecien = 0;   // percent added to part-time pay
  std::vector<Skill> SkillList;  // authored
  WalkingStat walkingStat = WalkingStat::Normal;
  PlayerPropertise playerPropertise = PlayerPropertise(1);
  // Authored: the camera that follows; the main camera's when not set.
  engine::Handle<CameraMove> cameraMove;

  // New-game values: SetMoney, then SetPlayerPropertise.
  void 初始化();
  // 100 × the stored "PipiCharacterLevel" when present, else 100; no earnings yet.
  void SetMoney();
  void SetPlayerPropertise();
  // The menu's text for a protagonist level.
  static std::string GetCharacterLevelEffect(int CharacterLevel);
  // Writes the save record, replacing the file; false (logged) when it could not be written.
  bool SaveDate();
  // Takes over the saved record when the file exists and reads back whole; otherwise
  // nothing changes.
  void LoadGame();

  int GetMoney() const { return money; }
  int GetTotalEarmMoney() const { return TotalEarnMoney; }

  // Refusals show "没有那么多钱啦！" in red at once.
  bool IsMoneyEnough(int value);
  bool TrySpendMoney(int value);
  void SpendMoney(int value);
  void SpendMoneyAndTalk(int value);  // queues "现金-" and the amount
  void GainMoney(int value);
  void GainMoneyAndSay(int value);  // queues "现金+" and the amount
  // Pays value raised by the efficiency percent (truncated), counts it in the earnings and
  // queues "现金+" with the amount paid.
  void GainMoneyByPartTimeJob(int value);

  // The morning event of the new day: illness, oversleeping or a wake-up line.
  void NewDay();
  static MorningEvent ChooseMorningEvent(MainCharacterName world, SchoolYear year, int day,
                                         float health, float happiness);

  // Stops any walk and walks towards the horizontal world position, one step a frame.
  void WalkTo(float PositionX);
  void Stop();
  void Idle();

  void awake() override;
  void onCollisionEnter2D(engine::Collider2D& other) override;

 private:
  engine::Sequence Walk(float targetX);
  void StepLeft();
  void StepRight();
  void FollowCamera(float step);

  engine::SequenceHandle walk_;
};

}  // namespace game
