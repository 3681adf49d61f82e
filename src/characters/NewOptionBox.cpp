/*
 * Builds a box of option rows, fits its height to them and moves it sideways on and off the
 * screen. SetNewOptionBox filters the options through CheckOptionCondition and ends in Show, or
 * destroys the box when there is no row to show. A click on a row first starts the closing slide
 * and then runs the option; the box destroys itself when that slide arrives. Both directions go
 * through StartSlide, which lets one slide at a time own the position.
 */
#include "characters/NewOptionBox.h"

#include <cmath>

#include "characters/CharacterManager.h"
#include "characters/EventManager.h"
#include "characters/NewOption.h"
#include "core/player/Player.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace game {

void NewOptionBox::SetNewOptionBox(const std::vector<OptionInfo>& list) {
  if (!Content || !ButtonsBG || !OptionTemplate) {
    engine::Log::warning("NewOptionBox: the template is incomplete; no options are shown");
    gameObject().destroy();
    return;
  }
  engine::Transform& bg = ButtonsBG->transform();
  // The background's height before any change, kept so that the sliding part can grow by the
  // difference.
  const float h0 = bg.sizeDelta.y;
  int n = 0;
  float rowHeight = 0;
  engine::Handle<NewOptionBox> self(this);
  for (const OptionInfo& option : list) {
    if (!CheckOptionCondition(option)) continue;
    engine::GameObject* row = OptionTemplate(ButtonsBG.get());
    NewOption* o = row ? row->getComponentInChildren<NewOption>(true) : nullptr;
    if (!o) {
      engine::Log::warning("NewOptionBox: the row template has no option row");
      if (row) row->destroy();
      continue;
    }
    // The slide-out starts before the option runs.
    if (o->btn)
      o->btn->onClick.addListener([self] {
        // The handle is tested because the button may outlive the box component.
        if (self) self->CloseOptionBox();
      });
    o->SetOption(option);
    // The first row's height stands for all rows in the sum below; n counts only the rows that
    // were really made.
    if (n++ == 0) rowHeight = row->transform().sizeDelta.y;
  }
  if (n == 0) {
    // Nothing to size the box by or to close it with: it does not open.
    engine::Log::info("NewOptionBox: no option is offered now");
    gameObject().destroy();
    return;
  }
  float padding = 0, spacing = 0;
  if (auto* layout = ButtonsBG->getComponent<engine::ui::VerticalLayoutGroup>()) {
    padding = layout->padding.top;
    spacing = layout->spacing;
  }
  // Padding at top and bottom, and one gap fewer than there are rows. Three rows of 60 with
  // padding 10 and spacing 5 give 20 + 180 + 10 = 210.
  const float height = 2 * padding + n * rowHeight + (n - 1) * spacing;
  bg.sizeDelta.y = height;
  engine::Transform& content = Content->transform();
  // With an old background height of 100 and a new one of 210, the sliding part grows by 110 and
  // keeps its other space.
  content.sizeDelta.y += height - h0;
  content.anchoredPosition = {content.anchoredPosition.x, 0};
  Show();
}

void NewOptionBox::Show() { StartSlide(true); }

void NewOptionBox::CloseOptionBox() {
  // A second call would start again from the current position and push the target out by another
  // width.
  if (closing_) return;
  closing_ = true;
  // Stops a second row from being clicked during the slide, which would charge and run another
  // option.
  for (engine::ui::Button* b : gameObject().getComponentsInChildren<engine::ui::Button>(true))
    b->interactable = false;
  StartSlide(false);
}

void NewOptionBox::StartSlide(bool in) {
  if (!Content) return;
  // Two running slides would both write the same x, so the old one ends first.
  stopSequence(slide_);
  const float x = Content->transform().anchoredPosition.x;
  const float width = Content->transform().sizeDelta.x;
  // The target is counted from where the box stands now: at x 500 with width 300 it goes to 200 on
  // the way in.
  slide_ = startSequence(Slide(in ? x - width : x + width, !in));
}

