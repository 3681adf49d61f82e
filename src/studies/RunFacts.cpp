/*
 * Computes each figure on demand from the live managers and stores nothing. Every query looks its
 * manager up again and falls back to zero or false when it is absent, so callers need no checks of
 * their own.
 */
#include "studies/RunFacts.h"

#include <cmath>

#include "characters/CharacterManager.h"
#include "core/hub/InteractiveManager.h"
#include "core/run/GameManager.h"
#include "phone/Commodity.h"
#include "phone/RankedGame.h"
#include "phone/VErivProject.h"
#include "studies/OfficeManager.h"
#include "studies/StudentInformation.h"

namespace game {

namespace run_facts {

namespace {

// The office's career record; the office exists only in the third world, and a run may lack it.
const StudentInformation* Office() {
  GameManager* gm = GameManager::Instance.get();
  if (!gm || !gm->officeManager) return nullptr;
  // Points into the manager's own record, so it is meant for immediate use and must not outlive
  // the manager.
  return &gm->officeManager->studentInformation;
}

}  // namespace

int OwnedGoods() {
  InteractiveManager* hub = InteractiveManager::Instance.get();
  if (!hub) return 0;
  int n = 0;
  for (const Commodity& c : hub->goods.CommodityList)
    if (c.IsOwned) ++n;
  return n;
}

int ContactsWithFavourOf(int favour) {
  InteractiveManager* hub = InteractiveManager::Instance.get();
  CharacterManager* cm = CharacterManager::Instance.get();
  // Both are needed: the hub supplies the contact names, the character manager their favour.
  if (!hub || !cm) return 0;
  int n = 0;
  for (const std::string& name : hub->contacts.MailListNames) {
    const Character* c = cm->GetCharacter(name);
    // A listed name without a character is skipped, and the threshold is inclusive: a favour of 60
    // counts when 60 is asked for.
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
  return hub && hub->rankedGame.lolRank == LOLRank::嘴强王者;
}

long long PublishedDownloads() {
  InteractiveManager* hub = InteractiveManager::Instance.get();
  if (!hub) return 0;
  // Adds up in long long so that the total over several projects has room beyond an int.
  long long sum = 0;
  for (const VErivProject& p : hub->codingProjects.ProjectList)
    if (p.IsPublished()) sum += p.totalDownload;
  return sum;
}

bool IsUnionPresident() {
  const StudentInformation* info = Office();
  return info && info->UnionClass == StudentUnionClass::会长;
}

int UnionContribution() {
  const StudentInformation* info = Office();
  // Drops the fraction toward zero, so a contribution of 12.9 reads as 12.
  return info ? static_cast<int>(std::trunc(static_cast<double>(info->Contribution))) : 0;
}

}  // namespace run_facts

}  // namespace game
