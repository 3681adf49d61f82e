/*
 * Shows the gallery of endings and achievements, one protagonist's page at a time. LoadContent
 * reads the stored record, merges the setting documents into it and writes the result back, so the
 * lists in memory carry the player's progress with the documents' current texts. DrawPage clears
 * both grids, loads the lists if either is empty, then makes a card for each entry of the chosen
 * protagonist and lets the grid place it. buildGallery creates the widgets and supplies the two
 * card factories DrawPage calls; it draws no page itself, so one must be asked for afterwards.
 */
#include "studies/EnddingSystem.h"

#include <algorithm>

#include "core/interface/SceneWidgets.h"
#include "core/scenes/Authored.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "studies/AchivementRecord.h"
#include "studies/AfterGraduate.h"
#include "studies/Graduation.h"

namespace game {

// ---- cards -----------------------------------------------------------------------------------

void EndingDisplay::SetEndingDisplay(const Endding& e) {
  // The picture and the requirement take turns: achieved shows picture, name and mark, otherwise
  // the placeholder name and the requirement appear. Both states are set in full, so the same card
  // can be filled again.
  const bool achieved = e.IsEnddingAchived;
  if (EnddingImg) {
    EnddingImg->sprite = achieved ? AfterGraduate::kPictureFolder + e.EnddingName : "";
    EnddingImg->gameObject().setActive(achieved);
  }
  if (EndingText) EndingText->text = achieved ? e.EnddingName : EnddingSystem::kUnknownEnding;
  if (EndingRequirement) EndingRequirement->setActive(!achieved);
  // Filled in either case; on an achieved ending the text sits inside the object just made
  // inactive.
  if (RequirementText)
    RequirementText->text = std::string(EnddingSystem::kRequirementPrefix) + e.EnddingRequirment;
  if (AchiveSimbol) AchiveSimbol->setActive(achieved);
}

void AchivementDisplay::SetAchivementDisplay(const Achivement& a) {
  // Name and description are shown whether or not the achievement is confirmed; the mark alone
  // tells the difference.
  if (AchivementName) AchivementName->text = a.AchivementName;
  if (AchivementStr) AchivementStr->text = a.AchivementStr;
  // Only a run that ended normally counts: a mark made in an unfinished run shows nothing.
  if (AchivedSimbol) AchivedSimbol->setActive(a.AchivementCheck);
}

void AchivementAndEndingPanel::AddItem(engine::GameObject* item) {
  if (!Content || !item) return;
  // The card must be a child of Content before the count below, which includes it.
  item->setParent(Content.get());
  engine::Transform& t = item->transform();
  // Scale and depth are reset so that the card looks the same whatever parent it had before.
  t.localScale = {1, 1};
  t.localPosition.z = 0;
  // The grid's place of the new card: rows of ItemSingleArray from the top left.
  // Cards of the page before are still there until the frame ends: they take no place.
  int index = -1;
  // Counting from -1 makes the result the card's own zero-based place: with six live cards before
  // it, the seventh gets index 6.
  for (const auto& child : Content->children())
    if (!child->destroyPending()) ++index;
  // At least one column, since the modulo and the division below would otherwise divide by zero.
  const int columns = std::max(1, ItemSingleArray);
  // Anchors and pivot all sit at the parent's top left, so offsets run right for positive x and
  // down for negative y.
  t.anchorMin = t.anchorMax = t.pivot = {0, 1};
  t.sizeDelta = cellSize;
  // With 5 columns, cells of 170 by 90 and spacing of 12 by 8, index 6 is column 1 of row 1,
  // placed at (182, -98).
  t.anchoredPosition = {static_cast<float>(index % columns) * (cellSize.x + spacing.x),
                        -static_cast<float>(index / columns) * (cellSize.y + spacing.y)};
}

void AchivementAndEndingPanel::ClearContent() {
  if (!Content) return;
  // Runs from the last child to the first, so the indices still to be visited hold whether a child
  // leaves the list at once or later.
  for (size_t i = Content->childCount(); i > 0; --i) Content->child(i - 1)->destroy();
}

// ---- the record ------------------------------------------------------------------------------

void EnddingSystem::LoadContent() {
  achivement_record::Stored stored = achivement_record::Read();
  // Remembered for the life of the loaded data: while it is set, SaveDate refuses to write, yet
  // the documents are still merged so the gallery has entries to show.
  blocked_ = stored.blocked;
  // Emptied before anything is filled in, so a reload without a stored record doesn't keep the
  // scores and entries of the previous one.
  EndingList.clear();
  AchivementList.clear();
  HightestScore = HightestScoreXiaohu = 0;
  if (stored.record) {
    AchivementList = std::move(stored.record->AchivementList);
    EndingList = std::move(stored.record->EnddingList);
    HightestScore = stored.record->HightestScore;
    HightestScoreXiaohu = stored.record->HightestScoreXiaohu;
  }
  // The merges must follow the stored lists, because they look for existing entries by name; run
  // first, their work would be overwritten by the record.
  LoadAchivementSettingXml();
  LoadEnddingSettingXml();
  SaveDate();
}

void EnddingSystem::LoadAchivementSettingXml() {
  MergeAchivements(achivement_record::LoadAchivementDocument());
}

void EnddingSystem::LoadEnddingSettingXml() {
  MergeEndings(achivement_record::LoadEndingDocument());
}

// The name is the key. Saved entries keep their order and both progress flags, new ones go to the
// end, and a saved entry the document no longer lists stays. Renaming an achievement in the
// document therefore adds a fresh entry beside the old one.
void EnddingSystem::MergeAchivements(const std::vector<Achivement>& document) {
  for (const Achivement& d : document) {
    auto it = std::find_if(AchivementList.begin(), AchivementList.end(), [&](const Achivement& a) {
      return a.AchivementName == d.AchivementName;
    });
    if (it == AchivementList.end()) {
      AchivementList.push_back(d);
      continue;
    }
    it->AchivementBelongTo = d.AchivementBelongTo;
    it->AchivementStr = d.AchivementStr;
  }
}

// Here the document's entry replaces the saved one whole, with the achieved flag carried over. A
// further field that records the player's progress would need the same carrying over, or each load
// would reset it.
void EnddingSystem::MergeEndings(const std::vector<Endding>& document) {
  for (const Endding& d : document) {
    auto it = std::find_if(EndingList.begin(), EndingList.end(),
                           [&](const Endding& e) { return e.EnddingName == d.EnddingName; });
    if (it == EndingList.end()) {
      EndingList.push_back(d);
      continue;
    }
    // An ending once achieved stays achieved whatever its texts become.
    const bool achieved = it->IsEnddingAchived;
    *it = d;
    it->IsEnddingAchived = achieved;
  }
}

bool EnddingSystem::CheckAchivementContain(const std::string& achivementName) const {
  return std::any_of(AchivementList.begin(), AchivementList.end(),
                     [&](const Achivement& a) { return a.AchivementName == achivementName; });
}

bool EnddingSystem::CheckEndingContain(const std::string& EndingName) const {
  return std::any_of(EndingList.begin(), EndingList.end(),
                     [&](const Endding& e) { return e.EnddingName == EndingName; });
}

bool EnddingSystem::SaveDate() {
  // The return value tells the caller that nothing was written, either through this refusal or
  // through a failed Write.
  if (blocked_) {
    engine::Log::error("EnddingSystem: " + achivement_record::Path() + " is not written over");
    return false;
  }
  AchivementSaver record;
  record.AchivementList = AchivementList;
  record.EnddingList = EndingList;
  record.HightestScore = HightestScore;
  record.HightestScoreXiaohu = HightestScoreXiaohu;
  return achivement_record::Write(record);
}

// Looks at the lists in memory and loads nothing, so before LoadContent has run the answer is
// false.
bool EnddingSystem::AnyEndingAchieved(MainCharacterName who) const {
  for (const Endding& e : EndingList)
    if (e.EnddingBelongTo == who && e.IsEnddingAchived) return true;
  return false;
}

// ---- the pages -------------------------------------------------------------------------------

void EnddingSystem::EndingAndAchivementDisplay() {
  // Each showing reads the file anew.
  EndingList.clear();
  // The empty lists are what makes DrawPage call LoadContent; the page buttons skip this step and
  // reuse what is loaded.
  AchivementList.clear();
  DrawPage(MainCharacterName::Pipi);
}

void EnddingSystem::DisplayPipi() { DrawPage(MainCharacterName::Pipi); }
void EnddingSystem::DisplayXiaohu() { DrawPage(MainCharacterName::Xiaohu); }
void EnddingSystem::DisplayFeifei() { DrawPage(MainCharacterName::Feifei); }

void EnddingSystem::DrawPage(MainCharacterName who) {
  // The old cards go first, and AddItem leaves out those still awaiting destruction, so the new
  // page fills from the top left.
  if (EndingPanel) EndingPanel->ClearContent();
  if (AchivementPanel) AchivementPanel->ClearContent();
  engine::ui::Image* button = who == MainCharacterName::Pipi     ? PipiBtn.get()
                              : who == MainCharacterName::Xiaohu ? XiaohuBtn.get()
                                                                 : FeifeiBtn.get();
  if (button) button->color = ClickColor;
  if (CurrentDisplayCharacter)
    CurrentDisplayCharacter->text = "当前展示角色：" + mainCharacterChinese(who);
  // One empty list is enough to reload both. This has to precede the card loops and the score
  // line, which read what it fills in.
  if (EndingList.empty() || AchivementList.empty()) LoadContent();
  for (const Endding& e : EndingList) {
    // The factories are supplied by buildGallery; without one, or without its panel, that half of
    // the page stays empty and the rest is still drawn.
    if (e.EnddingBelongTo != who || !EndingCard || !EndingPanel) continue;
    engine::GameObject* card = EndingCard(EndingPanel->Content.get());
    if (!card) continue;
    if (auto* d = card->getComponent<EndingDisplay>()) d->SetEndingDisplay(e);
    EndingPanel->AddItem(card);
  }
  for (const Achivement& a : AchivementList) {
    if (a.AchivementBelongTo != who || !AchivementCard || !AchivementPanel) continue;
    engine::GameObject* card = AchivementCard(AchivementPanel->Content.get());
    if (!card) continue;
    if (auto* d = card->getComponent<AchivementDisplay>()) d->SetAchivementDisplay(a);
    AchivementPanel->AddItem(card);
  }
  // The first two scores come from the loaded record, the third from the settings store, with 0
  // when none has been kept there.
  const int best = who == MainCharacterName::Pipi ? HightestScore
                   : who == MainCharacterName::Xiaohu
                       ? HightestScoreXiaohu
                       : engine::Settings::GetInt(graduation::kFeifeiBestScoreKey, 0);
  if (HighestPoint) HighestPoint->text = "角色最高分：" + std::to_string(best);
}

// ---- the panel -------------------------------------------------------------------------------

namespace {

namespace w = widgets;
using engine::GameObject;
using Anchor = engine::ui::TextAnchor;

// Builds the frame with a Content object filling it, under which the cards are laid. Spacing is
// left at the component's own value, so a caller wanting another sets it before cards are added.
AchivementAndEndingPanel* Grid(const std::string& name, GameObject* parent, engine::Vec2 pos,
                               engine::Vec2 size, int columns, engine::Vec2 cell) {
  GameObject* root = w::rect(name, parent, pos, size);
  auto* grid = root->addComponent<AchivementAndEndingPanel>();
  GameObject* content = w::fullScreen("Content", root);
  grid->Content = content;
  grid->ItemSingleArray = columns;
  grid->cellSize = cell;
  return grid;
}

GameObject* EndingCardOf(GameObject* parent, engine::Vec2 cell) {
  const Authored& a = Authored::get("Gallery");
  GameObject* card = w::rect("EndingDisplay", parent, {0, 0}, cell);
  w::box(card, a.getColor("CardColor", {0.2f, 0.24f, 0.36f, 1}));
  auto* d = card->addComponent<EndingDisplay>();
  // The picture shares its spot with the requirement box below, which works because
  // SetEndingDisplay shows one of them at a time. For a cell of 170 by 130 the picture is 154 by
  // 86, with the name at y = -49 beneath it.
  GameObject* pic = w::rect("EnddingImg", card, {0, 12}, {cell.x - 16, cell.y - 44});
  d->EnddingImg = w::box(pic, engine::Color{1, 1, 1, 1});
  d->EndingText = w::label("EndingText", card, {0, -cell.y * 0.5f + 16}, {cell.x, 30}, "", 20);
  GameObject* req = w::rect("EndingRequirement", card, {0, 12}, {cell.x - 12, cell.y - 44});
  d->EndingRequirement = req;
  d->RequirementText = w::label("Text", req, {0, 0}, {cell.x - 12, cell.y - 44}, "", 14,
                                Anchor::UpperLeft, engine::Color{0.8f, 0.85f, 1, 1});
  // The label's object is kept rather than its text, since SetEndingDisplay switches the whole
  // mark on and off.
  d->AchiveSimbol = &w::label("AchiveSimbol", card, {cell.x * 0.5f - 16, cell.y * 0.5f - 14},
                              {28, 28}, a.getText("MarkText"), 22, Anchor::MiddleCenter,
                              a.getColor("MarkColor", {1, 0.85f, 0.3f, 1}))
                         ->gameObject();
  return card;
}

GameObject* AchivementCardOf(GameObject* parent, engine::Vec2 cell) {
  const Authored& a = Authored::get("Gallery");
  GameObject* card = w::rect("AchivementDisplay", parent, {0, 0}, cell);
  w::box(card, a.getColor("CardColor", {0.2f, 0.24f, 0.36f, 1}));
  auto* d = card->addComponent<AchivementDisplay>();
  // In a cell of 170 by 90 the name sits at y = 27 and the description gets a box of 158 by 46
  // under it.
  d->AchivementName =
      w::label("AchivementName", card, {0, cell.y * 0.5f - 18}, {cell.x - 8, 30}, "", 20);
  d->AchivementStr = w::label("AchivementStr", card, {0, -10}, {cell.x - 12, cell.y - 44}, "", 13,
                              Anchor::UpperLeft, engine::Color{0.8f, 0.85f, 1, 1});
  d->AchivedSimbol = &w::label("AchivedSimbol", card, {cell.x * 0.5f - 16, cell.y * 0.5f - 14},
                               {28, 28}, a.getText("MarkText"), 22, Anchor::MiddleCenter,
                               a.getColor("MarkColor", {1, 0.85f, 0.3f, 1}))
                          ->gameObject();
  return card;
}

}  // namespace

EnddingSystem* buildGallery(GameObject* panel) {
  const Authored& a = Authored::get("Gallery");
  auto* gallery = panel->addComponent<EnddingSystem>();
  gallery->ClickColor = a.getColor("ClickColor", {0.95f, 0.75f, 0.3f, 1});
  const engine::Color button = a.getColor("ButtonColor", {0.3f, 0.35f, 0.5f, 1});
  // The button callbacks hold this handle instead of the raw pointer, so a click that comes after
  // the gallery is gone does nothing.
  engine::Handle<EnddingSystem> h(gallery);
  // Makes one page button, with the member function to call passed as op. It returns the button's
  // Image, because DrawPage tints that to mark the chosen page.
  const auto page = [&](const char* name, const char* caption, float x,
                        void (EnddingSystem::*op)()) {
    engine::ui::Button* b = w::button(
        name, panel, {x, 235}, {130, 44}, a.getText(caption), button,
        [h, op] {
          if (h) (h.get()->*op)();
        },
        22);
    return b->gameObject().getComponent<engine::ui::Image>();
  };
  gallery->PipiBtn = page("PipiBtn", "PipiText", -400, &EnddingSystem::DisplayPipi);
  gallery->XiaohuBtn = page("XiaohuBtn", "XiaohuText", -260, &EnddingSystem::DisplayXiaohu);
  gallery->FeifeiBtn = page("FeifeiBtn", "FeifeiText", -120, &EnddingSystem::DisplayFeifei);
  gallery->CurrentDisplayCharacter =
      w::label("CurrentDisplayCharacter", panel, {200, 245}, {300, 30}, "", 22, Anchor::MiddleLeft);
  gallery->HighestPoint =
      w::label("HighestPoint", panel, {200, 215}, {300, 30}, "", 20, Anchor::MiddleLeft);
  w::label("EndingTitle", panel, {-400, 195}, {200, 30}, a.getText("EndingTitle"), 22);
  w::label("AchivementTitle", panel, {-400, 25}, {200, 30}, a.getText("AchivementTitle"), 22);
  const engine::Vec2 cell{170, 130}, small{170, 90};
  // Room for five cells with a gap of 12 after each: 5 * (170 + 12) = 910.
  const float width = 5 * (cell.x + 12);
  gallery->EndingPanel = Grid("EndingPanel", panel, {0, 115}, {width, 130}, 5, cell);
  // The height of 188 fits two rows exactly with the spacing set next: 90 + 8 + 90.
  gallery->AchivementPanel = Grid("AchivementPanel", panel, {0, -89}, {width, 188}, 5, small);
  gallery->AchivementPanel->spacing = {12, 8};
  // The cell sizes are captured by value, as the factories are called long after these locals have
  // gone.
  gallery->EndingCard = [cell](GameObject* p) { return EndingCardOf(p, cell); };
  gallery->AchivementCard = [small](GameObject* p) { return AchivementCardOf(p, small); };
  return gallery;
}

}  // namespace game
