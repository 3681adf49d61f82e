// The first world's part-time jobs (the notice board of the student centre) and the training
// school's classes. Pay goes through the protagonist's job efficiency.
#include <string>
#include <string_view>

#include "characters/DialogueManager.h"
#include "characters/items/ItemSteps.h"
#include "characters/items/PlaceHandlers.h"
#include "core/hub/InteractiveManager.h"
#include "core/player/Player.h"
#include "core/player/PlayerPropertise.h"
#include "engine/Log.h"

namespace game::items {
namespace {

using namespace game::item;

constexpr const char* kWorking = "兼职中";
constexpr const char* kTraining = "培训中";

constexpr const char* kTempJob = "临时兼职";
constexpr const char* kWaiter = "服务员";
constexpr const char* kTempJobFull = "谢谢这位同学的帮忙，今天已经不需要人手了。";
constexpr const char* kTempJobThanks = "感谢你今天过来，真是帮了大忙了。";

// The name under which the hub is asked for the suit, so it has to match the commodity's name
// exactly.
constexpr const char* kSuit = "西装";
constexpr const char* kSalesNeedsSuit = "这个兼职对着装有要求啊，我必须先买一套西装才能去做。";
constexpr std::string_view kSalesLines[] = {
    "带客户到处跑真的累死了，我以后绝对不要当销售。。。",
    "一整天都在对客户强颜欢笑，终于可以摘下面具了。",
    "社畜的日子，真是不好过啊。",
};
constexpr const char* kSalesEvent = "你跑完了今天的销售兼职，虽然累但也赚了挺多钱。";

// The refusal below names this 100 too, so both must be changed together.
constexpr float kTutorCharm = 100;
constexpr const char* kTutorNeedsCharm =
    "这个兼职写着要求形象上佳的同学，至少魅力100以上才接受，好难啊。";
constexpr std::string_view kTutorLines[] = {
    "今天这个高中生，居然连sin45度等于多少都不知道。。。真是没救了。",
    "嘛，今天教了个小女孩，超萌的，保护欲一下就上来了。",
    "烦死了，学生不听话真是气死个人，现在终于懂得以前老师的感受了。",
};
constexpr const char* kTutorEvent = "你完成了今天的家教，挣了一大笔钱。";

constexpr const char* kReceptionist = "接待员";
constexpr const char* kSubjectClassTooEarly =
    "不好意思，我们培训班只对有学科基础的同学开放，请二年级以后再来吧。";
constexpr const char* kSubjectClassLine = "虽然培训班是很贵，但是效果确实是有的阿。";
constexpr const char* kSubjectClassEvent = "你参加完培训班，学到了很多。";
constexpr const char* kAssistant = "培训助理";
constexpr const char* kExamClassTooEarly =
    "对不起，我们培训班针对备战考研的同学，只对三年级以后的同学开放呢。";
constexpr const char* kExamClassLine = "这些培训老师都是专业的啊，各个学科都很拿手。";
constexpr const char* kExamClassEvent = "你参加完考研培训班，得到了全方面发展。";

// The refusals of the jobs and classes without a daily limit leave the refund in the log.
void GiveBackAndNote(const OptionInfo& option) {
  // Returns the costs and logs them, but neither speaks nor ends the handler: the caller still has
  // to say its line and return, or the job would run after the refund.
  GiveBack(option);
  engine::Log::info("info.ActionPointComsume " + std::to_string(option.ActionPointComsume));
}

void 临时兼职(const OptionInfo& option) {
  if (Marked(kTempJob)) {
    Refuse(option, NobodyWithGains(kWaiter, kTempJobFull));
    return;
  }
  Cover(kWorking, [] {
    // 400 is the base pay; the amount earned depends on the job efficiency.
    Wallet().GainMoneyByPartTimeJob(400);
    Me().HappinessLoseInfix(3);
    Speech().SayNobodyWordAndShowGain(kWaiter, kTempJobThanks);
    // Set within the covered work, together with the pay. This is the one job here with a daily
    // limit; the others test a condition of the player instead.
    Mark(kTempJob);
  });
}

void 销售兼职(const OptionInfo& option) {
  // Ownership is tested and the suit is not used up, so one suit serves for any number of sales
  // jobs.
  if (!Hub().IsCommodityOwn(kSuit)) {
    GiveBackAndNote(option);
    Speech().SayMyWordAndShowGain(kSalesNeedsSuit);
    return;
  }
  Cover(kWorking, [] {
    Wallet().GainMoneyByPartTimeJob(300);
    Me().HappinessLoseInfix(5);
    Speech().SayWordAndEventOccur(PickLine(kSalesLines), kSalesEvent);
  });
}

void 家教兼职(const OptionInfo& option) {
  // Charm of exactly 100 is accepted and 99 is refused with the costs returned.
  if (Me().GetCharm() < kTutorCharm) {
    GiveBackAndNote(option);
    Speech().SayMyWordAndShowGain(kTutorNeedsCharm);
    return;
  }
  Cover(kWorking, [] {
    Wallet().GainMoneyByPartTimeJob(500);
    Me().HappinessLoseInfix(3);
    // The line is picked while the covered step runs, so a refused player causes no draw.
    Speech().SayWordAndEventOccur(PickLine(kTutorLines), kTutorEvent);
  });
}

void 理科培训班(const OptionInfo& option) {
  // Opens from the second year. SchoolYearNumber yields 1 when there is no GameManager, so the
  // class is refused then as well.
  if (SchoolYearNumber() < 2) {
    GiveBackAndNote(option);
    Speech().SayNobodyWordAndShowGain(kReceptionist, kSubjectClassTooEarly);
    return;
  }
  Cover(kTraining, [] {
    Me().GainWisdomAndTalk(250);
    Speech().SayWordAndEventOccur(kSubjectClassLine, kSubjectClassEvent);
  });
}

void 文科培训班(const OptionInfo& option) {
  // Same entry rule and texts as the science class, but the gain goes to memory instead of wisdom.
  // A change to the rule has to be made in both.
  if (SchoolYearNumber() < 2) {
    GiveBackAndNote(option);
    Speech().SayNobodyWordAndShowGain(kReceptionist, kSubjectClassTooEarly);
    return;
  }
  Cover(kTraining, [] {
    Me().GainMenmeryAndTalk(250);
    Speech().SayWordAndEventOccur(kSubjectClassLine, kSubjectClassEvent);
  });
}

void 考研培训班(const OptionInfo& option) {
  // Opens a year later than the subject classes, and its refusal goes through Refuse without the
  // log entry.
  if (SchoolYearNumber() < 3) {
    Refuse(option, NobodyWithGains(kAssistant, kExamClassTooEarly));
    return;
  }
  Cover(kTraining, [] {
    // Unlike the fixed 250 of the subject classes, this grows with the player: memory 300,
    // imagination 120 and wisdom 95 gain 30, 12 and 9. Below 10 an attribute gains nothing.
    RaiseByShare(0.1);
    Speech().SayWordAndEventOccur(kExamClassLine, kExamClassEvent);
  });
}

// The three jobs and three classes share one table, so one call to PipiJobsHandlers supplies both
// the notice board and the training school.
constexpr ItemHandlerEntry kHandlers[] = {
    {"临时兼职", &临时兼职},     {"销售兼职", &销售兼职},     {"家教兼职", &家教兼职},
    {"理科培训班", &理科培训班}, {"文科培训班", &文科培训班}, {"考研培训班", &考研培训班},
};

}  // namespace

std::span<const ItemHandlerEntry> PipiJobsHandlers() { return kHandlers; }

}  // namespace game::items
