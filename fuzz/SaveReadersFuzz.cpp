/*
 * Feeds one fuzz input to one of the game's readers: the first byte picks the reader and the rest
 * is what it reads. Records are decoded and written again, and a difference in the bytes traps,
 * while input that a reader refuses just ends the call. World scenes that parse go on to the map's
 * trip arithmetic, and settings are only parsed.
 */
#include "SaveReadersFuzz.h"

#include <cereal/archives/binary.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

#include "characters/CharacterSaver.h"
#include "core/run/GameSaver.h"
#include "core/hub/InteractiveSaver.h"
#include "core/places/MapApp.h"
#include "core/places/PlaceIcon.h"
#include "core/places/PlaceManager.h"
#include "core/player/Player.h"
#include "core/scenes/SceneData.h"
#include "engine/Log.h"
#include "engine/SaveFile.h"
#include "engine/Settings.h"
#include "studies/Endding.h"
#include "studies/SubjectManagerSaver.h"

namespace fuzzing {

namespace {

// A record that is read back must write the same bytes again: every field is used (so a
// value no type may hold is caught), and nothing read is lost or made up.
template <class T>
void readRecord(std::string_view bytes, bool framed) {
  std::string_view payload = bytes;
  if (framed) {
    std::optional<engine::SaveFile::Frame> frame = engine::SaveFile::parseFrame(bytes);
    // The framed decode must succeed too, but its result is dropped: the payload is decoded again
    // below to get the record that is written back.
    if (!frame || !engine::SaveFile::decode<T>(bytes, "fuzz")) return;
    payload = frame->payload;
  }
  std::optional<T> record = engine::SaveFile::decodePayload<T>(payload, "fuzz");
  if (!record) return;
  std::ostringstream out(std::ios::binary);
  {
    // The block ends the archive's life before the stream is read, since a cereal archive may
    // finish its output only on destruction.
    cereal::BinaryOutputArchive archive(out);
    archive(*record);
  }
  // Compared with the payload alone, without the frame. Leftover bytes that the decoder accepted
  // would also trap, as the rewritten record would be shorter.
  if (out.str() != payload) __builtin_trap();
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
      // The same bytes are tried under both layouts, and each returns quietly if it refuses them.
      readRecord<game::InteractiveManagerDateSaver>(bytes, framed);
      readRecord<game::InteractiveManagerDateSaverOf<game::InteractiveManagerDateSaver::kWithoutProjects>>(bytes, framed);
  }
}

void readScene(std::string_view text) {
  std::optional<game::WorldSceneData> d = game::parseWorldScene(text, "fuzz");
  if (!d) return;
  // Every trip between two icons of the map, as the map app would price it.
  game::PlaceIcon a, b;
  // Pairs run both ways and include an icon with itself, so three icons give nine trips, some of
  // zero length.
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
  // Without this, data[0] would read past the input and size - 1 would wrap round.
  if (size == 0) return 0;
  const unsigned selector = data[0] % 14;
  const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);
  if (selector < 10) {
    // Selectors 0 to 4 read framed records and 5 to 9 the same records bare. A first byte of 23
    // gives 23 % 14 = 9, so record 4 without a frame.
    readRecords(selector % 5, bytes, selector < 5);
  } else if (selector == 10) {
    engine::Settings::parse(bytes);
  } else if (selector == 11) {
    readScene(bytes);
  } else {
    readRecord<game::AchivementSaver>(bytes, selector == 12);
  }
  return 0;
}

}  // namespace fuzzing
