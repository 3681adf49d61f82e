#pragma once
// Enumerations shared across the game, with the values the save files and setting documents use.
// Many member names are Chinese words shown to the player as they stand.
#include <functional>
#include <string>

namespace engine {
class GameObject;
}

namespace game {

// A template: makes a fresh, wired object tree under a parent and returns its root.
using UiTemplate = std::function<engine::GameObject*(engine::GameObject*)>;

enum class MainCharacterName { Pipi = 0, Xiaohu = 1, Feifei = 2 };

enum class SchoolYear {
  第一学年 = 1,
  第二学年 = 2,
  第三学年 = 3,
  第四学年 = 4,
  第五学年 = 5,
  第六学年 = 6,
  第七学年 = 7
};

enum class 角色属性名 { 智商 = 0, 情商, 幸运, 体质, 创造力, 意志力, 魅力, 记忆力, 想象力, 编程 };
// The member name of an attribute, as shown ("智商"); parses one, false when it is not one.
std::string attributeName(角色属性名 a);
bool parseAttributeName(const std::string& name, 角色属性名& out);

enum class SkillType { 打游戏 = 0, 音乐, 英语, 美术 };

enum class PackageFor { ForTamsel = 0, ForBrellow = 1, ForIos = 2 };

enum class MessageColor { Red = 0, Green = 1, Yellow = 2 };

enum class Relationship {
  Stranger = 0,
  Friend = 1,
  GoodFriend = 2,
  BestFriend = 3,
  Lover = 5,
  BlackList = 6
};

// A clock hook's handler: no arguments, no result.
using AfterAction = std::function<void()>;

// The member name of a school year, as shown ("第一学年").
std::string schoolYearName(SchoolYear y);
// Parses a member name; false when it is not one.
bool parseSchoolYear(const std::string& name, SchoolYear& out);
std::string mainCharacterKey(MainCharacterName n);      // "Pipi", "Xiaohu", "Feifei"
std::string mainCharacterChinese(MainCharacterName n);  // "皮皮", "小胡", "菲菲"

// The player's mood state, derived from mood by fixed bands (stored as int).
enum class HappinessStat { 开心 = 0, 不开心 = 1, 难过 = 2, 很悲伤 = 3, 自暴自弃 = 4 };

// The kind of a clickable label and of its options; it chooses the handler set.
enum class NpcLabelType { Character = 0, Item = 1, Nobody = 2 };

// The offers of the ad box.
enum class AdsBoxType { 行动力 = 0, 心情 = 1, 健康 = 2, 现金 = 3 };

}  // namespace game
