#include "phone/VideoApps.h"

#include "core/scenes/Authored.h"
#include "phone/Bilibili.h"
#include "phone/PhonePanel.h"
#include "phone/TencentVideo.h"

namespace game {

void registerVideoApps(PhonePanel& phone, MainCharacterName world) {
  switch (world) {
    case MainCharacterName::Xiaohu:
      phone.RegisterApp(Bilibili::kTemplateName, Authored::get("Bilibili").getText("IconText"),
                        &buildBilibili);
      break;
    case MainCharacterName::Feifei:
      phone.RegisterApp(TencentVideo::kTemplateName,
                        Authored::get("TencentVideo").getText("IconText"), &buildTencentVideo);
      break;
    case MainCharacterName::Pipi:
      break;
  }
}

}  // namespace game
