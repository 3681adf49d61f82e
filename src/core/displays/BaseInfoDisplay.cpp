/*
 * Writes the current school year onto the student card each time the component is enabled, while
 * the other label gets its authored text once, in the builder.
 */
#include "core/displays/BaseInfoDisplay.h"

#include "core/run/GameManager.h"
#include "core/scenes/Authored.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"

namespace game {

void BaseInfoDisplay::onEnable() {
  if (!Grade || !GameManager::Instance) return;
  static const char* const kGrades[] = {"本科一年级", "本科二年级", "本科三年级", "本科四年级"};
  int year = static_cast<int>(GameManager::Instance->CurrentSchoolYear);
  // Years count from 1, so year 3 reads entry 2; a year outside 1 to 4 leaves the label's text as
  // it was.
  if (year >= 1 && year <= 4) Grade->text = kGrades[year - 1];
}

engine::GameObject* buildBaseInfo(engine::GameObject* parent) {
  using engine::GameObject;
  const Authored& a = Authored::get("StudentCard");
  GameObject* root = GameObject::createUi("BaseInfoDisplay", parent);
  root->transform().sizeDelta = {a.getFloat("Width", 300), 90};
  auto label = [&](const char* name, float y, const std::string& text) {
    GameObject* o = GameObject::createUi(name, root);
    o->transform().sizeDelta = {a.getFloat("Width", 300), 40};
    o->transform().anchoredPosition = {0, y};
    auto* t = o->addComponent<engine::ui::Text>();
    t->text = text;
    t->fontSize = a.getInt("FontSize", 24);
    t->alignment = engine::ui::TextAnchor::MiddleLeft;
    return t;
  };
  auto* grade = label("Grade", 22, "");
  auto* majoy = label("Majoy", -22, a.getText("Majoy"));
  // Kept inactive while the component is added and wired, because onEnable returns early on a null
  // Grade and the year would stay blank.
  root->setActive(false);
  auto* d = root->addComponent<BaseInfoDisplay>();
  d->Grade = grade;
  d->Majoy = majoy;
  root->setActive(true);
  return root;
}

}  // namespace game
