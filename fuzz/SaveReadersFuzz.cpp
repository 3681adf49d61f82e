#include "SaveReadersFuzz.h"

#include <string>
#include <string_view>

#include "characters/CharacterManager.h"
#include "core/GameSaver.h"
#include "core/InteractiveSaver.h"
#include "core/MapApp.h"
#include "core/PlaceIcon.h"
#include "core/PlaceManager.h"
#include "core/Player.h"
#include "core/SceneData.h"
#include "engine/Log.h"
#include "engine/SaveFile.h"
#include "engine/Settings.h"
#include "studies/SubjectManager.h"

namespace fuzzing {

namespace {

template <class T>
void readRecord(std::string_view bytes, bool framed) {
  if (framed)
    engine::SaveFile::decode<T>(bytes, "fuzz");
  else
    engine::SaveFile::decodePayload<T>(bytes, "fuzz");
}

void readRecords(unsigned which, std::string_view bytes, bool framed) {
  switch (which) {
    case 0:
      readRecord<game::GameManagerSaver>(bytes, framed);
      break;
    case 1:
      readRecord<game::PlayerSaver>(bytes, framed);
      break;
    case 2:
      readRecord<game::CharacterSaver>(bytes, framed);
      break;
    case 3:
      readRecord<game::SubjectManagerSaver>(bytes, framed);
      break;
    default:
      readRecord<game::InteractiveManagerDateSaver>(bytes, framed);
  }
}

void readScene(std::string_view text) {
  std::optional<game::WorldSceneData> d = game::parseWorldScene(text, "fuzz");
  if (!d) return;
  // Every trip between two icons of the map, as the map app would price it.
  game::PlaceIcon a, b;
  for (const game::MapIconData& from : d->Map.Icons)
    for (const game::MapIconData& to : d->Map.Icons) {
      a.PlacePoint = from.PlacePoint;
      b.PlacePoint = to.PlacePoint;
      const int distance = game::PlaceManager::DistanceBetweenPlaces(a, b);
      const int cost = game::MapApp::TripCost(distance, 0.3f);
      game::MapApp::CostText(distance, 0.3f, cost);
    }
}

}  // namespace

int readOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = [] {
    engine::Log::setQuiet(true);
    return true;
  }();
  (void)quiet;
  if (size == 0) return 0;
  const unsigned selector = data[0] % 12;
  const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);
  if (selector < 10) {
    readRecords(selector % 5, bytes, selector < 5);
  } else if (selector == 10) {
    engine::Settings::parse(bytes);
  } else {
    readScene(bytes);
  }
  return 0;
}

}  // namespace fuzzing
