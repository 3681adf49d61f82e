#pragma once
// What the achievements and the end of a run read from the other subsystems: goods, contacts,
// the ranked game, the coding projects and the student-union office, each read from its owner's
// record. Without the hub, or without the office (which exists only in the third world, and
// whose record a run may lack), a value reads as a new run's starting one: none owned, no rank,
// no downloads, no office post, no contribution.
#include <string>

namespace game {

namespace run_facts {

// Goods of the shop the player owns.
int OwnedGoods();
// Contacts whose favour is at least `favour`.
int ContactsWithFavourOf(int favour);
// The ranked game's win points.
int WinPoints();
// Whether the ranked game's rank is the top one.
bool HasTopRank();
// Downloads summed over the published coding projects.
long long PublishedDownloads();
// Whether the office post is the union's president.
bool IsUnionPresident();
// The office's contribution, truncated.
int UnionContribution();

}  // namespace run_facts

}  // namespace game
