// The first world's library: the slacker and the top student at their tables, the reading club,
// the three shelves to browse and the four to take a book from, reading the book in hand at a
// seat, the rules card and the library job.
#include <string>

#include "characters/Character.h"
#include "characters/CharacterManager.h"
#include "characters/ItemHandlers.h"
#include "characters/ItemPattern.h"
#include "characters/LibraryRecord.h"
#include "core/calendar/GlobalMemery.h"
#include "core/calendar/Timer.h"
#include "core/hub/InteractiveManager.h"
#include "core/player/Player.h"
#include "engine/Log.h"
#include "engine/Random.h"

namespace game {

namespace {

using namespace item;

constexpr const char* kSlacker = "学渣";
constexpr const char* kTopStudent = "学霸";
constexpr const char* kLibrarian = "图书管理员";
// The talks that finally get through to either of them.
constexpr int kTalksToConvince = 10;
// The count is tested before it is raised, so counts 0, 1 and 2 let a talk through and 3 refuses
// the next.
constexpr int kGameTalksADay = 3;
// The top student's refusal quotes this number in its text, so the two have to change together.
constexpr float kWisdomToAskTheTopStudent = 2500;
// This and the next are entries of the one-day memory. Each is looked up before the activity and
// added after it, so both places have to use the same constant.
constexpr const char* kAskedTopStudent = "与学霸请教问题";
constexpr const char* kWentToReadingClub = "已经参加读书会";

// ---- the slacker and the top student ----

void 讨论游戏(const OptionInfo& option) {
  // Refusals come first and return, so they neither draw at random nor use up one of the day's
  // talks.
  if (Hub().rankedGame.WinRate >= 50) {
    Refuse(option,
           NobodyWithGains(kSlacker, "额，你现在游戏理解已经很好了，我已经没有可以教你的了。"));
    return;
  }
  if (GlobalMemery::学渣讨论游戏次数 >= kGameTalksADay) {
    Refuse(option, NobodyWithGains(kSlacker, "今天咱们不是聊过很多了嘛，别烦我，我要睡觉。。。"));
    return;
  }
  const float v = engine::Random::value();
  const std::string line = Pick({"没办法，我天生就不是一块学习的料，但是我打游戏挺有心得的。",
                                 "可以啊，虽然我经常挂科，但是打游戏我可不差，我来教你几招。",
                                 "来来，这里有个主播的游戏视频，这波操作很有学习的价值。"});
  // About half of the talks raise the win rate; the others give just the line.
  if (v > 0.5f) {
    Hub().WinRateIncrease(5);
    Say(NobodyAndEvent(kSlacker, line, "你在和学渣讨论游戏的过程中似乎有所领悟"));
  } else {
    Say(NobodyWithGains(kSlacker, line));
  }
  // Counts the talk whether or not it helped.
  ++GlobalMemery::学渣讨论游戏次数;
}

void 劝说(const OptionInfo& option) {
  // A reference, so the increment at the end changes the shared counter. Counting from 0, the
  // first ten talks give an ordinary line, the eleventh finds 10 and gives the reward, and the
  // count of 11 then refuses all later ones. The reward is therefore given once.
  int& talks = GlobalMemery::TalkWithXuezha;
  if (talks > kTalksToConvince) {
    Refuse(option, NobodyWithGains(kSlacker, "不用再劝我了，我知道要好好学习了。"));
    return;
  }
  if (talks == kTalksToConvince) {
    Me().HappinessRecover(25);
    Say(NobodyAndEvent(kSlacker,
                       "嗯。。。你来和我说了那么多次，我好像有点懂了，确实还是应该好好学习。",
                       "学渣在你的劝说下，似乎终于懂得了学习才能改变命运。"));
  } else {
    Say(NobodyWithGains(
        kSlacker, Pick({"没办法，我天生就不是一块学习的料，所以我还是放弃学习算了。",
                        "我也不想在图书馆打游戏，因为舍友在宿舍学习的时候整天说我打游戏太吵了。",
                        "其实你仔细看看嘛，很多同学在图书馆假装看书，其实就是在玩手机。；我从来都是"
                        "光明正大地玩，我起码比他们进步。",
                        "有趣的事情那么多，都想去尝试一下，就是不想学习。"})));
  }
  ++talks;
}

void 请教(const OptionInfo& option) {
  // Exactly 2500 is enough. This test comes before the daily one, so someone below the mark hears
  // about wisdom whatever the day's memory holds.
  if (Me().GetWisdom() < kWisdomToAskTheTopStudent) {
    Refuse(option,
           NobodyWithGains(
               kTopStudent,
               "不行啊，你的智商太低了，我就算跟你解释你也听不懂；等你智商有2500了再来吧。"));
    return;
  }
  if (GlobalMemery::OneDayMemeryContains(kAskedTopStudent)) {
    Refuse(option,
           NobodyWithGains(kTopStudent, "今天不是给你解答过疑惑了嘛，不要再打扰我学习了。"));
    return;
  }
  Me().GainMenmeryAndTalk(100);
  Say(NobodyWithGains(
      kTopStudent,
      Pick(
          {"这个问题其实很简单，做一个变换，然后就可以泰勒展开了。",
           "这个证明不难，你观察一下左式是一个卷积形式，你构造一个这样的虚函数，然后就容易证明了。",
           "这题我给你讲一下思路吧，先把他们写成矩阵形式，然后对比一下矩阵的秩。"})));
  // Added after the help is given, so a refusal does not use up the day's question.
  GlobalMemery::OneDayMemeryStr.emplace_back(kAskedTopStudent);
}

void 膜拜(const OptionInfo& option) {
  // The same ladder as 劝说 on a counter of its own: ordinary lines below 10, the reward at exactly
  // 10, refusals above.
  int& talks = GlobalMemery::TalkWithXueba;
  if (talks > kTalksToConvince) {
    Refuse(option, NobodyWithGains(kTopStudent,
                                   "与其来膜拜我，还不如多找找自己喜欢的事情，去把它做到最好。"));
    return;
  }
  if (talks == kTalksToConvince) {
    Me().WisdomGainEverydayIncreasAndTalk(15);
    Say(NobodyAndEvent(kTopStudent,
                       "你来找我那么多次，你也应该懂了吧。我就算被你们称为学霸，其实我也只是一个喜"
                       "欢看书的普通人。",
                       "你通过和学霸的沟通，逐渐明白了兴趣才是最好的老师。"));
  } else {
    Say(NobodyWithGains(kTopStudent,
                        Pick({"我知道，有很多人都像你一样膜拜我。这种现象说明现在社会太浮躁了。",
                              "你们膜拜我，是因为你们把学习看得太功利了。然而，学习是一个积累的过程"
                              "，哪可能一步登天啊。",
                              "你们喜欢玩游戏，于是整天研究怎么样上分。我喜欢看书，于是整天研究书里"
                              "的知识。；自然而然地，你们打游戏越来越厉害，我成绩越来越好。",
                              "我们其实都是普通人，只是兴趣不同，观念不同，选择不同。造就了每个人不"
                              "同的人生罢了。"})));
  }
  ++talks;
}

// ---- the reading club ----

void 参加读书会(const OptionInfo& option) {
  if (GlobalMemery::OneDayMemeryContains(kWentToReadingClub)) {
    Refuse(option, OwnWithGains("读书会快要结束了，下次再来吧。"));
    return;
  }
  // The three themes have equal weights. Their names are string literals, which live as long as
  // the program, so the view can be captured by the callback below.
  const std::string_view theme = Draw({{"读科普", 1}, {"读艺术", 1}, {"读古典", 1}});
  Cover("读书会", [theme] {
    if (theme == "读科普") {
      Me().GainWisdomAndTalk(200);
      Say(
          OwnAndEvent("这次读了本自然科学的著作，分享人给我们讲解了很多个书中常见的问题。；大家在读"
                      "后也一起参与了讨论，还挺有意义的一天。",
                      "这次读书会的主题是自然科学，你在读书会上收获良多。"));
    } else if (theme == "读艺术") {
      Me().GainImaginaryAndTalk(200);
      Say(OwnAndEvent("这次读的是欧洲艺术史有关的书，这本书的插画很美，简直让人联想翩翩。",
                      "这次读书会的主题是文学艺术，你在读书会上收获良多。"));
    } else {
      // Takes the remaining theme, 读古典; a theme added to the draw needs a branch of its own or it
      // would land here.
      Me().GainMenmeryAndTalk(200);
      Say(OwnAndEvent("这次读的是一本经典的古籍，老师耐心地讲解了古书中的生僻字，实在是太贴心了。",
                      "这次读书会的主题是古籍经典，你在读书会上收获良多。"));
    }
    // Recorded inside the covered step together with the gains, so the entry stands for a visit
    // that was carried out.
    GlobalMemery::OneDayMemeryStr.emplace_back(kWentToReadingClub);
  });
}

// ---- browsing the shelves ----

// The gains of a book found on a shelf, by how good it was.
struct ShelfGains {
  // Plain function pointers, so the lambdas that fill them cannot capture anything; they reach the
  // player through Me().
  void (*veryGood)();
  void (*good)();
  void (*ordinary)();
  BookType kind;
};

void Browse(const ShelfGains& shelf) {
  // The callers pass a temporary, so the shelf is captured by copy and the callback does not
  // depend on it still being there.
  Cover("读书", [shelf] {
    // The quality is found inside the covered step and decides both the gain and the line.
    switch (Hub().FindBooks()) {
      case BookLevel::很好:
        shelf.veryGood();
        Say(OwnAndEvent(
            Pick({"这本书，简直是神作啊。值得多看几遍。",
                  "这本书实在是这个领域的集大成作，真是读一本顶十本。",
                  "这本书从开篇到结尾，简直高潮迭起，荡气回肠。；如果每天都能读到这样的书就好了。",
                  "不说了，这本书我要自己买一本收藏。实在是太经典了。"}),
            "你找到了一本非常优秀的书，读完之后感触良多。"));
        break;
      case BookLevel::好:
        shelf.good();
        Say(OwnAndEvent(Pick({"这本书还行，读完之后有些收获。", "这本书还挺有深度的，是本好书。",
                              "这个书总结的很好，感觉自己的知识得到了升华。",
                              "今天真棒，读了一本很有营养的书。"}),
                        "你找到了一本不错的书，读完之后有一定收获。"));
        break;
      case BookLevel::一般:
        shelf.ordinary();
        Say(OwnAndEvent(Pick({"这本书挺一般的，读完之后收获不多。",
                              "随便找到一本书，读完了发现内容很浅显，没啥收获。",
                              "果然下次还是得多花点时间找书，这本书很普通。",
                              "嗯。。。就这样完了？全书讲了个什么都稀里糊涂的。"}),
                        "你找到一本普通的书，读完了之后收获很有限。"));
        break;
    }
    // Runs for all three levels, so an ordinary book is counted for its kind as well.
    Hub().ReadABook(shelf.kind);
  });
}

// The better books also raise the daily gain: 2 a day and 50 at once for a very good one, 1 and 35
// for a good one, just 20 at once for an ordinary one.
void 找科普读物(const OptionInfo&) {
  Browse({[] {
            Me().WisdomGainEverydayIncreasAndTalk(2);
            Me().GainWisdomAndTalk(50);
          },
          [] {
            Me().WisdomGainEverydayIncreasAndTalk(1);
            Me().GainWisdomAndTalk(35);
          },
          [] { Me().GainWisdomAndTalk(20); }, BookType::科普读物});
}

// This shelf has no daily gain; its better books pay more at once instead, 60 and 40 against the
// 50 and 35 of the other two shelves.
void 找古籍经典(const OptionInfo&) {
  Browse({[] { Me().GainMenmeryAndTalk(60); }, [] { Me().GainMenmeryAndTalk(40); },
          [] { Me().GainMenmeryAndTalk(20); }, BookType::古籍经典});
}

void 找文学艺术(const OptionInfo&) {
  Browse({[] {
            Me().ImaginaryGainEverydayIncreaseAndTalk(2);
            Me().GainImaginaryAndTalk(50);
          },
          [] {
            Me().ImaginaryGainEverydayIncreaseAndTalk(1);
            Me().GainImaginaryAndTalk(35);
          },
          [] { Me().GainImaginaryAndTalk(20); }, BookType::文学艺术});
}

void 读图书馆守则(const OptionInfo&) {
  Say(
      Own("上面写着：；从书架上拿书的时候，一次只能拿一本哦。；只有从书架上拿了书以后，才能在自习座"
          "位上自习哦。；每本书有好坏之分，自习的效果也不同哦。"));
}

// ---- taking a book to read at a seat ----

// A shelf's three titles and what the protagonist says on finding each.
struct Shelf {
  // The titles are more than text to show: the chosen one is stored as the book in hand and looked
  // up in kBooks, so each must match an entry there exactly.
  const char* ordinary;
  const char* good;
  const char* veryGood;
  std::string (*ordinaryLine)(const std::string& title);
  std::string (*goodLine)(const std::string& title);
  std::string (*veryGoodLine)(const std::string& title);
};

// The frame shared by the ordinary finds of all four shelves; the remark is the part that differs.
std::string Ordinary(const std::string& title, const char* remark) {
  return "似乎好点的书都被拿光了，只找到这本《" + title + "》，；" + remark +
         "；（找到了一本普通的书）";
}

// The fields are positional, ordinary, good and very good, first for the titles and then for the
// lines. Swapping two titles would pair them with the wrong speech without any compile error.
const Shelf kMaths = {
    "五年高考三年模拟",
    "几何原本",
    "自然哲学的数学原理",
    [](const std::string& t) { return Ordinary(t, "好吧，将就看一看吧。"); },
    [](const std::string& t) {
      return "听说这本《" + t +
             "》很值得一看，毕竟是古代先贤的著作啊，；就决定是这本了。；（找到了一本还不错的书）";
    },
    [](const std::string& t) {
      return "近代科学巨匠的著作《" + t +
             "》！！，居然被我发现了，今天运气不错。；（找到了一本还很棒的书）";
    }};
const Shelf kPictures = {"漫画技法",
                         "印象派画集",
                         "国画鉴赏",
                         [](const std::string& t) {
                           return Ordinary(t, "虽然我对漫画不太感兴趣，但是还是将就将就吧。");
                         },
                         [](const std::string& t) {
                           return "找到本《" + t +
                                  "》里面的画真的是很好看。；（找到了一本不错的书）";
                         },
                         [](const std::string& t) {
                           return "果然还是国画看起来赏心悦目啊，这本《" + t +
                                  "》必须好好欣赏一番。；（找到了一本很棒的书）";
                         }};
const Shelf kScienceFiction = {
    "月寻",
    "2001年：太空漫游",
    "三体",
    [](const std::string& t) { return Ordinary(t, "感觉是无名作家写的，算了，随便看看。"); },
    [](const std::string& t) {
      return "哇，这是上世纪的杰作啊，《" + t + "》，必须看一看。；（找到了一本不错的书）";
    },
    [](const std::string& t) {
      return "我找到了什么！当代科幻名家的《" + t +
             "》，没想到居然没被借走，赶紧拿下来再说。；（找到了一本很棒的书）";
    }};
const Shelf kStories = {
    "网文天下",
    "故事会",
    "花花公子",
    [](const std::string& t) { return Ordinary(t, "可是我并不是很喜欢看网络小说啊。"); },
    [](const std::string& t) {
      return "额，《" + t + "》啊，是童年的记忆。看看也行。；（找到了一本不错的书）";
    },
    [](const std::string& t) {
      return "我没看错吧，图书馆里居然找得到《" + t +
             "》？！我得偷偷地拿才行。；（找到了一本很棒的书）";
    }};

void Take(const Shelf& shelf) {
  // Taken as relative weights, 3, 2 and 1 out of 6 make half of the finds ordinary, a third good
  // and a sixth very good.
  const std::string_view tier =
      Draw({{"NormalBookRate", 3}, {"GoodBookRate", 2}, {"VeryGoodBookRate", 1}});
  std::string title, line;
  if (tier == "VeryGoodBookRate") {
    title = shelf.veryGood;
    line = shelf.veryGoodLine(title);
  } else if (tier == "GoodBookRate") {
    title = shelf.good;
    line = shelf.goodLine(title);
  } else {
    title = shelf.ordinary;
    line = shelf.ordinaryLine(title);
  }
  // Has to come before the assignment below; afterwards the title is never empty and even a first
  // book would be announced as an exchange.
  if (!GlobalMemery::CurrentSelectBook.empty()) line = "换一本书吗，也行。；" + line;
  // Overwrites the former title, so one book at most is in hand.
  GlobalMemery::CurrentSelectBook = title;
  Say(Own(line));
}

// The handler table takes functions of an option, so each shelf gets a thin wrapper around Take.
void 拿数学书(const OptionInfo&) { Take(kMaths); }
void 拿画册(const OptionInfo&) { Take(kPictures); }
void 拿科幻作品(const OptionInfo&) { Take(kScienceFiction); }
void 拿娱乐小说(const OptionInfo&) { Take(kStories); }

// What reading a title gives: the quiet outcome, and the one with an event (the same for the
// light reading, which has none).
struct Book {
  // The key compared with the book in hand; it must be unique in the table.
  const char* title;
  void (*quiet)();
  // May be null, so it is tested before the call. It receives the option because an event can give
  // part of its cost back.
  void (*event)(const OptionInfo& option);
};

// Each of the twelve titles on the four shelves has its entry here; a title added to a shelf needs
// one too, or reading it ends in the unknown branch of 读手上的书.
const Book kBooks[] = {
    {"五年高考三年模拟",
     [] {
       Me().GainWisdomAndTalk(25);
       Me().HappinessLoseInfix(3);
       Say(OwnWithGains("果然做做高中数学题还是差点意思，现在看来这些题目已经不是很难了呢。"));
     },
     [](const OptionInfo&) {
       Me().GainWisdomAndTalk(25);
       Me().HappinessRecover(5);
       Say(NobodyAndEvent(
           "路人甲", "哎！你看的这不是五三嘛，居然还能在图书馆找到这本书；这也是我的高中记忆啊。",
           "因为这个偶然的契机，你和坐你身边的陌生小哥谈起了高中趣事，你觉得挺开心。"));
     }},
    {"几何原本",
     [] {
       Me().GainWisdomAndTalk(40);
       Me().HappinessLoseInfix(3);
       Say(OwnWithGains("几何学确实挺深奥的，但是也很有意思。"));
     },
     [](const OptionInfo& option) {
       // Falling asleep brings no wisdom. The option's action points are given back and the call
       // below adds 10 more.
       GiveBack(option, Refund::ActionPointsOnly);
       Clock().ActionPointRecover(10);
       Say(OwnAndEvent("Zzz。。。；唉呀，一不小心睡着了！！", "你看书的时候一不小心睡着了。"));
     }},
    {"自然哲学的数学原理",
     [] {
       Me().GainWisdomAndTalk(60);
       Me().HappinessLoseInfix(3);
       Say(OwnWithGains(
           "几百年前的人就能把天上地下的运动写得这么明白，写出这本书的人真是了不起。"));
     },
     [](const OptionInfo&) {
       Me().GainWisdomAndTalk(100);
       CharacterManager* cm = CharacterManager::Instance.get();
       // Without the character manager or the person just the favour is left out; the wisdom and
       // the talk still come.
       if (Character* c = cm ? cm->GetCharacter("啊聪") : nullptr)
         c->relationshipAndFavorite.FavoriteDegreeIncrease(5);
       Say(CharacterAndEvent(
           "啊聪",
           "你也喜欢数学吗？这本书现在会借来看的人可不多了。；看不懂的话也很正常，没事，我教你。",
           "获得了啊聪的指导，感觉自己的水平突飞猛进了。"));
     }},
    {"漫画技法",
     [] {
       Me().GainImaginaryAndTalk(25);
       Say(OwnWithGains("嗯，这些二次元妹纸的画风真好看。。。；咳咳，我并没有奇怪的想法。"));
     },
     [](const OptionInfo&) {
       Me().GainImaginaryAndTalk(50);
       Say(OwnAndEvent("原来画漫画没有想象中那么难呀，感觉领悟了些什么。",
                       "你对画漫画有了新的领悟。"));
     }},
    {"印象派画集",
     [] {
       Me().GainImaginaryAndTalk(40);
       Say(OwnWithGains("画出这些明亮画面的画家，一辈子却过得那么穷苦，想想真让人心疼。"));
     },
     [](const OptionInfo&) {
       Me().GainImaginaryAndTalk(40);
       Me().GainMenmeryAndTalk(20);
       Me().HappinessRecover(3);
       Say(NobodyAndEvent(
           "美术生",
           "你在看的这幅，就是画集里最出名的那幅睡莲吧？；你要是感兴趣，我可以给你讲一下午的美术史"
           "哦。",
           "一位学美术的小姐姐突然给你讲起了美术史，你虽然不太感兴趣但也不好意思拒绝。"));
     }},
    {"国画鉴赏",
     [] {
       Me().GainImaginaryAndTalk(60);
       Say(OwnWithGains("这幅八骏图画得真是神了，每一匹马都像要从纸上奔出来一样。"));
     },
     [](const OptionInfo&) {
       Me().GainImaginaryAndTalk(100);
       Me().HappinessRecover(5);
       Say(NobodyAndEvent("教授",
                          "年轻人，喜欢国画啊？真是难得。；我之前以为现在的小孩只会喜欢西方的那些东"
                          "西，现在看来国粹有望啊",
                          "得到了一名教授的赞扬，你感觉心里美滋滋。"));
     }},
    {"月寻",
     [] {
       Me().GainCreativeAndTalk(25);
       Say(OwnWithGains("嗯。。。是个无名作者写的短篇小说，虽然设定不错，但是文笔挺一般的。"));
     },
     [](const OptionInfo&) {
       // The same creative gain as the quiet reading; the event adds the charm.
       Me().GainCreativeAndTalk(25);
       Me().GainCharmAndTalk(5);
       Say(NobodyAndEvent(
           "奇怪的小伙",
           "额。。。你好，可不可以请问你。。。；。。。这本书好不好看，合不合你的胃口呢。",
           "一位莫名其妙的小伙突然问起你的阅读感想来，然后他说他是这本小说的作者，你大吃一惊。"));
     }},
    {"2001年：太空漫游",
     [] {
       Me().GainCreativeAndTalk(40);
       Say(OwnWithGains("书中的奇妙世界，主人公的奇妙经历真好看啊。"));
     },
     [](const OptionInfo&) {
       Me().GainCreativeAndTalk(100);
       // Taken on top of what the option itself cost, as the price of the larger gain of 100
       // instead of 40.
       Clock().ActionPointLose(20);
       Say(OwnAndEvent("一不小心就看入迷了，被书中的世界给吸引了啊。",
                       "你看书看入迷了，等你回过神来以后已经过了很久。"));
     }},
    {"三体",
     [] {
       Me().GainCreativeAndTalk(60);
       Say(OwnWithGains("到底是怎样的想象力才能写出这样的科幻史诗？粉了粉了。"));
     },
     [](const OptionInfo&) {
       Me().GainCreativeAndTalk(100);
       Me().GainWisdomAndTalk(40);
       Say(
           OwnAndEvent("唉，要看懂这本小说，得掌握好多物理知识啊，又是相对论，又是量子力学的。。。"
                       "；不说了，我先找几本科普书看看。",
                       "你看小说的同时，还翻出基本科普书对照阅读，你感觉自己的知识有了长进。"));
     }},
    {"网文天下",
     [] {
       // The light books give happiness and no ability: 4, 6 and 8 from the ordinary title to the
       // very good one, the last also costing 2 health.
       Me().HappinessRecover(4);
       Say(OwnWithGains("不得不承认，这些网络小说看起来确实过瘾啊。"));
     },
     nullptr},
    {"故事会",
     [] {
       Me().HappinessRecover(6);
       Say(OwnWithGains("这些故事。。。真的有那么离奇吗？不会都是编的吧？"));
     },
     nullptr},
    {"花花公子",
     [] {
       Me().HappinessRecover(8);
       Me().HealthLose(2);
       Say(OwnWithGains("咳咳，这本书得在角落里，偷偷地看才行。；如果被哪个女生看到就不好了。"));
     },
     nullptr},
};

void 读手上的书(const OptionInfo& option) {
  // Only the action points come back: the seat itself is what the option paid for.
  if (GlobalMemery::CurrentSelectBook.empty()) {
    Refuse(option,
           Own("现在手上什么书都没拿到呢，先去书架上拿本书吧。；如果忘记了图书馆使用守则可以去旁边"
               "的牌子看看。"),
           Refund::ActionPointsOnly);
    return;
  }
  const Book* book = nullptr;
  for (const Book& b : kBooks)
    if (GlobalMemery::CurrentSelectBook == b.title) book = &b;
  // Reached when the stored title matches no entry; it is reported with the handler's name and
  // nothing is read.
  if (!book) {
    Unknown("读手上的书", GlobalMemery::CurrentSelectBook);
    return;
  }
  // Taken as relative weights, 3 to 1 gives an event in about one reading out of four. It is drawn
  // before the covered step, which just plays the result.
  const bool event = Draw({{"NothingHappen", 3}, {"EventHappen", 1}}) == "EventHappen";
  // The pointer leads into the constant table and stays valid; the option arrives by reference and
  // is copied for the callback. The book stays in hand afterwards, so it can be read again.
  Cover("Reading", [book, event, option] {
    // A drawn event without a function falls back to the quiet outcome, as happens with the three
    // light books.
    if (event && book->event)
      book->event(option);
    else
      book->quiet();
  });
}

void 图书馆兼职(const OptionInfo&) {
  // Pay, the loss of 3 happiness and the thanks all belong to the covered step.
  Cover("工作中", [] {
    Wallet().GainMoneyByPartTimeJob(160);
    Me().HappinessLoseInfix(3);
    Say(NobodyWithGains(kLibrarian, "谢谢你今天的帮忙，欢迎下次在过来哦。"));
  });
}

// The strings are what an option's ActivityName is compared with, exactly, so renaming a function
// is free while changing a string cuts off the options that use it.
const ItemHandlerEntry kHandlers[] = {
    {"讨论游戏", &讨论游戏},
    {"劝说", &劝说},
    {"请教", &请教},
    {"膜拜", &膜拜},
    {"参加读书会", &参加读书会},
    {"找科普读物", &找科普读物},
    {"找古籍经典", &找古籍经典},
    {"找文学艺术", &找文学艺术},
    {"读图书馆守则", &读图书馆守则},
    {"拿数学书", &拿数学书},
    {"拿画册", &拿画册},
    {"拿科幻作品", &拿科幻作品},
    {"拿娱乐小说", &拿娱乐小说},
    {"读手上的书", &读手上的书},
    {"图书馆兼职", &图书馆兼职},
};

}  // namespace

// The table has static storage, so the span stays valid after the return.
std::span<const ItemHandlerEntry> LibraryItemHandlers() { return kHandlers; }

}  // namespace game
