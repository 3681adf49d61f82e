#pragma once
// The windows of the apps and programs not built yet: each opens as an empty window with its
// Chinese title and a close button, registered in the phone's app slot or the computer's
// program slot under the template name its real window will take, so that building an app
// replaces one registration.
#include <string>

namespace engine {
class GameObject;
}

namespace game {

class PhonePanel;

// A phone app window filling the phone's screen: the title and the "CloseApp" button, with
// the PhoneApp that the close button runs.
engine::GameObject* buildTitledPhoneApp(engine::GameObject* parent, const std::string& title);

// The phone's chat.
void registerTitledApps(PhonePanel& phone);

}  // namespace game
