#pragma once
// The records that outlive runs in "/achivement.save": the achievements (made during a run,
// confirmed when it ends normally) and the endings (achieved once told), each belonging to one
// protagonist's page of the gallery, with the first two worlds' best graduation scores.
#include <cereal/types/string.hpp>
#include <cereal/types/vector.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "core/Types.h"
#include "engine/RecordCheck.h"

namespace game {

struct Achivement {
  MainCharacterName AchivementBelongTo = MainCharacterName::Pipi;
  std::string AchivementName;         // the key
  std::string AchivementStr;          // the description
  bool AchivementActiveself = false;  // made in the current run; provisional
  bool AchivementCheck = false;       // confirmed by a run that ended normally

  template <class A>
  void serialize(A& a) {
    a(AchivementBelongTo, AchivementName, AchivementStr, AchivementActiveself, AchivementCheck);
  }
};

struct Endding {
  MainCharacterName EnddingBelongTo = MainCharacterName::Pipi;
  std::string EnddingName;               // the key: the name of the ending shown
  std::string SingleEnddingContent;      // told to a player without a lover, "；"-separated
  std::string GirlFriendEnddingContent;  // told to a player with a lover
  bool IsEnddingAchived = false;
  std::string EnddingRequirment;  // shown in the gallery while not achieved

  template <class A>
  void serialize(A& a) {
    a(EnddingBelongTo, EnddingName, SingleEnddingContent, GirlFriendEnddingContent,
      IsEnddingAchived, EnddingRequirment);
  }
};

// The whole record of the file. Its layout is the one the file has always had (two lists and
// two scores), so a file written while the lists were still empty reads as it is.
struct AchivementSaver {
  static constexpr uint32_t kSaveVersion = 1;

  std::vector<Achivement> AchivementList;
  std::vector<Endding> EnddingList;
  int HightestScore = 0;        // the first world's best graduation score
  int HightestScoreXiaohu = 0;  // the second world's

  template <class A>
  void serialize(A& a) {
    a(AchivementList, EnddingList, HightestScore, HightestScoreXiaohu);
  }
  void checkRange(engine::RecordCheck& c) const;
};

}  // namespace game
