#pragma once
// The make-up panel of the third world: one slot per type with the item she owns, today's row
// of chosen items with their totals, her remark, and the start button that makes her up as a
// timed action. It is filled afresh each time it is shown. Scene content may add a list of
// item entries to pick from (SelectIt, AddToUse).
#include <array>
#include <string>

#include "characters/CosmeticClass.h"
#include "core/Types.h"
#include "engine/Component.h"
#include "engine/Handle.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Text;
}

namespace game {

class Cosmetic;
class MyCosmetic;
class SelectCosmeticDisplay;
class SingleCosmetic;

class CosmeticPanel : public engine::Component {
 public:
  static constexpr const char* kOpeningWords = "今天该画个什么妆好呢。。。。";
  static constexpr const char* kPutBackWords = "不用这个化妆品也行，省得麻烦。";
  static constexpr const char* kNothingPickedWords =
      "还没选好化妆品呢，先在左边列表里点击一样化妆品吧。";
  static constexpr const char* kNothingChosenNotice = "请先选择至少一样化妆品！";
  static constexpr const char* kCoverCaption = "化妆中";
  static constexpr std::array<const char*, 3> kDoneLines = {
      "嗯~！今天我也是美美哒！", "终于可以开开心心出门了~！", "化妆就是这样子呢，麻烦并快乐着~"};

  // The slots, one per type.
  engine::Handle<MyCosmetic> 口红;
  engine::Handle<MyCosmetic> 眼霜;
  engine::Handle<MyCosmetic> 面膜;
  engine::Handle<MyCosmetic> 香水;
  engine::Handle<Cosmetic> 已选择;  // the items chosen for today
  engine::Handle<engine::ui::Text> MyWord;
  engine::Handle<SelectCosmeticDisplay> selectCosmeticDisplay;
  UiTemplate SelectImgTemplate;                  // the marker on the entry picked in a list
  engine::Handle<engine::GameObject> SelectImg;  // the marker, once made
  engine::Handle<SingleCosmetic> CurrentSelectCosmetic;

  // Every slot shows the owned item of its type (or none, not chosen), today's row is emptied
  // with totals of 0, and she wonders what to wear.
  void SetCosmeticPanel();
  // An entry of the item joins today's row; she says the item's remark.
  void AddCosmetic(const CosmeticClass& item);
  // The item's entries leave today's row; she says she can do without it.
  void RemoveCosmetic(const CosmeticClass& item);
  // Picks an entry of a list and puts the marker on it; she says the item's remark.
  void SelectIt(SingleCosmetic& entry);
  // Moves the picked entry into today's row; without one she says to pick one first.
  void AddToUse();
  // The start button: refused with a notice while today's row is empty; otherwise the panel
  // closes and, when the action points suffice, she makes up behind the cover "化妆中".
  void BegginToCosmeta();

  // The slot of a type; null when the scene gave none.
  MyCosmetic* SlotOf(CosmeticType type) const;

  void onEnable() override;

 private:
  void Say(const std::string& words);
  void UpdateTotals();
};

}  // namespace game
