#pragma once
// Numbers in authored XML attributes and elements, checked before the game uses them. A missing
// attribute or element gives the default quietly; one that is not a plain decimal number, not
// finite or outside its range gives the default with a warning naming where it stood, so that
// no authored number reaches a conversion or a sum it would overflow.
#include <pugixml.hpp>
#include <string_view>

#include "engine/Numbers.h"

namespace engine::xml {

inline constexpr int kContentIntLimit = 1000000;

float floatAttribute(pugi::xml_node node, const char* name, float def, std::string_view where,
                     float min = -kContentLimit, float max = kContentLimit);
int intAttribute(pugi::xml_node node, const char* name, int def, std::string_view where,
                 int min = -kContentIntLimit, int max = kContentIntLimit);

// The same for a number written as an element's text ("<Rate>0.3</Rate>"), surrounding white
// space allowed. A missing element, like a malformed number, gives the default with a warning:
// such numbers are required where they stand.
float floatText(pugi::xml_node element, float def, std::string_view where,
                float min = -kContentLimit, float max = kContentLimit);
int intText(pugi::xml_node element, int def, std::string_view where, int min = -kContentIntLimit,
            int max = kContentIntLimit);

}  // namespace engine::xml
