#pragma once
// A world whose new game has begun, with its persons replaced by a test's own, for the tests of
// the characters, their dialogue and their labels.
#include <optional>
#include <string>
#include <vector>

#include "characters/Character.h"
#include "characters/CharacterManager.h"
#include "characters/SpeechBox.h"
#include "core/run_world.h"

namespace game::testing {

class PeopleWorld : public RunWorld {
 protected:
  // A new game of `world`, then these persons in place of the world's own, each with its
  // patience for the day; nothing pending, no contacts.
  void startWith(std::vector<Character> persons,
                 MainCharacterName world = MainCharacterName::Pipi) {
    startNewGame(world);
    characters->CharacterList = std::move(persons);
    for (Character& c : characters->CharacterList) c.PatienceRecover();
    characters->BecomeFriendStack.clear();
    messages->MessageStack.clear();
    hub->contacts.MailListNames.clear();
    engine::Log::startCapture();
  }

  // A person of the first world's kind, never shown in the places.
  static Character person(const std::string& name, int favour,
                          CharacterSex sex = CharacterSex::Female, bool confessable = false,
                          std::optional<Fetters> bonds = std::nullopt) {
    return Character(name, sex, favour, CharacterType::同级生, CharacterInitials::A, confessable,
                     100, 0.3f, std::move(bonds), std::nullopt);
  }
  Character& the(const std::string& name) { return *characters->GetCharacter(name); }

  template <class T>
  std::vector<T*> onLayer() const {
    return messages->gameObject().getComponentsInChildren<T>(true);
  }
  int speechBoxes() const { return static_cast<int>(onLayer<SpeechBox>().size()); }
  // Clicks, a second apart, until no speech box is left on the message layer.
  void clickThroughSpeech(int most = 30) {
    for (int i = 0; i < most && speechBoxes() > 0; ++i) {
      stepSeconds(1);
      click();
      stepSeconds(0.3f);  // a last sentence's box scales out and goes
    }
  }
};

}  // namespace game::testing
