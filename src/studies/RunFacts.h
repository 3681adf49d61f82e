#pragma once
// What the achievements and the end of a run read from the other subsystems: goods, contacts,
// the ranked game, the coding projects and the student-union office. Each is read where its
// owner keeps it; a value whose owner does not keep it yet (the shop's goods, the ranked
// game's rank, the published projects, the office's career record) reads as a new run's
// starting value: none owned, no rank, no downloads, no office post, no contribution. The
// office exists only in the third world, and a run may lack its record: then the same.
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
