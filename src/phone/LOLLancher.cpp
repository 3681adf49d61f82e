/*
 * Runs the game launcher window, whose three buttons each start one way to play. A handler takes
 * the action points, gives the outcome to the calendar's cover as a callback and closes the
 * window. The window may be gone when the callback runs, so the outcomes are static and get copies
 * of what was drawn or read beforehand. They change the player through Change and report through
 * Tell. The buttons stay locked for the first moments of each showing.
 */
#include "phone/LOLLancher.h"

#include <array>

#include "characters/Character.h"
#include "characters/CharacterManager.h"
#include "characters/DialogueManager.h"
#include "core/calendar/GlobalMemery.h"
#include "core/calendar/Timer.h"
#include "core/hub/InteractiveManager.h"
#include "core/interface/ProtagonistSpeech.h"
#include "core/interface/SceneWidgets.h"
#include "core/interface/SoundManager.h"
#include "core/interface/UIAnimation.h"
#include "core/player/Player.h"
#include "core/run/GameManager.h"
#include "core/scenes/Authored.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "phone/LoLRankDisplay.h"
#include "phone/MyComputerPanel.h"
#include "phone/ProgramWindow.h"
#include "phone/VideoEffects.h"

namespace game {

namespace {

using C = AttributeChange;

void Click() {
  if (SoundManager::Instance) SoundManager::Instance->PlayGameClickSound();
}

void Change(const std::vector<AttributeChange>& changes) {
  // Without a player only the changes are lost; the outcome goes on to its speech.
  if (Player::Instance)
    applyChanges(Player::Instance->playerPropertise, changes);
  else
    engine::Log::warning("LOLLancher: no player to change by the game");
}

void Tell(const std::string& line, const std::string& eventText) {
  if (DialogueManager* dm = DialogueManager::Instance.get())
    dm->SayWordAndEventOccur(line, eventText);
  else
    engine::Log::warning("LOLLancher: no speech service for \"" + line + "\"");
}

// Without a calendar the day counts as 1.
int Today() { return Timer::Instance ? Timer::Instance->GetDay() : 1; }

// Pays `cost` when the points are there; otherwise the calendar's red notice and false.
bool Pay(int cost) {
  // A missing calendar counts as not paid, so no game starts without one.
  Timer* timer = Timer::Instance.get();
  if (!timer) {
    engine::Log::warning("LOLLancher: no calendar to pay for the game");
    return false;
  }
  // The check comes before the deduction, so a refused game costs nothing; the handlers then
  // return with the window still open.
  if (!timer->IsActionPointEnough(cost)) return false;
  timer->ActionPointComsume(cost);
  return true;
}

void Cover(AfterAction whenOver, const char* caption) {
  // Without a calendar the callback is dropped and no outcome follows. The handlers come here only
  // after Pay, which needs the calendar as well.
  if (Timer* timer = Timer::Instance.get())
    timer->ActionPointComsumeLong(std::move(whenOver), caption);
}

// "有所领悟" stands twice, so an even draw over the six places gives it 2 chances in 6 and the others
// 1 in 6. CasualOutcome compares these very texts, so a change here needs the same change there.
const std::array<const char*, 6> kCasualEntries = {"连胜",     "连败",     "有所领悟",
                                                   "有所领悟", "舍友指导", "躺赢"};

const std::array<const char*, 3> kPromotionLines = {"哈哈，功夫不负有心人，终于晋级了。",
                                                    "累死我了，如果不是队友太坑，我早就晋级了。",
                                                    "晋级了晋级了，今天得好好庆祝一下~~"};

constexpr const char* kPromotedText = "你的胜点达到了要求，你晋升成为了";
constexpr const char* kLosingStreakBrellow = "你连败了好多场，感觉今天白打了。";

// The ranked series' outcome without a promotion, by its points (the first band that holds).
struct SeriesBand {
  int above;  // the band holds for points above this
  std::vector<AttributeChange> changes;
  const char* line;
  const char* eventText;
};
// The order matters, as the search stops at the first band that holds. The limits are exclusive:
// 80 points fall into the second band, 60 into the third and 40 into the last. The last limit is
// -1 so that a series without a win, at 0 points, still gets an outcome.
const std::vector<SeriesBand> kSeriesBands = {
    {80,
     {{C::MoodUp, 4}, {C::HealthDown, 3}},
     "赢得很轻松嘛，再这样下去，不出几天就能上王者了。我果然还是强啊。",
     "你一直连胜，你感觉晋级在望。"},
    {60,
     {{C::MoodUp, 3}, {C::HealthDown, 3}},
     "我还是蛮凯瑞的，就是这几个队友不行，如果系统给我分配稍微会玩的就好了。",
     "你胜多败少，你自我感觉还不错。"},
    {40,
     {{C::HealthDown, 3}},
     "赢一把输一把，这样下去啥时候才能晋级啊。。。",
     "你胜负数持平，你可能需要好好提升自己的技术。"},
    {-1,
     {{C::MoodDown, 2}, {C::HealthDown, 3}},
     "唉，我的队友都在干什么，一个个全白给。这游戏没法玩了。",
     "你输得多赢得少，深陷鱼塘难以自拔，。"},
};

// The tournament's outcome by rank: from this rank on.
struct TournamentPlace {
  int fromRank;
  float mood;
  const char* line;
  const char* eventText;
};
// Sorted from the highest rank down, since the first match is taken: rank 6 fails the 7 and lands
// on the 5, rank 4 lands on the 3. A mood of 0 means no mood change.
const std::array<TournamentPlace, 4> kTournamentPlaces = {{
    {7, 8, "这次！！拿到冠军了！！！", "你的线上赛结束了，你获得了冠军。"},
    {5, 4, "哇，好刺激，我进了前三欸！！", "你的线上赛结束了，你进入了前三名。"},
    {3, 0, "果然我还是挺强的，打进复赛了。", "你的线上赛结束了，你赢得了不错的名次。"},
    {1, 0, "哈哈哈，一下子就被淘汰了，果然我的水平还是不行。",
     "你的线上赛结束了，你为自己赢得了个参与奖。"},
}};

}  // namespace

std::string LOLLancher::MatchDayText(int day) {
  if (day < MatchBegginDay) return "距线上赛还有" + std::to_string(MatchBegginDay - day) + "天";
  if (day == MatchBegginDay) return "线上赛进行中";
  return "线上赛已结束";
}

void LOLLancher::onEnable() {
  // Locked before the sequence starts, so a click during the scale-in cannot pay for a game.
  SetButtonsEnabled(false);
  startSequence(ShowPanel());
}

engine::Sequence LOLLancher::ShowPanel() {
  // The window's frame scales it in meanwhile.
  co_await engine::Wait::seconds(ShowSeconds);
  SetButtonsEnabled(true);
  SetPanel();
}

void LOLLancher::SetButtonsEnabled(bool enabled) {
  for (const engine::Handle<engine::ui::Button>& b : ButtonList)
    if (b) b->interactable = enabled;
}

void LOLLancher::SetPanel() {
  if (MatchDayDisplay) MatchDayDisplay->text = MatchDayText(Today());
}

void LOLLancher::ClosePanel() {
  // With a frame the closing is left to it; without one the window is destroyed at once.
  if (auto* frame = gameObject().getComponent<ProgramWindow>())
    frame->Close();
  else
    gameObject().destroy();
}

int LOLLancher::SingleRankMatch() {
  const InteractiveManager* hub = InteractiveManager::Instance.get();
  const int rate = hub ? hub->rankedGame.WinRate : 0;
  // The cast keeps the division from being a whole-number one, which would turn each rate below
  // 100 into 0. A rate of 55 wins on a draw up to 0.55; without a hub the rate is 0 and only a
  // draw of exactly 0 could win.
  return engine::Random::value() <= static_cast<float>(rate) / 100 ? PointsPerWin : 0;
}

void LOLLancher::匹配娱乐() {
  Click();
  if (!Pay(CasualCost)) return;
  // Drawn after the payment and before the cover, so the result is settled when the cover starts.
  const std::string entry = kCasualEntries[engine::Random::range(0, 6)];
  const PackageFor channel =
      GameManager::Instance ? GameManager::Instance->packageFor : PackageFor::ForTamsel;
  // The hint is copied into the callback under its own name; reading the member later would need a
  // window that ClosePanel has closed by then.
  Cover([entry, channel, hint = LosingStreakHint] { CasualOutcome(entry, channel, hint); },
        kPlayCover);
  ClosePanel();
}

void LOLLancher::CasualOutcome(const std::string& entry, PackageFor channel,
                               const std::string& hint) {
  if (entry == "连胜") {
    Change({{C::MoodUp, 10}, {C::HealthDown, 2}});
    Tell("这游戏可太简单了，一波连胜哈哈哈。；嗯，不对，应该说是我太强了。",
         "你一直连胜，感到很开心。");
  } else if (entry == "连败") {
    Change({{C::HealthDown, 2}, {C::MoodDown, 3}});
    Tell("这都什么队友啊，会不会玩，实在是带不动啊。。。",
         channel == PackageFor::ForBrellow ? kLosingStreakBrellow : hint);
  } else if (entry == "有所领悟") {
    // The only casual outcome that raises the win rate, which SingleRankMatch reads for later
    // ranked games.
    if (InteractiveManager* hub = InteractiveManager::Instance.get()) hub->WinRateIncrease(8);
    Change({{C::MoodUp, 6}, {C::HealthDown, 2}});
    Tell("这个英雄好想这个出装确实还可以啊，伤害很高。而且又肉，学到了一手。",
         "你今天感觉自己打游戏的时候有所领悟，水平提高了。");
  } else if (entry == "舍友指导") {
    Change({{C::MoodUp, 6}});
    Character* friendOf = CharacterManager::Instance
                              ? CharacterManager::Instance->GetCharacter(kFriendName)
                              : nullptr;
    // A world without this friend loses only the favour; the health change and the speech still
    // follow.
    if (friendOf)
      friendOf->relationshipAndFavorite.FavoriteDegreeIncrease(5);
    else
      engine::Log::error(std::string("SomethingWrong: no ") + kFriendName + " in this world");
    Change({{C::HealthDown, 2}});
    Tell("啊宅，快过来看我的全场最佳，我这波操作是不是很牛批？？！",
         "你觉得你打出史诗操作，于是开心地邀请舍友来围观。");
  } else if (entry == "躺赢") {
    Change({{C::MoodUp, 7}, {C::HealthDown, 2}});
    Tell("哈哈哈，这局我就突出一个送字，超鬼了都，但是还是赢了，队友带我飞。",
         "哪有谁走路没摔过呢，虽然你这局表现很差，但是队友带你躺赢了一把。");
  } else {
    // Reached only by an entry that no branch above names; the player is left unchanged, though
    // the points are already spent.
    engine::Log::error("SomethingWrong: no casual outcome " + entry);
  }
}

void LOLLancher::排位比赛() {
  Click();
  if (!Pay(RankedCost)) return;
  int points = 0;
  // Each game is drawn on its own, so the total is the number of wins times PointsPerWin.
  for (int i = 0; i < GamesInSeries; ++i) points += SingleRankMatch();
  // Drawn for each series, but spoken only if RankedOutcome finds a promotion.
  const std::string line = kPromotionLines[engine::Random::range(0, 3)];
  Cover([points, line] { RankedOutcome(points, line); }, kPlayCover);
  ClosePanel();
}

void LOLLancher::RankedOutcome(int points, const std::string& promotionLine) {
  InteractiveManager* hub = InteractiveManager::Instance.get();
  if (!hub) {
    engine::Log::warning("LOLLancher: no hub keeps the ranked game");
    return;
  }
  bool promoted = false;
  // WinPiontGain reports a promotion through its second argument, which starts as false.
  hub->WinPiontGain(points, promoted);
  if (promoted) {
    // A promotion on fewer points lifts the mood more: 40 points give 8, 41 give 6.
    Change({{C::MoodUp, points > 40 ? 6.0f : 8.0f}, {C::HealthDown, 3}});
    // The rank is read after the points were added, so the text names the rank the hub holds now.
    // The return keeps a promoted series from getting a band's outcome as well.
    Tell(promotionLine, kPromotedText + lolRankName(hub->rankedGame.lolRank) + "。");
    return;
  }
  for (const SeriesBand& band : kSeriesBands)
    if (points > band.above) {
      Change(band.changes);
      Tell(band.line, band.eventText);
      return;
    }
}

void LOLLancher::线上赛() {
  Click();
  const int day = Today();
  if (day < MatchBegginDay) {
    speech::SayMyWord("现在还没到线上赛的时间了，再等" + std::to_string(MatchBegginDay - day) +
                      "天吧。");
  } else if (day > MatchBegginDay) {
    speech::SayMyWord("今年的线上赛结束了，明年再来吧。");
  } else if (GlobalMemery::OneDayMemeryContains(kMatchMarker)) {
    speech::SayMyWord("今天的线上赛已经结束了，下次再来吧。");
  } else {
    // The one path that leaves the window open; the three refusals above only speak and then close
    // it.
    if (!Pay(TournamentCost)) return;
    Cover(&TournamentOutcome, kMatchCover);
    // Reached only after the payment, so a refused one leaves today's tournament open. The marker
    // is what the check above looks for on a second try the same day.
    GlobalMemery::OneDayMemeryStr.emplace_back(kMatchMarker);
  }
  ClosePanel();
}

void LOLLancher::TournamentOutcome() {
  const InteractiveManager* hub = InteractiveManager::Instance.get();
  // Read when the cover is over, not at the click. Without a hub the rank counts as 1, which gives
  // a single PrizePerRank and the last place in the table.
  const int rank = hub ? static_cast<int>(hub->rankedGame.lolRank) : 1;
  if (Player::Instance) Player::Instance->GainMoneyAndSay(rank * PrizePerRank);
  Change({{C::HealthDown, 4}});
  for (const TournamentPlace& place : kTournamentPlaces)
    if (rank >= place.fromRank) {
      if (place.mood > 0) Change({{C::MoodUp, place.mood}});
      Tell(place.line, place.eventText);
      return;
    }
}

engine::GameObject* buildLOLLancher(engine::GameObject* parent) {
  namespace w = widgets;
  using engine::GameObject;
  const Authored& a = Authored::get("LOLLancher");
  const engine::Vec2 size{a.getFloat("Width", 900), a.getFloat("Height", 560)};
  GameObject* root = w::rect(MyComputerPanel::kLOLlancher, parent, {0, 0}, size);
  root->setActive(false);  // it scales in once it is whole and shown
  w::box(root, a.getColor("Background", {0.1f, 0.12f, 0.18f, 1}));
  root->addComponent<UIAnimation>()->SetZero();
  root->addComponent<ProgramWindow>();
  auto* launcher = root->addComponent<LOLLancher>();
  // The click listeners below hold this handle, so they do nothing once the launcher is gone.
  engine::Handle<LOLLancher> h(launcher);
  launcher->LosingStreakHint = a.getText("LosingStreakHint");

  const float top = size.y * 0.5f;
  const engine::Color ink = a.getColor("InkColor", {0.92f, 0.9f, 0.8f, 1});
  w::label("Title", root, {0, top - 40}, {500, 60}, a.getText("TitleText"), 34,
           engine::ui::TextAnchor::MiddleCenter, ink);
  w::button(
      "ClosePanel", root, {size.x * 0.5f - 70, top - 40}, {110, 46}, a.getText("CloseText"),
      a.getColor("CloseColor", {0.6f, 0.25f, 0.25f, 1}),
      [h] {
        if (h) h->ClosePanel();
      },
      24);
  buildLoLRankDisplay(root, {-size.x * 0.25f, 40}, {size.x * 0.42f, 240});
  launcher->MatchDayDisplay = w::label(
      "MatchDayDisplay", root, {size.x * 0.22f, 120}, {size.x * 0.45f, 50}, "", 26,
      engine::ui::TextAnchor::MiddleCenter, a.getColor("MatchDayColor", {1, 0.8f, 0.3f, 1}));

  const engine::Color color = a.getColor("ButtonColor", {0.8f, 0.6f, 0.2f, 1});
  // Each text serves as the object's name and as the key of its authored caption, so renaming one
  // here needs the same key in the authored data.
  const std::pair<const char*, void (LOLLancher::*)()> buttons[] = {
      {"匹配娱乐", &LOLLancher::匹配娱乐},
      {"排位比赛", &LOLLancher::排位比赛},
      {"线上赛", &LOLLancher::线上赛}};
  float y = 40;
  for (const auto& entry : buttons) {
    // Copied out for the lambda: older compilers refuse to capture a structured binding.
    const char* name = entry.first;
    const auto op = entry.second;
    engine::ui::Button* b =
        w::button(name, root, {size.x * 0.22f, y}, {260, 64}, a.getText(name), color, [h, op] {
          if (h) (h.get()->*op)();
        });
    // SetButtonsEnabled reaches only the buttons in this list. They must be in it before the root
    // is activated, because onEnable locks them then.
    launcher->ButtonList.emplace_back(b);
    // The rows stand at 40, -50 and -140; with buttons 64 high that leaves 26 between them.
    y -= 90;
  }
  root->setActive(true);
  return root;
}

void registerLauncher(MyComputerPanel& computer) {
  // buildLOLLancher gives its root this same name, so the registered name and the window's name
  // agree.
  computer.Programs.Register(MyComputerPanel::kLOLlancher,
                             Authored::get("LOLLancher").getText("ButtonText"),
                             [](engine::GameObject* parent) { return buildLOLLancher(parent); });
}

}  // namespace game
