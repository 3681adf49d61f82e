/*
 * Fills a fixed set of text rows from the player's skill list, packing the skills above 0 into the
 * first rows. buildSkillsDisplay creates the rows and hands them over while the root is inactive;
 * activation then triggers the first Refresh through onEnable. The values are read only during a
 * Refresh, so a change made while the list is visible needs another call.
 */
#include "core/displays/SkillsDisplay.h"

#include "core/player/Player.h"
#include "core/scenes/Authored.h"
#include "engine/GameObject.h"
#include "engine/Numbers.h"
#include "engine/ui/Text.h"

namespace game {

namespace {
const char* skillName(SkillType t) {
  switch (t) {
    case SkillType::打游戏:
      return "打游戏";
    case SkillType::音乐:
      return "音乐";
    case SkillType::英语:
      return "英语";
    case SkillType::美术:
      return "美术";
  }
  // A value outside the four named skills gets an empty name, though its number is still shown.
  return "";
}
}  // namespace

// Hides every row before filling, so rows left over from a longer list do not linger. Without a
// player the list stays blank.
void SkillsDisplay::Refresh() {
  for (engine::ui::Text* row : SkillDisplayList)
    if (row && row->gameObject().activeSelf()) row->gameObject().setActive(false);
  if (!Player::Instance) return;
  size_t next = 0;
  for (const Skill& s : Player::Instance->SkillList) {
    // Skipped skills use up no row: values 0, 12, 0, 5 fill the first two rows with 12 and 5.
    if (!(s.SkillValue > 0)) continue;
    if (next >= SkillDisplayList.size()) break;  // more skills than rows: the rest stay unshown
    engine::ui::Text* row = SkillDisplayList[next++];
    if (!row) continue;
    row->gameObject().setActive(true);
    row->text = skillName(s.SkillName);
    // The value text is found by position, so it must remain the row's first child.
    engine::GameObject* valueObj = row->gameObject().child(0);
    if (auto* v = valueObj ? valueObj->getComponent<engine::ui::Text>() : nullptr)
      v->text = engine::shortest(s.SkillValue);
  }
}

engine::GameObject* buildSkillsDisplay(engine::GameObject* parent, int rows) {
  using engine::GameObject;
  const Authored& a = Authored::get("SkillsDisplay");
  const float rowHeight = a.getFloat("RowHeight", 70);
  const float width = a.getFloat("Width", 240);
  GameObject* root = GameObject::createUi("SkillsDisplay", parent);
  root->transform().sizeDelta = {width, rowHeight * rows};
  root->setActive(false);  // the rows are listed before the display first refreshes
  std::vector<engine::ui::Text*> list;
  for (int i = 0; i < rows; ++i) {
    GameObject* r = GameObject::createUi("Skill" + std::to_string(i), root);
    r->transform().sizeDelta = {width, rowHeight * 0.5f};
    // Places the name in the upper half of its slot. With 4 rows of 70, row 0 sits at 70 * (2 -
    // 0.25) = 122.5, half a name's height below the root's top at 140; the value follows 35 lower.
    r->transform().anchoredPosition = {0, rowHeight * (rows * 0.5f - i - 0.25f)};
    auto* t = r->addComponent<engine::ui::Text>();
    t->fontSize = a.getInt("FontSize", 24);
    t->alignment = engine::ui::TextAnchor::MiddleCenter;
    GameObject* v = GameObject::createUi("Value", r);
    v->transform().sizeDelta = {width, rowHeight * 0.5f};
    v->transform().anchoredPosition = {0, -rowHeight * 0.5f};
    auto* vt = v->addComponent<engine::ui::Text>();
    vt->fontSize = a.getInt("FontSize", 24);
    vt->alignment = engine::ui::TextAnchor::MiddleCenter;
    list.push_back(t);
  }
  auto* d = root->addComponent<SkillsDisplay>();
  d->SkillDisplayList = list;
  // Refreshes now only if the parents are active too; under a hidden panel it waits until that
  // panel is shown.
  root->setActive(true);
  return root;
}

}  // namespace game
