/*
 * Shows the stored level and splits its bonus text over two lines, or shows a single no-bonus
 * line. The two layouts exclude each other, and each call sets the visibility of all three texts,
 * so SetInfo can be repeated with any level.
 */
#include "core/menu/MainCharacterInfo.h"

#include <string>

#include "core/player/Player.h"
#include "engine/GameObject.h"
#include "engine/Settings.h"
#include "engine/Text.h"
#include "engine/ui/Text.h"

namespace game {

void MainCharacterInfo::onEnable() {
  if (!engine::Settings::HasKey(kLevelKey)) {
    engine::Settings::SetInt(kLevelKey, 1);
    engine::Settings::Save();
  }
  SetInfo(engine::Settings::GetInt(kLevelKey, 1));
}

void MainCharacterInfo::SetInfo(int level) {
  if (人物等级) 人物等级->text = "人物等级：" + std::to_string(level);
  std::string effect = Player::GetCharacterLevelEffect(level);
  // The exact text returned by Player selects this layout, so the two strings must stay equal.
  if (effect == "无加成") {
    if (First加成) First加成->gameObject().setActive(false);
    if (Second加成) Second加成->gameObject().setActive(false);
    if (无加成) {
      无加成->gameObject().setActive(true);
      无加成->text = "当前无加成";
    }
    return;
  }
  // A bonus "A；B" gives "A" and "B"; without a separator the second line is shown empty.
  std::vector<std::string> halves = engine::split(effect, "；");
  if (无加成) 无加成->gameObject().setActive(false);
  if (First加成) {
    First加成->gameObject().setActive(true);
    First加成->text = halves.size() > 0 ? halves[0] : "";
  }
  if (Second加成) {
    Second加成->gameObject().setActive(true);
    Second加成->text = halves.size() > 1 ? halves[1] : "";
  }
}

}  // namespace game
