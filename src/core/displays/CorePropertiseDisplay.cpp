/*
 * Rewrites the attribute texts every frame from the player's values, in red where the display
 * figure is below the real one. update refreshes the title first, then each label that is set, and
 * leaves the formatting to two static helpers. The coding row depends on whose world is running:
 * start hides it elsewhere, and update fills it only there. buildAttributePanel makes the rows and
 * hands their value texts to the component.
 */
#include "core/displays/CorePropertiseDisplay.h"

#include "core/player/Player.h"
#include "core/run/GameManager.h"
#include "core/scenes/Authored.h"
#include "engine/GameObject.h"
#include "engine/Numbers.h"
#include "engine/ui/Text.h"

namespace game {

// A display value of 64.8 against a real 81 with a gain of 2 gives a red "64" followed by "(+2/天)"
// in the normal colour. A value that is not lowered keeps its decimals.
std::string CorePropertiseDisplay::WithGain(float display, float real, float gain) {
  std::string tail = "(+" + engine::shortest(gain) + "/天)";
  if (display < real)
    return "<color=#FF0000>" + std::to_string(engine::truncToInt(display)) + "</color>" + tail;
  return engine::shortest(display) + tail;
}

std::string CorePropertiseDisplay::Plain(float display, float real) {
  if (display < real)
    return "<color=#FF0000>" + std::to_string(engine::truncToInt(display)) + "</color>";
  return engine::shortest(display);
}

void CorePropertiseDisplay::ShowTitle() {
  if (!Title || !Player::Instance) return;
  float mood = Player::Instance->playerPropertise.GetHappiness();
  Title->text = "我的属性";
  // The tests run from mildest to worst and each overwrites the one before: a mood of 40 passes
  // the first two and ends on -40%. Exactly 75 keeps the plain title.
  if (mood < 75) Title->text = "我的属性<color=#FF0000>(-20%)</color>";
  if (mood < 50) Title->text = "我的属性<color=#FF0000>(-40%)</color>";
  if (mood < 25) Title->text = "我的属性<color=#FF0000>(-60%)</color>";
}

namespace {
bool inCodingWorld() {
  return GameManager::Instance && GameManager::Instance->WhosWorld == MainCharacterName::Xiaohu;
}
}  // namespace

void CorePropertiseDisplay::start() {
  if (!编程 || inCodingWorld()) return;
  // The text's parent is the row that also holds the caption. If the text sits directly under this
  // panel, nothing is hidden, since that would switch off the whole panel.
  if (engine::GameObject* row = 编程->gameObject().parent(); row && row != &gameObject())
    row->setActive(false);
}

void CorePropertiseDisplay::update() {
  if (!Player::Instance) return;
  ShowTitle();
  const PlayerPropertise& p = Player::Instance->playerPropertise;
  if (Wisdom) Wisdom->text = WithGain(p.GetDisplayWisdom(), p.GetWisdom(), p.WisdomGainEveryday);
  if (记忆力) 记忆力->text = WithGain(p.GetDisplayMenmery(), p.GetMenmery(), p.MemeryGainEveryday);
  if (想象力)
    想象力->text = WithGain(p.GetDisplayImaginary(), p.GetImaginary(), p.ImaginaryGanEveryday);
  if (Charm) Charm->text = Plain(p.GetDisplayCharm(), p.GetCharm());
  if (编程 && inCodingWorld()) 编程->text = Plain(p.GetDisplayCodeSkill(), p.GetCodeSkill());
}

engine::GameObject* buildAttributePanel(engine::GameObject* parent) {
  using engine::GameObject;
  const Authored& a = Authored::get("AttributePanel");
  GameObject* root = GameObject::createUi("CorePropertiseDisplay", parent);
  const float rowHeight = a.getFloat("RowHeight", 44);
  const float width = a.getFloat("Width", 420);
  root->transform().sizeDelta = {width, rowHeight * 6};
  auto row = [&](const char* name, const std::string& caption, int i) {
    GameObject* r = GameObject::createUi(std::string(name) + "Row", root);
    r->transform().sizeDelta = {width, rowHeight};
    // Centres six rows on the root: at the default height of 44, row 0 sits at 110 and row 5 at
    // -110.
    r->transform().anchoredPosition = {0, rowHeight * (2.5f - i)};
    if (!caption.empty()) {
      GameObject* c = GameObject::createUi("Caption", r);
      c->transform().sizeDelta = {width * 0.4f, rowHeight};
      c->transform().anchoredPosition = {-width * 0.3f, 0};
      auto* ct = c->addComponent<engine::ui::Text>();
      ct->text = caption;
      ct->fontSize = a.getInt("FontSize", 24);
      ct->alignment = engine::ui::TextAnchor::MiddleLeft;
    }
    GameObject* v = GameObject::createUi(name, r);
    // Beside a caption the value takes the right 60%: at width 420, 168 and 252 units meet at x =
    // -42. Without one, as for the title, it spans the row.
    v->transform().sizeDelta = {caption.empty() ? width : width * 0.6f, rowHeight};
    v->transform().anchoredPosition = {caption.empty() ? 0 : width * 0.2f, 0};
    auto* t = v->addComponent<engine::ui::Text>();
    t->fontSize = a.getInt("FontSize", 24);
    t->alignment =
        caption.empty() ? engine::ui::TextAnchor::MiddleCenter : engine::ui::TextAnchor::MiddleLeft;
    return t;
  };
  auto* title = row("Title", "", 0);
  auto* wisdom = row("Wisdom", a.getText("WisdomCaption"), 1);
  auto* memory = row("记忆力", a.getText("MemoryCaption"), 2);
  auto* charm = row("Charm", a.getText("CharmCaption"), 3);
  auto* imagination = row("想象力", a.getText("ImaginationCaption"), 4);
  auto* coding = row("编程", a.getText("CodingCaption"), 5);
  auto* d = root->addComponent<CorePropertiseDisplay>();
  d->Title = title;
  d->Wisdom = wisdom;
  d->记忆力 = memory;
  d->Charm = charm;
  d->想象力 = imagination;
  d->编程 = coding;
  return root;
}

}  // namespace game
