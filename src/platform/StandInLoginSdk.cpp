/*
 * Answers login requests straight from the public answer fields and notes what it was asked. A
 * login that succeeds stores the local player in user, so a later currentUser reports that player
 * too. Answers arrive inside the call that asks for them, so the caller's callback has run before
 * the call returns. setResultCallback has to come before startAgeCheck for the result to be
 * delivered.
 */
#include "platform/StandInLoginSdk.h"

#include "engine/Log.h"

namespace game {

StandInLoginSdk& StandInLoginSdk::instance() {
  static StandInLoginSdk sdk;
  return sdk;
}

// Assigning a fresh object drops the registered callback as well, so it must be set again before
// the next age check.
void StandInLoginSdk::reset() { *this = StandInLoginSdk(); }

void StandInLoginSdk::initialise(const LoginConfig& config) {
  ++initialised;
  clientId = config.clientId;
  tokenGiven = !config.clientToken.empty();
  engine::Log::info(std::string("login: the stand-in service is started (client token ") +
                    (tokenGiven ? "set" : "not set") + "); it contacts nothing");
}

void StandInLoginSdk::setResultCallback(ResultCallback callback) {
  ++callbacksSet;
  callback_ = callback;
}

void StandInLoginSdk::currentUser(std::function<void(std::optional<LoginUser>)> answer) {
  if (answer) answer(user);
}

void StandInLoginSdk::login(std::function<void(LoginResult)> answer) {
  ++loginsShown;
  LoginResult r;
  switch (loginAnswer) {
    case Login::Succeeds:
      user = LocalPlayer();
      r.user = user;
      break;
    // A failure or a cancellation leaves user as it was.
    case Login::Fails:
      r.failure = {kFailureCode, "the stand-in login failed"};
      break;
    case Login::Cancelled:
      r.failure = {kCancelCode, "the player cancelled the login"};
      break;
  }
  if (answer) answer(r);
}

void StandInLoginSdk::startAgeCheck(const std::string& userObjectId) {
  // Recorded before the callback is tested, so a check nobody listens to still shows in ageChecks.
  ageChecks.push_back(userObjectId);
  if (!callback_) {
    engine::Log::warning("login: an age check with no result callback registered");
    return;
  }
  const std::string message = ageCheckCode == 500
                                  ? "passed (stand-in)"
                                  : "the stand-in answers " + std::to_string(ageCheckCode);
  callback_(ageCheckCode, message);
}

void StandInLoginSdk::reportGameEntered() { ++gameEnteredReports; }

}  // namespace game
