/*
 * Registers on the phone the video app that belongs to the given world, with its icon text and the
 * function that builds it.
 */
#include "phone/VideoApps.h"

#include "core/scenes/Authored.h"
#include "phone/Bilibili.h"
#include "phone/PhonePanel.h"
#include "phone/TencentVideo.h"

namespace game {

void registerVideoApps(PhonePanel& phone, MainCharacterName world) {
  switch (world) {
    case MainCharacterName::Xiaohu:
      phone.RegisterApp(PhonePanel::kBala, Authored::get("Bilibili").getText("IconText"),
                        &buildBilibili);
      break;
    case MainCharacterName::Feifei:
      phone.RegisterApp(PhonePanel::kTencentVideo,
                        Authored::get("TencentVideo").getText("IconText"), &buildTencentVideo);
      break;
    // Listed though it registers nothing, which shows that this world has no video app on purpose.
    case MainCharacterName::Pipi:
      break;
  }
}

}  // namespace game
