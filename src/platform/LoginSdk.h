#pragma once
// The login and age-verification service for the mainland-China market, as the start gate
// uses it: it is configured and started, takes one result callback, answers whether a player
// is logged in, runs its own login, checks the player's age and play time, and is told when
// the game was entered. The service is not part of this build; StandInLoginSdk answers in its
// place, as the null backend does for sound.
//
// Answers come back on the main thread, as the service's own do: at once or on a later frame.
#include <functional>
#include <optional>
#include <string>

#include "platform/Secret.h"

namespace game {

struct LoginConfig {
  std::string clientId;
  Secret clientToken;
  std::string serverAddress;
  std::string region = "CN";  // mainland China
  // The anti-addiction options: show the account switch, use the service's own login.
  bool showSwitchAccount = true;
  bool useOwnLogin = true;
};

struct LoginUser {
  std::string objectId;  // what the age check is started for
  std::string nickname;
  std::string avatar;
};

// A login that did not end with a player: the service's code and message.
struct LoginFailure {
  int code = 0;
  std::string message;
};

struct LoginResult {
  std::optional<LoginUser> user;  // set when the login succeeded
  LoginFailure failure;           // otherwise why not
};

class LoginSdk {
 public:
  // A plain function, so the same callback is registered every time.
  using ResultCallback = void (*)(int code, const std::string& message);

  virtual ~LoginSdk() = default;

  virtual void initialise(const LoginConfig& config) = 0;
  virtual void setResultCallback(ResultCallback callback) = 0;
  // The player logged in with the service, if any.
  virtual void currentUser(std::function<void(std::optional<LoginUser>)> answer) = 0;
  // The service's own login screens, asking for no extra permissions.
  virtual void login(std::function<void(LoginResult)> answer) = 0;
  // The age and play-time check for a player; it ends in the result callback.
  virtual void startAgeCheck(const std::string& userObjectId) = 0;
  virtual void reportGameEntered() = 0;

  // The service in use: the one given to setCurrent(), else the stand-in.
  static LoginSdk& current();
  // Null goes back to the stand-in. The caller keeps ownership and resets this before
  // destroying its service.
  static void setCurrent(LoginSdk* sdk);
};

}  // namespace game
