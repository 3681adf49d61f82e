#pragma once
// What the canteen lady says over the big meal of two meats and two greens, in the first and
// the second world alike.
#include <string_view>

namespace game::items {

inline constexpr std::string_view kMealRefusal = "小伙子啊，今天你都吃过了，不能浪费食物啊。";
inline constexpr std::string_view kBigMealLines[] = {
    "可以啊，小伙子就该吃多点。正是最好的时候。",
    "阿姨跟你说，这几个菜是最新鲜出炉的，还热乎着。",
    "这就对了，可别像那些小菇凉，整天说减肥减肥。；一天到晚饭都不吃，能好好学习嘛？",
};

}  // namespace game::items
