#pragma once
// The size a picture file is drawn at by itself, read from the file without decoding it: a
// drawing's width and height (its viewBox when it gives none), a PNG's pixels. Lets the game
// lay a picture out at its authored size before the picture is rasterised.
#include <optional>
#include <string_view>

#include "engine/Math.h"

namespace engine {

// The size of the picture of a sprite name (Resources::findSprite), in the file's own units;
// nullopt when there is no such file or its size cannot be read (logged).
std::optional<Vec2> pictureSize(std::string_view sprite);

}  // namespace engine
