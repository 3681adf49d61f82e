/*
 * Joins folder, world key and name into a sprite path; the checked variant also asks the
 * resources, so an empty or unknown name gives an empty string there.
 */
#include "core/interface/Portraits.h"

#include "engine/Resources.h"

namespace game {

std::string portraitSprite(MainCharacterName world, const std::string& name) {
  std::string folder = "Enviroment/MyTalble/UI/Portrait/";
  if (world != MainCharacterName::Pipi) folder += mainCharacterKey(world) + "/";
  return folder + name;
}

std::string portraitSpriteIfDrawn(MainCharacterName world, const std::string& name) {
  if (name.empty()) return {};
  std::string sprite = portraitSprite(world, name);
  return engine::Resources::exists(sprite) ? sprite : std::string{};
}

}  // namespace game
