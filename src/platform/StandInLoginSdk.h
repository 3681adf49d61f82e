#pragma once
// Stands in for the login and age-verification service: a player is logged in already and
// passes the age check at once, so the start gate lets the game in on its first frame. Tests
// choose other answers (no player logged in, a login that fails or is cancelled, another
// result code) and read what it was asked. It contacts nothing.
#include <optional>
#include <string>
#include <vector>

#include "platform/LoginSdk.h"

namespace game {

class StandInLoginSdk : public LoginSdk {
 public:
  enum class Login { Succeeds, Fails, Cancelled };
  static constexpr int kFailureCode = 90001;  // what a failed login reports
  static constexpr int kCancelCode = 80002;   // the service's code for a cancelled login

  // The one LoginSdk::current() falls back to.
  static StandInLoginSdk& instance();

  // ---- its answers ----
  // The player logged in already; none makes the gate ask for a login.
  std::optional<LoginUser> user = LocalPlayer();
  Login loginAnswer = Login::Succeeds;
  // The result of every age check.
  int ageCheckCode = 500;

  // ---- what it was asked ----
  int initialised = 0;
  std::string clientId;     // as configured
  bool tokenGiven = false;  // whether a client token was configured (never kept)
  int callbacksSet = 0;
  int loginsShown = 0;
  std::vector<std::string> ageChecks;  // the players checked, in order
  int gameEnteredReports = 0;

  // Its answers and its record back to the first start's.
  void reset();

  static LoginUser LocalPlayer() { return {"local-player", "玩家", ""}; }

  void initialise(const LoginConfig& config) override;
  void setResultCallback(ResultCallback callback) override;
  void currentUser(std::function<void(std::optional<LoginUser>)> answer) override;
  void login(std::function<void(LoginResult)> answer) override;
  void startAgeCheck(const std::string& userObjectId) override;
  void reportGameEntered() override;

 private:
  ResultCallback callback_ = nullptr;
};

}  // namespace game
