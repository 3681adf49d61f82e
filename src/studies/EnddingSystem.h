#pragma once
// The menu's gallery of endings and achievements. For now only what the menu reads from it:
// the list of endings with the protagonist each belongs to and whether it has been achieved.
// Reading "/achivement.save", merging the setting documents and drawing the pages come later.
#include <vector>

#include "core/Types.h"
#include "engine/Component.h"
#include "studies/Endding.h"

namespace game {

class EnddingSystem : public engine::Component {
 public:
  std::vector<Endding> EndingList;

  // Fills the lists from the stored gallery. Until the gallery's record is read here the list
  // stays as it is (empty at creation), so no later protagonist is uncovered; the file is
  // neither read nor written, so nothing stored is lost.
  void LoadContent();

  // Whether at least one ending of this protagonist has been achieved.
  bool AnyEndingAchieved(MainCharacterName who) const;
};

}  // namespace game
