#include "platform/LoginSdk.h"

#include "platform/StandInLoginSdk.h"

namespace game {

namespace {
LoginSdk* gCurrent = nullptr;
}

LoginSdk& LoginSdk::current() { return gCurrent ? *gCurrent : StandInLoginSdk::instance(); }

void LoginSdk::setCurrent(LoginSdk* sdk) { gCurrent = sdk; }

}  // namespace game