engine::Sequence NewOptionBox::Slide(float target, bool destroyAtEnd) {
  // Content is tested anew after each frame, since it may be destroyed while the slide waits.
  while (Content) {
    float& x = Content->transform().anchoredPosition.x;
    if (x == target) break;
    // A speed that is not a positive number would never arrive: the box jumps instead.
    const float step = OptionBoxMoveSpeed > 0 ? OptionBoxMoveSpeed : INFINITY;
    // The last step lands on the target itself, which lets the exact comparison above end the
    // loop. From 500 to 410 at speed 40 the box passes 460 and 420 and then stops at 410.
    x = std::fabs(target - x) <= step ? target : x + (target > x ? step : -step);
    co_await engine::Wait::frame();
  }
  if (destroyAtEnd) gameObject().destroy();
}

// ---- conditions ---------------------------------------------------------------------------

std::optional<float> NewOptionBox::CheckPropertiy(PlayerPropertiseName which,
                                                  const OptionInfo& option) {
  // A relationship is read from the person the option names and needs no player, so it is settled
  // before the player is looked up.
  if (which == PlayerPropertiseName::CharacterRelationship) {
    CharacterManager* cm = CharacterManager::Instance.get();
    const Character* c = cm ? cm->GetCharacter(option.CharacterOrItemName) : nullptr;
    if (!c) {
      engine::Log::error("SomeThingWrong: no person " + option.CharacterOrItemName +
                         " for the condition of " + option.OptionName);
      return std::nullopt;
    }
    return static_cast<float>(c->relationshipAndFavorite.GetFavoriteDegree());
  }
  if (which == PlayerPropertiseName::Skills) return std::nullopt;
  if (!Player::Instance) {
    engine::Log::warning("NewOptionBox: no player for the condition of " + option.OptionName);
    return std::nullopt;
  }
  // The stored values, not the displayed ones with the mood factor.
  const PlayerPropertise& p = Player::Instance->playerPropertise;
  switch (which) {
    case PlayerPropertiseName::Wisdom:
      return p.GetWisdom();
    case PlayerPropertiseName::Charm:
      return p.GetCharm();
    case PlayerPropertiseName::Lucky:
      return p.GetLucky();
    case PlayerPropertiseName::WillPower:
      return p.GetWillPower();
    default:
      return std::nullopt;
  }
}

bool NewOptionBox::CheckOptionCondition(const OptionInfo& option) {
  // The value must be strictly above the minimum: 30 fails against 30, and 30.5 passes. A missing
  // value fails whatever the minimum is.
  const auto above = [&option](PlayerPropertiseName which, int min) {
    const std::optional<float> v = CheckPropertiy(which, option);
    return v && *v > static_cast<float>(min);
  };
  switch (option.optionConditionType) {
    case OptionConditionType::NoCondition:
      return true;
    case OptionConditionType::OnePropertise:
      return above(option.PropertiseOne, option.propertiseOneMinValue);
    case OptionConditionType::TwoPropertise:
      // The second property is not looked up when the first one fails, so a problem with it is not
      // logged then.
      return above(option.PropertiseOne, option.propertiseOneMinValue) &&
             above(option.PropertiseTwo, option.propertiseTwoMinValue);
    case OptionConditionType::SpecialEvent:
      // Without an event manager the option is simply not offered.
      return EventManager::Instance &&
             EventManager::Instance->IsPlaceEventHappenning(option.EventName);
    default:
      engine::Log::info("HaventFinishYet");
      return false;
  }
}

// Applies the same test that decides the rows, and stops at the first option that passes.
bool NewOptionBox::AnyOffered(const std::vector<OptionInfo>& list) {
  for (const OptionInfo& o : list)
    if (CheckOptionCondition(o)) return true;
  return false;
}

}  // namespace game
