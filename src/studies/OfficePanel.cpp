/*
 * Builds the student-union office's widget tree in code, taking colours, texts and several sizes
 * from the authored "OfficeTable" data. Each builder creates objects, attaches the component that
 * runs them and fills its fields with the widgets it will change later. buildOfficePanel joins the
 * parts: OfficeTable gets the dialogue area and the work panel, and the work panel gets its board,
 * detail, result and card. Notes, reward rows, cells and portraits are also handed over as factory
 * functions, so those components can make more. The root is returned hidden.
 */
#include "studies/OfficePanel.h"

#include "core/hub/InteractiveManager.h"
#include "core/interface/SceneWidgets.h"
#include "core/interface/UIAnimation.h"
#include "core/scenes/Authored.h"
#include "engine/GameObject.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "studies/DialogueArea.h"
#include "studies/OfficeDialogueBox.h"
#include "studies/OfficeTable.h"
#include "studies/StudentInfoPanel.h"
#include "studies/WorkPanel.h"
#include "studies/WorkPaper.h"
#include "studies/WorkResultPanel.h"
#include "studies/WorkReward.h"

namespace game {

namespace {

namespace w = widgets;
namespace ui = engine::ui;
using engine::Color;
using engine::GameObject;
using engine::Vec2;

// Looked up at each use, not kept. The colour and number getters are given a default beside the
// key; the text getter is given the key alone.
const Authored& A() { return Authored::get("OfficeTable"); }

Color Ink() { return A().getColor("TextColor", {0.15f, 0.15f, 0.15f, 1}); }

// Starts with empty text; the component that receives the pointer is expected to write it.
ui::Text* Line(const std::string& name, GameObject* parent, Vec2 pos, Vec2 size, int fontSize,
               ui::TextAnchor align = ui::TextAnchor::MiddleLeft) {
  return w::label(name, parent, pos, size, "", fontSize, align, Ink());
}

// A panel that scales in from nothing.
UIAnimation* Scaling(GameObject* o) {
  o->transform().localScale = {0, 0};
  return o->addComponent<UIAnimation>();
}

// The position is left at zero because the row's layout group places the cell.
GameObject* Cell(GameObject* row, const char* key, Color def) {
  GameObject* c = w::rect("Cell", row, {0, 0}, {18, 18});
  w::box(c, A().getColor(key, def));
  return c;
}

// Builds one reward line: a name on the left and a strip of cells on the right. Being a plain
// function of its holder, it can be stored as WorkRewardArea's Row.
GameObject* RewardRow(GameObject* holder) {
  GameObject* row = w::rect("SingleReward", holder, {0, 0}, {560, 30});
  auto* reward = row->addComponent<SingleReward>();
  reward->NameText = Line("NameText", row, {-210, 0}, {130, 30}, 22);
  // The frame is a sibling of the cell holder with the same rectangle, not its child; inside the
  // holder the layout group would line it up as another cell.
  GameObject* frame = w::rect("CellContain", row, {70, 0}, {420, 26});
  w::box(frame, A().getColor("CellFrameColor", {0, 0, 0, 0.12f}));
  reward->CellContain = frame;
  GameObject* cells = w::rect("Content", row, {70, 0}, {420, 26});
  auto* layout = cells->addComponent<ui::HorizontalLayoutGroup>();
  // With 18-wide cells, 4 between them and 4 of padding, 19 cells take 418 of the 420 available; a
  // 20th would run past the frame.
  layout->spacing = 4;
  // Without this and the height setting the group would stretch the spacing to fill the strip
  // instead of packing the cells from the left.
  layout->childForceExpandWidth = false;
  layout->childForceExpandHeight = false;
  layout->padding.left = 4;
  layout->childAlignment = ui::TextAnchor::MiddleLeft;
  reward->Content = cells;
  // The four factories capture nothing and differ in colour key and default alone. Which one is
  // used for a reward is left to SingleReward.
  reward->NormalCell = [](GameObject* p) {
    return Cell(p, "NormalCellColor", {0.3f, 0.3f, 0.3f, 1});
  };
  reward->HealthCell = [](GameObject* p) {
    return Cell(p, "HealthCellColor", {0.2f, 0.75f, 0.3f, 1});
  };
  reward->HappinessCell = [](GameObject* p) {
    return Cell(p, "HappinessCellColor", {0.9f, 0.35f, 0.4f, 1});
  };
  reward->MoneyCell = [](GameObject* p) {
    return Cell(p, "MoneyCellColor", {0.95f, 0.8f, 0.2f, 1});
  };
  return row;
}

// Serves both for the notes made in advance and as WorkPanel's template, so a change here reaches
// both. The whole note is the button, as Btn sits on the same object as the box.
GameObject* Paper(GameObject* holder) {
  GameObject* o = w::rect("WorkPaper", holder, {0, 0}, {210, 140});
  w::box(o, A().getColor("PaperColor", {1, 0.97f, 0.8f, 1}));
  auto* paper = o->addComponent<WorkPaper>();
  paper->Btn = o->addComponent<ui::Button>();
  paper->TaskName =
      w::label("TaskName", o, {0, 0}, {190, 100}, "", 24, ui::TextAnchor::MiddleCenter, Ink());
  // Centred at 70, 50 and 70 wide, the mark ends at 105, exactly the right edge of the 210-wide
  // note. The paper keeps its object, not its text, so the mark can be shown or hidden as a whole.
  ui::Text* urgent =
      w::label("IsUrgent", o, {70, 50}, {70, 30}, A().getText("UrgentText"), 20,
               ui::TextAnchor::MiddleCenter, A().getColor("UrgentColor", {0.85f, 0.1f, 0.1f, 1}));
  paper->IsUrgent = &urgent->gameObject();
  return o;
}

// Creates the board, a pool of hidden notes and the line for an empty day, and registers each with
// the work panel.
GameObject* BuildBoard(GameObject* workObject, WorkPanel* work) {
  GameObject* board = w::rect("WorkTable", workObject, {0, 0}, {1000, 600});
  w::box(board, A().getColor("BoardColor", {0.55f, 0.4f, 0.28f, 1}));
  work->WorkTable = Scaling(board);
  w::label("Title", board, {0, 260}, {600, 50}, A().getText("BoardTitle"), 34,
           ui::TextAnchor::MiddleCenter);
  GameObject* papers = w::rect("Papers", board, {0, -20}, {920, 470});
  auto* grid = papers->addComponent<ui::GridLayoutGroup>();
  // Four notes of 210 with gaps of 20 need 900 of the 920 width, and three rows need 460 of the
  // 470 height, so 12 notes fit. The default pool of 6 fills one row and half of the next.
  grid->cellSize = {210, 140};
  grid->spacing = {20, 20};
  grid->constraint = ui::GridLayoutGroup::Constraint::FixedColumnCount;
  grid->constraintCount = 4;
  work->PaperHolder = papers;
  work->PaperTemplate = &Paper;
  const int notes = A().getInt("Notes", 6);
  for (int i = 0; i < notes; ++i) {
    GameObject* note = Paper(papers);
    // Hidden until the panel has a job to put on it; an active blank note would also take up a
    // grid place.
    note->setActive(false);
    work->WorkPaperList.emplace_back(note->getComponent<WorkPaper>());
  }
  // The button's callback holds a handle in place of the raw pointer and tests it at each click,
  // so a click after the component is gone does nothing.
  engine::Handle<WorkPanel> self(work);
  ui::Text* none = w::label("NoWorks", board, {0, 0}, {600, 60}, A().getText("NoWorksText"), 30,
                            ui::TextAnchor::MiddleCenter);
  work->NoWorks = &none->gameObject();
  w::button(
      "CloseWorkPanel", board, {440, 260}, {90, 50}, A().getText("CloseText"),
      A().getColor("CloseColor", {0.6f, 0.3f, 0.3f, 1}),
      [self] {
        if (self) self->CloseWorkPanel();
      },
      24);
  return board;
}

// Builds the sheet for one job. It is a child of the work panel and is added after the board, so
// it lies over the notes.
void BuildDetail(GameObject* workObject, WorkPanel* work) {
  GameObject* o = w::rect("WorkDetail", workObject, {0, 0}, {780, 580});
  w::box(o, A().getColor("DetailColor", {0.98f, 0.96f, 0.9f, 1}));
  Scaling(o);
  auto* d = o->addComponent<WorkDetail>();
  d->Title = w::label("Title", o, {0, 245}, {600, 50}, "", 32, ui::TextAnchor::MiddleCenter, Ink());
  ui::Text* urgent =
      w::label("IsUrgent", o, {300, 245}, {100, 40}, A().getText("UrgentText"), 24,
               ui::TextAnchor::MiddleCenter, A().getColor("UrgentColor", {0.85f, 0.1f, 0.1f, 1}));
  d->IsUrgent = &urgent->gameObject();
  d->Content = Line("Content", o, {0, 150}, {700, 120}, 24, ui::TextAnchor::UpperLeft);
  GameObject* rewards = w::rect("RewardArea", o, {0, -20}, {700, 180});
  auto* area = rewards->addComponent<WorkRewardArea>();
  GameObject* rows = w::rect("Content", rewards, {0, 0}, {700, 180});
  // Rows are 30 high with gaps of 6, so five take 174 of the 180 available and a sixth would run
  // out of the area.
  auto* column = rows->addComponent<ui::VerticalLayoutGroup>();
  column->spacing = 6;
  column->childForceExpandWidth = false;
  column->childForceExpandHeight = false;
  area->Content = rows;
  area->Row = &RewardRow;
  d->RewardArea = area;
  d->ActionConsum = Line("ActionConsum", o, {-170, -150}, {340, 40}, 24);
  d->InfluencePropertise = Line("InfluencePropertise", o, {0, -195}, {700, 36}, 20);
  engine::Handle<WorkDetail> self(d);
  // Created without a click handler and handed over as Btn, unlike the close button below, which
  // is wired here.
  d->Btn = w::button("DoTask", o, {200, -250}, {200, 56}, A().getText("DoTaskText"),
                     A().getColor("ButtonColor", {0.3f, 0.55f, 0.8f, 1}));
  w::button("CloseDetail", o, {-200, -250}, {200, 56}, A().getText("CloseText"),
            A().getColor("CloseColor", {0.6f, 0.3f, 0.3f, 1}), [self] {
              if (self) self->CloseThis();
            });
  o->setActive(false);
  work->DetailPanel = d;
}

// One panel with two full-size pages, FinishWork and Promote. Promote and the extra-reward block
// start hidden, so the plain result is what shows until WorkResultPanel changes that.
void BuildResult(GameObject* workObject, WorkPanel* work) {
  GameObject* o = w::rect("WorkResultPanel", workObject, {0, 0}, {760, 520});
  w::box(o, A().getColor("ResultColor", {0.98f, 0.96f, 0.9f, 1}));
  auto* r = o->addComponent<WorkResultPanel>();
  r->animator = Scaling(o);

  GameObject* finish = w::fullScreen("FinishWork", o);
  r->FinishWork = finish;
  ui::Text* normal = w::label("NomalText", finish, {0, 200}, {600, 50}, A().getText("FinishText"),
                              32, ui::TextAnchor::MiddleCenter, Ink());
  r->NomalText = &normal->gameObject();
  const int lines = A().getInt("ResultLines", 4);
  // With the default of four, the lines sit at 130, 85, 40 and -5. The extra reward's top edge is
  // at -30, so a fifth line at -50 would overlap it; raising ResultLines means moving that block
  // too.
  for (int i = 0; i < lines; ++i)
    r->NormalResultTextList.emplace_back(Line("ResultText" + std::to_string(i), finish,
                                              {-100, 130.0f - 45.0f * static_cast<float>(i)},
                                              {480, 40}, 26));
  GameObject* ex = w::rect("ExReward", finish, {0, -120}, {700, 180});
  r->ExReward = ex;
  GameObject* portrait = w::rect("Portrait", ex, {-260, 0}, {150, 150});
  r->Portrait = w::box(portrait, Color{1, 1, 1, 1});
  r->CharacterWord = Line("CharacterWord", ex, {80, 50}, {480, 40}, 24);
  // Two lines at -5 and -40 further down, measured from the centre of the extra-reward block and
  // not of the panel, so they move and hide with it.
  for (int i = 0; i < 2; ++i)
    r->ExResultTextList.emplace_back(Line("ExResultText" + std::to_string(i), ex,
                                          {80, -5.0f - 40.0f * static_cast<float>(i)}, {480, 36},
                                          24));
  ex->setActive(false);

  GameObject* promote = w::fullScreen("Promote", o);
  r->Promote = promote;
  r->PromoteText = w::label("PromoteText", promote, {0, 40}, {680, 200}, "", 30,
                            ui::TextAnchor::MiddleCenter, Ink());
  promote->setActive(false);

  // A child of the panel itself, not of either page, so it stays available whichever page is
  // showing.
  ui::Text* more = w::label("ClickContinue", o, {0, -230}, {300, 40}, A().getText("ContinueText"),
                            22, ui::TextAnchor::MiddleCenter, Ink());
  auto* marker = more->gameObject().addComponent<UIAnimation>();
  marker->Group(0);
  r->ClickContinue = marker;
  o->setActive(false);
  work->workResultPanel = r;
}

// The card's width is authored, and the start position, text widths and button place derive from
// it. With 520 the centre starts at -900, which puts the right edge at -640.
void BuildCard(GameObject* workObject, WorkPanel* work) {
  const float width = A().getFloat("CardWidth", 520);
  // Out of sight left of the screen; it slides in by its own width.
  GameObject* o = w::rect("StudentInfoPanel", workObject, {-640 - width / 2, 0}, {width, 720});
  w::box(o, A().getColor("CardColor", {0.95f, 0.93f, 0.88f, 1}));
  auto* card = o->addComponent<StudentInfoPanel>();
  card->Speed = A().getFloat("CardSpeed", 40);
  w::label("Title", o, {0, 300}, {width - 40, 50}, A().getText("CardTitle"), 32,
           ui::TextAnchor::MiddleCenter, Ink());
  float y = 220;
  // Each call takes the current height and then moves it down by 60, so the order of the calls is
  // the order on the card: from 220 for ClassText to -140 for NextClass. A new line belongs at its
  // place in this sequence.
  auto next = [&](const char* name) {
    ui::Text* t = Line(name, o, {0, y}, {width - 60, 44}, 26);
    y -= 60;
    return t;
  };
  card->ClassText = next("ClassText");
  card->Wisdom = next("Wisdom");
  card->Memery = next("Memery");
  card->Imaginary = next("Imaginary");
  card->Contribution = next("Contribution");
  card->Peopleship = next("Peopleship");
  card->NextClass = next("NextClass");
  engine::Handle<StudentInfoPanel> self(card);
  // Placed from the card's right edge: at width 520 the centre is at 190 and the 120-wide button
  // ends at 250, 10 short of the edge.
  ui::Button* back = w::button(
      "PullBackButton", o, {width / 2 - 70, -310}, {120, 50}, A().getText("PullBackText"),
      A().getColor("ButtonColor", {0.3f, 0.55f, 0.8f, 1}),
      [self] {
        if (self) self->ShowOut();
      },
      24);
  card->PullBackButton = back->gameObject().addComponent<UIAnimation>();
  o->setActive(false);
  work->studentInfoPanel = card;
}

// The template DialogueArea uses for a portrait. The plate carries the same authored text on each
// one; picture, button and swing sit on the outer object.
GameObject* Portrait(GameObject* area) {
  GameObject* o = w::rect("CharacterPortrait", area, {0, 0}, {150, 200});
  // The name plate first: it stays still while the picture swings.
  GameObject* plate = w::rect("Plate", o, {0, -115}, {150, 30});
  w::box(plate, A().getColor("PlateColor", {0.3f, 0.3f, 0.35f, 1}));
  w::label("Text", plate, {0, 0}, {150, 30}, A().getText("PortraitPlateText"), 20,
           ui::TextAnchor::MiddleCenter);
  auto* portrait = o->addComponent<CharacterPortrait>();
  portrait->Portrait = w::box(o, Color{1, 1, 1, 1});
  portrait->btn = o->addComponent<ui::Button>();
  portrait->topAccelaration = A().getFloat("PortraitSwing", 0.4f);
  return o;
}

// The full-screen shade is the root of the box, so the portrait, text panel and options scale and
// hide together with it.
OfficeDialogueBox* BuildDialogueBox(GameObject* root) {
  GameObject* shade = w::fullScreen("OfficeDialogueBox", root);
  w::box(shade, A().getColor("Shade", {0, 0, 0, 0.35f}));
  Scaling(shade);
  auto* box = shade->addComponent<OfficeDialogueBox>();
  box->WriteCharacterSpeed = A().getFloat("WriteCharacterSpeed", 30);
  GameObject* panel = w::rect("Box", shade, {0, -170}, {1100, 300});
  w::box(panel, A().getColor("DetailColor", {0.98f, 0.96f, 0.9f, 1}));
  GameObject* picture = w::rect("Portrait", shade, {-420, 110}, {240, 300});
  box->Portrait = w::box(picture, Color{1, 1, 1, 1});
  box->CharacterName = Line("CharacterName", panel, {-300, 115}, {200, 40}, 28);
  box->Department = Line("Department", panel, {-120, 115}, {160, 40}, 24);
  box->FavoriteDegree = Line("FavoriteDegree", panel, {60, 115}, {200, 40}, 24);
  box->Content = Line("Content", panel, {-100, 20}, {860, 120}, 28, ui::TextAnchor::UpperLeft);
  ui::Text* more = w::label("ClickerContinue", panel, {440, -110}, {160, 36},
                            A().getText("ContinueText"), 20, ui::TextAnchor::MiddleCenter, Ink());
  auto* marker = more->gameObject().addComponent<UIAnimation>();
  marker->Group(0);
  box->ClickerContinue = marker;
  const int slots = A().getInt("OptionSlots", 3);
  // Slots are 64 apart and 54 high, at 140, 76 and 12 for the default three. The text panel's top
  // is at -20, so a fourth slot at -52 would cover part of it.
  for (int i = 0; i < slots; ++i) {
    GameObject* slot = w::rect("DialogueOption" + std::to_string(i), shade,
                               {330, 140.0f - 64.0f * static_cast<float>(i)}, {420, 54});
    w::box(slot, A().getColor("ButtonColor", {0.3f, 0.55f, 0.8f, 1}));
    auto* option = slot->addComponent<OfficeDialogueOption>();
    option->btn = slot->addComponent<ui::Button>();
    option->OptionNo = w::label("OptionNo", slot, {-185, 0}, {40, 54}, "", 24);
    option->OptionContent =
        w::label("OptionContent", slot, {20, 0}, {360, 54}, "", 24, ui::TextAnchor::MiddleLeft);
    slot->addComponent<UIAnimation>();
    // Each slot starts hidden, so a line without choices shows no empty buttons.
    slot->setActive(false);
    box->DialogueOptionlist.emplace_back(option);
  }
  shade->setActive(false);
  return box;
}

}  // namespace

// Creation order matters: children added later lie over earlier ones, so the work panel comes
// after the office's own widgets and the dialogue box last. The caller gets an inactive root and
// has to activate it.
GameObject* buildOfficePanel(GameObject* canvas) {
  GameObject* root = w::fullScreen("StudentUnionPanel", canvas);
  // Hidden from the start: the panel sets itself up each time the hub shows it, never before.
  root->setActive(false);
  w::box(root, A().getColor("Background", {0.86f, 0.9f, 0.95f, 1}));
  w::label("Title", root, {0, 300}, {600, 60}, A().getText("Title"), 36,
           ui::TextAnchor::MiddleCenter, Ink());

  // The colleagues' corner, on the left.
  GameObject* corner = w::rect("DialogueCorner", root, {-330, 20}, {520, 440});
  w::box(corner, A().getColor("DialogueAreaColor", {1, 1, 1, 0.5f}));
  GameObject* portraits = w::rect("DialogueArea", corner, {0, 20}, {480, 240});
  auto* row = portraits->addComponent<ui::HorizontalLayoutGroup>();
  row->spacing = 40;
  row->childForceExpandWidth = false;
  row->childForceExpandHeight = false;
  row->childAlignment = ui::TextAnchor::MiddleCenter;
  // Sits on the same object as the layout group, so portraits made under it are spaced in a row
  // automatically.
  auto* area = portraits->addComponent<DialogueArea>();
  area->PortraitTemplate = &Portrait;

  auto* table = root->addComponent<OfficeTable>();
  table->dialogueArea = area;

  auto* info = root->addComponent<TableInfo>();
  info->StudentClass = Line("StudentClass", root, {330, 200}, {420, 44}, 28);
  info->Contribution = Line("Contribution", root, {330, 150}, {420, 44}, 28);
  info->Peopleship = Line("Peopleship", root, {330, 100}, {420, 44}, 28);
  auto* today = root->addComponent<TodayWork>();
  today->TotalWorks = Line("TotalWorks", root, {330, 30}, {420, 44}, 26);
  today->UrgentWorks = Line("UrgentWorks", root, {330, -20}, {420, 44}, 26);

  engine::Handle<OfficeTable> self(table);
  const Color button = A().getColor("ButtonColor", {0.3f, 0.55f, 0.8f, 1});
  w::button("OpenWorkPanel", root, {230, -130}, {180, 64}, A().getText("WorkBoardText"), button,
            [self] {
              if (self) self->OpenWorkPanel();
            });
  w::button("OpenStudentInfo", root, {440, -130}, {180, 64}, A().getText("CareerText"), button,
            [self] {
              if (self) self->OpenStudentInfo();
            });
  // No click handler is given here. The table keeps the button's object, which lets it show or
  // hide the whole button.
  ui::Button* election = w::button("竞选部长button", root, {330, -220}, {180, 56},
                                   A().getText("ElectionText"), button);
  table->竞选部长button = &election->gameObject();
  // Captures nothing and looks the hub up at the click, so the button does nothing when no hub
  // exists.
  w::button("CloseOffice", root, {540, -300}, {140, 56}, A().getText("LeaveText"),
            A().getColor("CloseColor", {0.6f, 0.3f, 0.3f, 1}), [] {
              if (InteractiveManager::Instance)
                InteractiveManager::Instance->ClosenStudentUnionPanel();
            });

  // The work panel over everything else of the office, hidden until a button opens it.
  GameObject* workObject = w::fullScreen("WorkPanel", root);
  w::box(workObject, A().getColor("Shade", {0, 0, 0, 0.35f}));
  auto* work = workObject->addComponent<WorkPanel>();
  BuildBoard(workObject, work);
  BuildDetail(workObject, work);
  BuildResult(workObject, work);
  BuildCard(workObject, work);
  // Hiding this one object hides the board, detail, result and card with it, whatever their own
  // active state.
  workObject->setActive(false);
  table->workPanel = work;
  // The dialogue box over all of the office.
  area->DialogueBox = BuildDialogueBox(root);
  return root;
}

}  // namespace game
