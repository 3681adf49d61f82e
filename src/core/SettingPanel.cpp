/*
 * Loads the stored sound setting into the toggle and picks the contact line, then hands the
 * toggle's state to SoundManager every frame.
 */
#include "core/SettingPanel.h"

#include "core/Authored.h"
#include "core/GameManager.h"
#include "core/SoundManager.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace game {

void SettingPanel::SetSettingPanel() {
  const int v = SoundManager::ReadSoundSetting();
  // Values other than 0 and 1 leave the toggle as it was.
  if (sound_toggle && (v == 0 || v == 1)) sound_toggle->setIsOn(v == 1);

  if (QQqun) {
    // Without a GameManager the channel counts as not official, so the author line is used.
    const bool official =
        GameManager::Instance && GameManager::Instance->packageFor == PackageFor::ForTamsel;
    const Authored& texts = Authored::get("SettingPanel");
    QQqun->text = official ? texts.getString("OfficialGroupLine", "")
                           : texts.getString("AuthorGroupLine", "");
  }
}

void SettingPanel::update() {
  if (sound_toggle && SoundManager::Instance)
    SoundManager::Instance->SoundMute(sound_toggle->isOn());
}

}  // namespace game
