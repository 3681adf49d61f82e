#include "studies/RunFacts.h"

#include <cmath>

#include "characters/CharacterManager.h"
#include "core/hub/InteractiveManager.h"
#include "core/run/GameManager.h"
#include "studies/OfficeManager.h"

namespace game {

namespace run_facts {

namespace {

// Each reader below takes its owner's record as it is and looks for the field by its name, so
// that it reads the real value as soon as the owner keeps one, and the starting value until
// then.

int CountOwned(const auto& goods) {
  if constexpr (requires { goods.CommodityList; }) {
    int n = 0;
    for (const auto& c : goods.CommodityList)
      if (c.IsOwned) ++n;
    return n;
  } else {
    return 0;
  }
}

bool TopRank(const auto& ranked) {
  if constexpr (requires { ranked.lolRank == decltype(ranked.lolRank)::嘴强王者; }) {
    return ranked.lolRank == decltype(ranked.lolRank)::嘴强王者;
  } else {
    return false;
  }
}

// A project as held, by pointer or by value.
const auto& Deref(const auto& p) {
  if constexpr (requires { p->stat; })
    return *p;
  else
    return p;
}

long long Downloads(const auto& projects) {
  if constexpr (requires { projects.ProjectList; }) {
    long long sum = 0;
    for (const auto& entry : projects.ProjectList) {
      const auto& p = Deref(entry);
      if (p.stat == decltype(p.stat)::Pulishment) sum += p.totalDownload;
    }
    return sum;
  } else {
    return 0;
  }
}

bool President(const auto& info) {
  if constexpr (requires { info.UnionClass == decltype(info.UnionClass)::会长; }) {
    return info.UnionClass == decltype(info.UnionClass)::会长;
  } else {
    return false;
  }
}

int Contribution(const auto& info) {
  if constexpr (requires { info.Contribution; }) {
    return static_cast<int>(std::trunc(static_cast<double>(info.Contribution)));
  } else {
    return 0;
  }
}

const StudentInformation* Office() {
  GameManager* gm = GameManager::Instance.get();
  if (!gm || !gm->officeManager) return nullptr;
  return &gm->officeManager->studentInformation;
}

}  // namespace

int OwnedGoods() {
  InteractiveManager* hub = InteractiveManager::Instance.get();
  return hub ? CountOwned(hub->goods) : 0;
}

int ContactsWithFavourOf(int favour) {
  InteractiveManager* hub = InteractiveManager::Instance.get();
  CharacterManager* cm = CharacterManager::Instance.get();
  if (!hub || !cm) return 0;
  int n = 0;
  for (const std::string& name : hub->contacts.MailListNames) {
    const Character* c = cm->GetCharacter(name);
    if (c && c->relationshipAndFavorite.GetFavoriteDegree() >= favour) ++n;
  }
  return n;
}

int WinPoints() {
  InteractiveManager* hub = InteractiveManager::Instance.get();
  return hub ? hub->rankedGame.WinPoint : 0;
}

bool HasTopRank() {
  InteractiveManager* hub = InteractiveManager::Instance.get();
  return hub && TopRank(hub->rankedGame);
}

long long PublishedDownloads() {
  InteractiveManager* hub = InteractiveManager::Instance.get();
  return hub ? Downloads(hub->codingProjects) : 0;
}

bool IsUnionPresident() {
  const StudentInformation* info = Office();
  return info && President(*info);
}

int UnionContribution() {
  const StudentInformation* info = Office();
  return info ? Contribution(*info) : 0;
}

}  // namespace run_facts

}  // namespace game
