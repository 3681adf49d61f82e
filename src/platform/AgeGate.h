#pragma once
// The start gate: the login and age check of the login and age-verification service, run
// once the player has accepted the agreements. It keeps no state of its own: it configures
// and starts the service, asks it for the player (or for a login), starts the age check, and
// reacts to the result codes: 500 lets the game in (the advertising manager's cover goes),
// 1030 tells the player they may not play now and keeps the cover, 9002 leaves the game.
// Every result is logged; a failed or cancelled login only is, and the cover then offers to
// log in again.
#include <string>

namespace game {

class AgeGate {
 public:
  AgeGate() = delete;

  static constexpr int kPassed = 500;
  static constexpr int kMayNotPlayNow = 1030;
  static constexpr int kLeaveGame = 9002;
  static constexpr int kLoginCancelled = 80002;
  static constexpr const char* kMayNotPlayText = "无法进行游戏！";

  // Configures and starts the service, registers the result callback, then RunLoginCheck.
  static void StartAgeCheck();
  // The player logged in already goes to the age check; otherwise the service's login.
  static void RunLoginCheck();
  static void ShowLogin();
  // The result callback: (code, the service's message).
  static void OnResult(int code, const std::string& message);
  // Code 500: the advertising manager lets the game in, then the service is told.
  static void SuccessAdultCheck();
};

}  // namespace game
