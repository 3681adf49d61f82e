/*
 * Gathers the published projects' downloads and income into one pair of totals, then lets a chat
 * message, a payment and a spoken comment draw on them. A collection rebuilds the totals and
 * clears incomePaid_ before it sends the script node to the contact list. The payment and the
 * comments read the totals only when they are called, so they concern the latest collection, not
 * the message they were started from. Work on a project is separate from this: it raises the
 * project's points and queues notices of the gains.
 */
#include "phone/CodingProjects.h"

#include <array>

#include "core/hub/InteractiveManager.h"
#include "core/interface/MessageManager.h"
#include "core/interface/ProtagonistSpeech.h"
#include "core/player/Player.h"
#include "engine/Log.h"
#include "engine/Numbers.h"
#include "engine/Xml.h"
#include "phone/ContactList.h"
#include "studies/DialogueScript.h"

namespace game {

namespace {

// The gain itself is already on the project when this is called; without a message service only
// the notice is lost, and its text goes to the log.
void Report(const std::string& line) {
  if (MessageManager::Instance)
    MessageManager::Instance->PushMessageInStack(line);
  else
    engine::Log::warning("CodingProjects: no message service for the gain line " + line);
}

// The comments, by the downloads of a day and of a holiday. Each band runs up to the next.
constexpr const char* kLowLine =
    "这么低的数据，看来没什么人下载啊。；好吧，这也难免的，毕竟刚刚开始，还有好多要学。";
// The rows must rise by their first number and start at 0, because the lookup stops at the first
// threshold above the count.
constexpr std::array<CodingProjects::DataFeeling, 7> kTodayFeelings{{
    {0, 0, kLowLine},
    {50, 1, "今天的下载量好像有点起色啊。；有点小开心，没准维护更新一下会更好呢。"},
    {200, 2, "一天就有那么高的下载，说明大家对我做的东西还是认可的。；有时间的话去做一个总结吧。"},
    {1000, 3, "那么高的下载量，作为我一个人做的，已经算一个很好的成绩的吧？"},
    {2000, 4, "这段开发经历以后可以写进简历里了，一定会在面试的时候给自己加分的。"},
    {4000, 6, "哇哇哇，这么多人下载？？；我没看错吧，真的是想不到啊。"},
    {12000, 8, "震惊了。。按这样的情况，以后毕业了还是去创业吧。；很有做大做强的机会呢。"},
}};
// The same lookup over totals of several days, so the thresholds and mood gains are higher than
// the daily ones.
constexpr std::array<CodingProjects::DataFeeling, 7> kVacationFeelings{{
    {0, 0, kLowLine},
    {100, 2, "假期这些天的下载量好像有点起色啊。；有点小开心，没准维护更新一下会更好呢。"},
    {600, 4, "居然有那么高的下载，说明大家对我做的东西还是认可的。；有时间的话去做一个总结吧。"},
    {3000, 6, "那么高的下载量，作为我一个人做的，已经算一个很好的成绩的吧？"},
    {6000, 8, "这段开发经历以后可以写进简历里了，一定会在面试的时候给自己加分的。"},
    {12000, 12, "哇哇哇，这么多人下载？？；我没看错吧，真的是想不到啊。"},
    {36000, 16, "震惊了。。。按这样的情况，以后毕业了还是去创业吧。；很有做大做强的机会呢。"},
}};

template <size_t N>
const CodingProjects::DataFeeling& BandOf(const std::array<CodingProjects::DataFeeling, N>& bands,
                                          int downloads) {
  // The first band is taken without testing its threshold, so a count below every threshold still
  // gets a band, and the last band has no upper end. For 250 downloads in a day the walk passes 50
  // and 200, stops before 1000 and returns the band with mood 2.
  size_t i = 0;
  while (i + 1 < N && downloads >= bands[i + 1].fromDownloads) ++i;
  return bands[i];
}

}  // namespace

// The reference points into the vector, so a later call may move the projects and leave it
// dangling; keep the index when the project is needed for longer.
VErivProject& CodingProjects::NewProject(VErivProjectType type) {
  const std::string name =
      "项目" + std::to_string(ProjectList.size()) + ":" + projectTypeName(type);
  ProjectList.emplace_back(name, type);
  return ProjectList.back();
}

bool CodingProjects::CheckCodingProgram() const {
  for (const VErivProject& p : ProjectList)
    if (!p.IsPublished()) return true;
  return false;
}

bool CodingProjects::AnyPublished() const {
  for (const VErivProject& p : ProjectList)
    if (p.IsPublished()) return true;
  return false;
}

void CodingProjects::DoProgramAction(VErivProject& project,
                                     const std::vector<ProgramAction>& actions) {
  // These tallies cover this call alone and serve the notices; the project's own points rise step
  // by step in the loop.
  int design = 0;
  int code = 0;
  for (ProgramAction action : actions) {
    switch (action) {
      case ProgramAction::设计: {
        // Asked anew for each step, as the efficiency may depend on points that earlier steps of
        // the same plan have added.
        const int step = project.GetDesignPointIncreaseEfficiency();
        project.designPoint += static_cast<float>(step);
        design = engine::saturatingAdd(design, step);
        break;
      }
      case ProgramAction::编程: {
        const int step = project.GetCodePointIncreaseEfficiency();
        project.codePoint += static_cast<float>(step);
        code = engine::saturatingAdd(code, step);
        break;
      }
      // An unknown step is logged and skipped; the rest of the plan is still carried out.
      default:
        engine::Log::warning("SomethingWrong: no work step " +
                             std::to_string(static_cast<int>(action)));
    }
  }
  // A kind of work that gained nothing gets no line, so a plan of design steps alone queues a
  // single notice.
  if (design > 0) Report("项目增加了" + std::to_string(design) + "Pt的设计分");
  if (code > 0) Report("项目增加了" + std::to_string(code) + "Pt的编程分");
}

// The totals start from zero on each call and grow by one project's day at a time. A single
// project with 10, 20 and 30 downloads over three days ends with a total of 60.
void CodingProjects::CollectDays(int days) {
  todayTotalDownload = 0;
  todayTotalIncome = 0;
  // New figures may be paid again; a sum of the previous collection that was not paid is gone once
  // the totals are reset.
  incomePaid_ = false;
  for (int d = 0; d < days; ++d)
    for (VErivProject& p : ProjectList) {
      if (!p.IsPublished()) continue;
      // Has to run before the two additions, which read the figures of the day just collected.
      p.GetOneDayData();
      todayTotalDownload = engine::saturatingAdd(todayTotalDownload, p.lastDayDownload);
      todayTotalIncome = engine::saturatingAdd(todayTotalIncome, p.lastDayIncome);
    }
}

void CodingProjects::SentProjectIncomeMessage(ContactList& contacts) {
  // Runs even when nothing is published, which leaves both totals at zero; only the message
  // depends on a published project.
  CollectDays(1);
  if (AnyPublished()) SendDataMessage(contacts, kDaily);
}

void CodingProjects::SentProjectIncomeMessageVocation(ContactList& contacts) {
  CollectDays(kVacationDays);
  if (AnyPublished()) SendDataMessage(contacts, kVacation);
}

void CodingProjects::SentProjectIncomeMessageByLoad(ContactList& contacts) {
  todayTotalDownload = 0;
  todayTotalIncome = 0;
  incomePaid_ = false;
  // Sums the figures the projects already hold and does not call GetOneDayData, so loading a game
  // does not give them a further day.
  for (const VErivProject& p : ProjectList) {
    if (!p.IsPublished()) continue;
    todayTotalDownload = engine::saturatingAdd(todayTotalDownload, p.lastDayDownload);
    todayTotalIncome = engine::saturatingAdd(todayTotalIncome, p.lastDayIncome);
  }
  if (AnyPublished()) SendDataMessage(contacts, kDaily);
}

void CodingProjects::SendDataMessage(ContactList& contacts, const char* situation) {
  // Delivered unread; the message keeps the document it points into.
  if (pugi::xml_node script = LoadSendDataMessage(situation))
    contacts.SendWeChatMessage({dataDocument_, script});
}

pugi::xml_node CodingProjects::LoadSendDataMessage(const std::string& situation) {
  if (situation != kDaily && situation != kVacation) {
    engine::Log::warning("SomethingWrong: no data message for the situation \"" + situation + "\"");
    return {};
  }
  // Read at the first request and kept. After a failed load the pointer stays null, so the next
  // request tries again.
  if (!dataDocument_) dataDocument_ = InteractiveManager::LoadXml(kDataDocument);
  if (dataDocument_) {
    // The node is a handle into dataDocument_, not a copy, which is why the sender hands the
    // document over along with it.
    for (const pugi::xpath_node& n : engine::xml::select(*dataDocument_, "descendant::Dialogue"))
      if (engine::xml::attr(n.node(), "Situation") == situation) return n.node();
  }
  engine::Log::warning(std::string("SomethingWrong: ") + kDataDocument + " has no " + situation +
                       " message");
  return {};
}

void CodingProjects::PayTodayIncome() {
  // Covers a second card for the same figures as well as a day without income.
  if (incomePaid_ || todayTotalIncome <= 0) return;
  // Returns with incomePaid_ still false, so the income can be paid by a later call once there is
  // a player.
  if (!Player::Instance) {
    engine::Log::warning("CodingProjects: no player to pay the coding income");
    return;
  }
  Player::Instance->GainMoney(todayTotalIncome);
  incomePaid_ = true;
}

const CodingProjects::DataFeeling& CodingProjects::TodayDataFeeling(int downloads) {
  return BandOf(kTodayFeelings, downloads);
}

const CodingProjects::DataFeeling& CodingProjects::VocationDataFeeling(int downloads) {
  return BandOf(kVacationFeelings, downloads);
}

void CodingProjects::SayFeeling(const DataFeeling& feeling) {
  // The lowest band has mood 0 and only speaks its line. Without a player the mood gain is logged
  // and dropped, but the line is still said.
  if (feeling.mood > 0) {
    if (Player::Instance)
      Player::Instance->playerPropertise.HappinessRecover(static_cast<float>(feeling.mood));
    else
      engine::Log::warning("CodingProjects: no player to cheer up");
  }
  speech::SayMyWordAndShowGain(feeling.line);
}

void CodingProjects::SayTodayDataFeelling() const {
  SayFeeling(TodayDataFeeling(todayTotalDownload));
}

void CodingProjects::SayVocationDataFeelling() const {
  // Reads the same total as the daily comment but measures it against the holiday bands: 3000
  // downloads give mood 6 here and mood 4 for a single day.
  SayFeeling(VocationDataFeeling(todayTotalDownload));
}

}  // namespace game
