/*
 * Draws each status value as a sliding bar with a caption, a number and a warning tip. Refresh
 * picks the value by DisplayPropertyName, turns it into a missing fraction for MoveBar, then
 * updates the text and the tip. Both start and update go through Refresh, so a bar polls its value
 * and needs no notice of a change. It relies on awake having found the caption and the tip box.
 * buildStatusBars creates the objects, and a click on an ad button goes through ShowAdsPanel to
 * the hub.
 */
#include "core/displays/DisplayBar.h"

#include "core/calendar/GlobalMemery.h"
#include "core/calendar/Timer.h"
#include "core/displays/CharacterStatTips.h"
#include "core/hub/InteractiveManager.h"
#include "core/player/Player.h"
#include "core/scenes/Authored.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Numbers.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"

namespace game {

void DisplayBar::awake() {
  Display = gameObject().getComponentInChildren<engine::ui::Text>(true);
  // Kept apart because Refresh overwrites this text every frame; appending to the live text would
  // pile up numbers behind the caption.
  if (Display) originText = Display->text;
  // The builder leaves the tip box inactive, so the search has to include inactive children.
  cst = gameObject().getComponentInChildren<CharacterStatTips>(true);
}

void DisplayBar::MoveBar(float percent) {
  if (!BarRect) return;
  // Whole steps only, so the fill moves in notches. With the default sizes a full slide is 389.2 /
  // 5.4, about 72.07 steps: a missing fraction of 0.25 gives 18 steps and x = -97.2, and a
  // fraction of 1 gives 72 steps and x = -388.8.
  int k = engine::truncToInt((maxStep / step) * percent);
  float x = -static_cast<float>(k) * step;
  // Both offsets get the same x, so the fill is shifted without changing its width.
  BarRect->transform().setOffsetMin({x, 0});
  BarRect->transform().setOffsetMax({x, 0});
}

// Returns before touching anything when the value's source does not exist yet or the property name
// is unknown, so the bar then keeps its last look.
void DisplayBar::Refresh() {
  struct Tip {
    bool when;
    const char* title;
    const char* expland;
  };
  float value = 0, missing = 0;
  bool hidesAds = false;
  std::vector<Tip> tips;
  const PlayerPropertise* pp = Player::Instance ? &Player::Instance->playerPropertise : nullptr;
  if (DisplayPropertyName == "Happiness") {
    if (!pp) return;
    value = pp->GetHappiness();
    missing = (100 - value) / 100;
    hidesAds = true;
    // Listed from mildest to worst, because the last entry that applies is the one left showing.
    tips = {{value < 75, "不高兴", "属性降低20%"},
            {value < 50, "难过", "属性降低40%"},
            {value < 25, "很悲伤", "属性降低60%"}};
  } else if (DisplayPropertyName == "ActionPoint") {
    if (!Timer::Instance) return;
    int balance = Timer::Instance->GetActionPoint();
    int max = Timer::Instance->GetMaxActionPoint();
    // The action-point bar measures against a maximum that can change, unlike the fixed 100 of the
    // others: 90 of 120 points gives 30 / 120 = 0.25 missing.
    value = static_cast<float>(balance);
    // A maximum of 0 cannot happen through the calendar; show an empty bar rather than divide.
    missing = max > 0 ? static_cast<float>(max - balance) / static_cast<float>(max) : 1;
    hidesAds = true;
  } else if (DisplayPropertyName == "Health") {
    if (!pp) return;
    value = pp->GetHealth();
    missing = (100 - value) / 100;
    hidesAds = true;
    tips = {{value < 80, "注意锻炼", "有得病风险"},
            {value < 60, "身体欠佳", "小心得病。"},
            {GlobalMemery::HealthBuffDicContainKey("肌肉拉伤"), "肌肉拉伤", "无法剧烈运动"}};
  } else if (DisplayPropertyName == "Hunger") {
    if (!pp) return;
    value = pp->GetHunger();
    missing = (100 - value) / 100;
    tips = {{value < 5, "饿死了", "健康-；心情-"}};
  } else if (DisplayPropertyName == "Strength") {
    if (!pp) return;
    value = pp->GetStrength();
    missing = (100 - value) / 100;
    tips = {{value < 10, "非常困", "健康-；心情-"}};
  } else {
    return;
  }
  MoveBar(missing);
  // The number is cut, not rounded, while the tips test the full value: health of 79.6 reads 79
  // and already shows the warning for less than 80.
  if (Display) Display->text = originText + " " + std::to_string(engine::truncToInt(value));
  // Hidden on every pass, so a tip disappears once its condition ends; the loop below shows it
  // again in the same pass if one still applies.
  if (cst) cst->HideText();
  if (hidesAds && AdsButton) AdsButton->setActive(false);
  // Every matching tip is shown in turn and replaces the one before. Health of 55 with "肌肉拉伤"
  // active goes through all three and ends on the muscle strain.
  for (const Tip& t : tips)
    if (t.when && cst) cst->ShowText(t.title, t.expland);
}

// Hunger and Strength have no offer type and return before the hub is asked. Without a hub the
// request is dropped with a warning in the log.
void DisplayBar::ShowAdsPanel() {
  AdsBoxType type;
  if (DisplayPropertyName == "Happiness")
    type = AdsBoxType::心情;
  else if (DisplayPropertyName == "ActionPoint")
    type = AdsBoxType::行动力;
  else if (DisplayPropertyName == "Health")
    type = AdsBoxType::健康;
  else
    return;
  if (InteractiveManager::Instance)
    InteractiveManager::Instance->OpenAdsPanel(static_cast<int>(type));
  else
    engine::Log::warning("DisplayBar: no hub to open the ad offer box (offer " +
                         std::to_string(static_cast<int>(type)) + ")");
}

engine::GameObject* buildStatusBars(engine::GameObject* parent,
                                    const std::vector<StatusBarSetup>& bars) {
  using engine::GameObject;
  const Authored& a = Authored::get("StatusBars");
  const float width = a.getFloat("BarWidth", 389.2f);
  const float height = a.getFloat("BarHeight", 36);
  const float gap = a.getFloat("Gap", 14);
  // The caption stands left of its bar, right-aligned, with room between them.
  const float captionWidth = a.getFloat("CaptionWidth", 180);
  const float captionGap = a.getFloat("CaptionGap", 20);
  const float iconSize = a.getFloat("IconSize", 54);
  const float iconGap = a.getFloat("IconGap", 10);
  // Left of the bar: the caption, its gap, the icon and the icon's gap.
  const float lead = captionWidth + captionGap + iconSize + iconGap;
  const engine::Vec2 tipSize{a.getFloat("TipWidth", 280), a.getFloat("TipHeight", 90)};
  GameObject* row = GameObject::createUi("StatusBars", parent);
  // With the defaults, lead is 180 + 20 + 54 + 10 = 264, so the row is 653.2 wide; five bars make
  // it 5 × 50 = 250 high.
  row->transform().sizeDelta = {lead + width, (height + gap) * bars.size()};
  // A shaded plate, as under the status line, keeps the light captions readable on any backdrop.
  GameObject* plate = GameObject::createUi("Plate", row);
  plate->transform().stretch();
  const float margin = a.getFloat("PlateMargin", 12);
  plate->transform().setOffsetMin({-margin, -margin * 0.5f});
  plate->transform().setOffsetMax({margin, margin * 0.5f});
  auto* plateImage = plate->addComponent<engine::ui::Image>();
  plateImage->color = a.getColor("PlateColor", {0, 0, 0, 0.3f});
  plateImage->raycastTarget = false;  // taps go through to the world
  // Centre of the top bar. Five bars with a pitch of 50 start at 100 and go down to -100, which
  // keeps the column centred on the row.
  float y = (height + gap) * (bars.size() - 1) * 0.5f;
  for (const StatusBarSetup& setup : bars) {
    GameObject* bar = GameObject::createUi(setup.DisplayPropertyName, row);
    bar->transform().sizeDelta = {width, height};
    // Shifting the bar right by half of lead leaves all of lead free on its left: at the defaults
    // its centre is at 132 and its right edge meets the row's, at 326.6.
    bar->transform().anchoredPosition = {lead * 0.5f, y};
    y -= height + gap;
    // The caption comes first: the bar takes the first text beneath it as its own.
    GameObject* caption = GameObject::createUi("Text", bar);
    caption->transform().sizeDelta = {captionWidth, height};
    caption->transform().anchoredPosition = {-width * 0.5f - lead + captionWidth * 0.5f, 0};
    auto* text = caption->addComponent<engine::ui::Text>();
    text->text = setup.Caption;
    text->fontSize = a.getInt("FontSize", 30);
    text->wrap = false;
    text->alignment = engine::ui::TextAnchor::MiddleRight;
    // The icon's space is part of lead either way, so bars without a picture still line up with
    // the others.
    if (!setup.Icon.empty()) {
      GameObject* icon = GameObject::createUi("Icon", bar);
      icon->transform().sizeDelta = {iconSize, iconSize};
      icon->transform().anchoredPosition = {-width * 0.5f - iconGap - iconSize * 0.5f, 0};
      auto* picture = icon->addComponent<engine::ui::Image>();
      picture->sprite = setup.Icon;
      picture->preserveAspect = true;
      picture->raycastTarget = false;
    }
    GameObject* track = GameObject::createUi("Track", bar);
    track->transform().stretch();
    track->addComponent<engine::ui::Image>()->color =
        a.getColor("TrackColor", {0.2f, 0.2f, 0.2f, 0.6f});
    track->addComponent<engine::ui::RectMask2D>();  // the fill slides out of sight
    GameObject* fill = GameObject::createUi("BarRect", track);
    fill->transform().stretch();
    // The colour key is built from the property name, for instance "HungerColor"; a new kind of
    // bar can be given its own colour without a change here.
    fill->addComponent<engine::ui::Image>()->color =
        a.getColor(setup.DisplayPropertyName + "Color", {0.35f, 0.7f, 0.4f, 1});

    GameObject* tips = GameObject::createUi("Tips", bar);
    tips->transform().sizeDelta = tipSize;
    tips->transform().anchoredPosition = {width * 0.5f + captionGap + tipSize.x * 0.5f, 0};
    tips->addComponent<engine::ui::Image>()->color = a.getColor("TipColor", {1, 0.95f, 0.8f, 1});
    GameObject* title = GameObject::createUi("Title", tips);
    title->transform().sizeDelta = {tipSize.x - 10, tipSize.y * 0.5f};
    title->transform().anchoredPosition = {0, tipSize.y * 0.22f};
    auto* titleText = title->addComponent<engine::ui::Text>();
    titleText->fontSize = a.getInt("TipTitleFontSize", 30);
    titleText->color = engine::Color::red();
    GameObject* expl = GameObject::createUi("Expland", tips);
    expl->transform().sizeDelta = {tipSize.x - 10, tipSize.y * 0.5f};
    expl->transform().anchoredPosition = {0, -tipSize.y * 0.22f};
    auto* explText = expl->addComponent<engine::ui::Text>();
    explText->fontSize = a.getInt("TipFontSize", 26);
    explText->color = engine::Color::black();
    auto* cst = tips->addComponent<CharacterStatTips>();
    cst->Title = titleText;
    cst->Expland = explText;
    tips->setActive(false);

    // Hidden as built: the bars of mood, action points and health hide theirs every frame, and
    // hunger and sleepiness have no offer, so a square that did nothing would only mislead.
    // The offer box opens where the scene binds ShowAdsPanel to a control of its own.
    GameObject* ads = GameObject::createUi("AdsButton", bar);
    ads->transform().sizeDelta = {height, height};
    ads->transform().anchoredPosition = {width * 0.5f + height, 0};
    ads->addComponent<engine::ui::Image>()->color = a.getColor("AdsColor", {1, 0.8f, 0.2f, 1});
    auto* adsButton = ads->addComponent<engine::ui::Button>();
    ads->setActive(false);

    // Added after the children, since awake searches beneath the bar for its caption and tip box.
    auto* db = bar->addComponent<DisplayBar>();
    db->DisplayPropertyName = setup.DisplayPropertyName;
    db->BarRect = fill;
    db->AdsButton = ads;
    // The listener holds a handle and tests it, so a click that arrives after the bar is gone does
    // nothing.
    engine::Handle<DisplayBar> h(db);
    adsButton->onClick.addListener([h] {
      if (h) h->ShowAdsPanel();
    });
  }
  return row;
}

}  // namespace game
