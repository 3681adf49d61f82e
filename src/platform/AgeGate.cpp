/*
 * Runs the start gate as a chain of callbacks on the login service in use. A known player goes
 * straight to the age check, others pass through the login first, and both paths end in OnResult,
 * which acts on the code. The advertising manager is looked up afresh at each step, because it may
 * not exist when an answer arrives.
 */
#include "platform/AgeGate.h"

#include <optional>

#include "engine/Application.h"
#include "engine/Log.h"
#include "platform/ADManager.h"
#include "platform/LoginSdk.h"
#include "platform/PlatformSettings.h"

namespace game {

void AgeGate::StartAgeCheck() {
  LoginSettings settings = PlatformSettings::Login();
  LoginConfig config;
  config.clientId = settings.clientId;
  config.clientToken = std::move(settings.clientToken);
  config.serverAddress = settings.serverAddress;
  LoginSdk& sdk = LoginSdk::current();
  sdk.initialise(config);
  // Registered before the login check starts, since the service may answer at once and the result
  // would otherwise find no callback.
  sdk.setResultCallback(&AgeGate::OnResult);
  RunLoginCheck();
}

void AgeGate::RunLoginCheck() {
  LoginSdk::current().currentUser([](std::optional<LoginUser> user) {
    if (user) {
      engine::Log::info("已登录");
      LoginSdk::current().startAgeCheck(user->objectId);
    } else {
      engine::Log::info("当前未登录");
      ShowLogin();
    }
  });
}

void AgeGate::ShowLogin() {
  LoginSdk::current().login([](LoginResult result) {
    if (result.user) {
      engine::Log::info("login success:" + result.user->objectId);
      LoginSdk::current().startAgeCheck(result.user->objectId);
      return;
    }
    engine::Log::info("encounter exception:" + std::to_string(result.failure.code) +
                      " message:" + result.failure.message);
    if (result.failure.code == kLoginCancelled) engine::Log::info("登录取消");
    // A cancelled login and a failed one both come here, so the player can try again either way.
    if (ADManager* ad = ADManager::ins.get()) ad->OfferLoginAgain();
  });
}

// A code other than the three handled here changes nothing and is just logged.
void AgeGate::OnResult(int code, const std::string& message) {
  if (code == kLeaveGame) {
    engine::Application::quit();
  } else if (code == kMayNotPlayNow) {
    if (ADManager* ad = ADManager::ins.get()) ad->KeepOut(kMayNotPlayText);
  } else if (code == kPassed) {
    SuccessAdultCheck();
  }
  engine::Log::info("code: " + std::to_string(code) + " error Message: " + message);
}

void AgeGate::SuccessAdultCheck() {
  if (ADManager* ad = ADManager::ins.get())
    ad->enterGame();
  else
    engine::Log::warning(
        "AgeGate: the check passed with no advertising manager to let the game in");
  LoginSdk::current().reportGameEntered();
}

}  // namespace game
