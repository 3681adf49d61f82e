/*
 * Runs the student card's opening and closing as frame-by-frame sequences and builds the panel
 * they move. Activating the panel starts the slide in through onEnable, and the put-back button
 * appears after the card arrives. Closing goes through ShowOut, which reverses those steps and
 * deactivates the panel, and onDisable then restores the starting state. Both directions share one
 * sequence handle and the card's current position, so a reversal midway continues from where the
 * card is.
 */
#include "core/displays/StudentCard.h"

#include "core/displays/BaseInfoDisplay.h"
#include "core/displays/CorePropertiseDisplay.h"
#include "core/displays/SkillsDisplay.h"
#include "core/hub/InteractiveManager.h"
#include "core/interface/SceneWidgets.h"
#include "core/interface/UIAnimation.h"
#include "core/scenes/Authored.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

namespace game {

void StudentCard::Run(engine::Sequence s) {
  // Opening and putting back replace each other, so the card never runs two ways at once.
  stopSequence(running_);
  running_ = startSequence(std::move(s));
}

void StudentCard::ShowIn() {
  if (!StudentPanel) {
    engine::Log::warning("StudentCard: no card to show");
    return;
  }
  Run(RunShowIn());
}

void StudentCard::ShowOut() {
  if (!StudentPanel) return;
  Run(RunShowOut());
}

// Also runs at the end of a normal close, where the card is already in place. After an abrupt hide
// the reset matters: a card left at FinalPos would have no distance to slide at the next opening.
void StudentCard::onDisable() {
  if (StudentPanel) StudentPanel->transform().anchoredPosition = OriginPos;
  if (PutBack) {
    PutBack->Group(0)->alpha = 0;
    PutBack->gameObject().setActive(false);
  }
}

// Moves straight towards the target by Speed each frame, starting before the first wait. From -760
// to -20 at 60 a frame is 12 full steps (720), then a last one of 20. Speed must be above 0, or
// the card never arrives.
engine::Sequence StudentCard::Slide(engine::Vec2 target) {
  // The handle is tested again after every wait, so the slide ends if the card is destroyed
  // meanwhile.
  while (StudentPanel) {
    engine::Vec2& p = StudentPanel->transform().anchoredPosition;
    const engine::Vec2 d = target - p;
    const float len = d.length();
    // Landing exactly on the target avoids overshooting and lets the comparison below succeed. It
    // also covers a distance of 0, which would otherwise be a divisor.
    if (len <= Speed)
      p = target;
    else
      p += d * (Speed / len);
    if (p == target) co_return;
    co_await engine::Wait::frame();
  }
}

engine::Sequence StudentCard::RunShowIn() {
  StudentPanel->setActive(true);
  co_await Slide(FinalPos);
  if (PutBack) co_await PutBack->FadeIn(0.1f);
}

engine::Sequence StudentCard::RunShowOut() {
  // Closed before the card has arrived, the button is not showing yet, so there is nothing to fade
  // and the card turns back at once.
  if (PutBack && PutBack->gameObject().activeInHierarchy()) co_await PutBack->FadeOut(0.1f);
  co_await Slide(OriginPos);
  // The whole panel goes, backdrop included; this ends the sequence, as its owner is hidden.
  gameObject().setActive(false);
}

engine::GameObject* buildStudentCardPanel(engine::GameObject* parent,
                                          const std::string& protagonistName,
                                          const std::vector<StudentCardPage>& pages) {
  namespace w = widgets;
  using engine::GameObject;
  const Authored& a = Authored::get("StudentCard");
  GameObject* root = w::fullScreen("StudentCardPanel", parent);
  w::box(root, a.getColor("Backdrop", {0, 0, 0, 0.45f}));  // keeps taps off what lies beneath
  // Stays inactive during construction, so onEnable cannot start ShowIn before the card and its
  // positions are set further down.
  root->setActive(false);

  const engine::Vec2 size{a.getFloat("CardWidth", 940), a.getFloat("CardHeight", 500)};
  const engine::Vec2 shown{0, a.getFloat("ShownY", -20)};
  const engine::Vec2 hidden{0, a.getFloat("HiddenY", -760)};
  GameObject* card = w::rect("StudentPanel", root, hidden, size);
  w::box(card, a.getColor("CardColor", {0.16f, 0.3f, 0.5f, 1}));
  const engine::Color ink = a.getColor("TextColor", {1, 1, 1, 1});
  // Positions on the card are measured from its centre: at 940 by 500 the left edge is -470 and
  // the top 250.
  const float left = -size.x * 0.5f, top = size.y * 0.5f;

  w::label("CardTitle", card, {0, top - 40}, {size.x, 56}, a.getText("Title"), 34,
           engine::ui::TextAnchor::MiddleCenter, ink);
  // The first page holds the protagonist; the pages given join it behind tabs.
  GameObject* first = w::fullScreen("BasicPage", card);
  // Handles rather than plain pointers, because the tab buttons keep this list for as long as they
  // exist.
  std::vector<engine::Handle<GameObject>> shownPages{first};
  const engine::Vec2 pageSize{size.x, size.y - a.getFloat("PageTop", 90)};
  for (const StudentCardPage& page : pages)
    if (GameObject* p = page.Builder ? page.Builder(card, pageSize) : nullptr) {
      // With PageTop 90 the page is 410 high and centred at -35, so it runs from 170 down to -240,
      // clear of the title and tabs.
      p->transform().anchoredPosition = {0, -a.getFloat("PageTop", 90) * 0.5f + 10};
      p->setActive(false);
      shownPages.push_back(p);
    }
  // The first page alone needs no tabs. They are made after the loop above because each button
  // copies the finished list.
  if (shownPages.size() > 1) {
    const float tabWidth = a.getFloat("TabWidth", 120);
    for (size_t i = 0; i < shownPages.size(); ++i) {
      const std::string caption = i == 0 ? a.getText("BasicPageTab") : pages[i - 1].Caption;
      w::button(
          "Tab" + std::to_string(i), card,
          {left + 20 + tabWidth * (static_cast<float>(i) + 0.5f), top - 40}, {tabWidth - 8, 44},
          caption, a.getColor("TabColor", {0.2f, 0.4f, 0.65f, 1}),
          [shownPages, i] {
            // Shows the chosen page and hides the others. Pages destroyed since then read as null
            // and are passed over.
            for (size_t k = 0; k < shownPages.size(); ++k)
              if (shownPages[k]) shownPages[k]->setActive(k == i);
          },
          20);
    }
  }
  // Left column: who and which year.
  const float column = a.getFloat("InfoWidth", 240);
  w::label("Name", first, {left + 30 + column * 0.5f, top - 120}, {column, 44}, protagonistName, 30,
           engine::ui::TextAnchor::MiddleLeft, ink);
  GameObject* info = buildBaseInfo(first);
  info->transform().anchoredPosition = {left + 30 + column * 0.5f, top - 200};
  // Middle: the attributes with the mood penalty.
  GameObject* attributes = buildAttributePanel(first);
  attributes->transform().anchoredPosition = {a.getFloat("AttributesX", -20), -10};
  // Right: the skills.
  const float skillsX = a.getFloat("SkillsX", 330);
  w::label("SkillsTitle", first, {skillsX, top - 110}, {200, 40}, a.getText("SkillsTitle"), 26,
           engine::ui::TextAnchor::MiddleCenter, ink);
  // SkillRows limits how many skills the card can show; further ones are left out.
  GameObject* skills = buildSkillsDisplay(first, a.getInt("SkillRows", 4));
  skills->transform().anchoredPosition = {skillsX, -40};

  // The tap goes through the hub rather than straight to ShowOut, since the hub keeps the busy
  // flag that holds back taps on the world while the card is open.
  engine::ui::Button* putBack =
      w::button("PutBack", card, {size.x * 0.5f - 110, -top + 45}, {180, 60},
                a.getText("PutBackText"), a.getColor("PutBackColor", {0.6f, 0.3f, 0.25f, 1}), [] {
                  if (InteractiveManager::Instance)
                    InteractiveManager::Instance->CloseStudentCardPanel();
                });
  auto* fade = putBack->gameObject().addComponent<UIAnimation>();
  fade->Group(0);
  putBack->gameObject().setActive(false);

  // The panel is returned still hidden; activating it is what opens the card.
  auto* c = root->addComponent<StudentCard>();
  c->OriginPos = hidden;
  c->FinalPos = shown;
  c->Speed = a.getFloat("Speed", 60);
  c->PutBack = fade;
  c->StudentPanel = card;
  return root;
}

}  // namespace game
