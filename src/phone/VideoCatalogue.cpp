/*
 * Reads the video catalogue from XML and draws today's videos from it. Loading fills VideoList,
 * and SelectTodayVideo copies a random choice into displayVideoList, so the catalogue has to be
 * loaded first.
 */
#include "phone/VideoCatalogue.h"

#include <memory>
#include <string>

#include "core/hub/InteractiveManager.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Xml.h"

namespace game {

namespace {

bool IsKnownLevel(const std::string& level) { return level == "1" || level == "2" || level == "3"; }

}  // namespace

void VideoCatalogue::LoadVideoInfo() {
  std::unique_ptr<pugi::xml_document> doc = InteractiveManager::LoadXml(kDocument);
  if (doc) LoadVideoInfo(*doc);
}

// Appends without clearing, so a second call on a filled list would double the videos. An unknown
// type drops the video, while an unknown level only logs a warning and keeps it.
void VideoCatalogue::LoadVideoInfo(const pugi::xml_node& document) {
  for (const pugi::xpath_node& n : engine::xml::select(document, "descendant::Video")) {
    const pugi::xml_node node = n.node();
    const std::string name = engine::xml::attr(node, "VideoName");
    const std::string typeName = engine::xml::attr(node, "VideoType");
    const std::string level = engine::xml::attr(node, "VideoLevel");
    VideoType type;
    if (!parseVideoType(typeName, type)) {
      engine::Log::warning("VideoCatalogue: the video \"" + name + "\" has the unknown type \"" +
                           typeName + "\"; it is left out");
      continue;
    }
    if (!IsKnownLevel(level))
      engine::Log::warning("VideoCatalogue: the video \"" + name + "\" has the level \"" + level +
                           "\", none of 1, 2, 3; watching it gives nothing");
    VideoList.emplace_back(type, name, level);
  }
}

void VideoCatalogue::SelectTodayVideo() {
  displayVideoList.clear();
  std::vector<int> positions;
  for (int i = 0; i < static_cast<int>(VideoList.size()); ++i) positions.push_back(i);
  if (positions.size() < static_cast<size_t>(kTodayCount))
    engine::Log::warning("VideoCatalogue: the catalogue holds " + std::to_string(positions.size()) +
                         " videos, fewer than the " + std::to_string(kTodayCount) +
                         " of a day; today offers what there is");
  for (int drawn = 0; drawn < kTodayCount && !positions.empty(); ++drawn) {
    // The upper bound must be exclusive, as the result indexes positions directly.
    const int pick = engine::Random::range(0, static_cast<int>(positions.size()));
    displayVideoList.emplace_back(VideoList[positions[pick]]);
    // Removing the drawn position keeps one catalogue entry from being offered twice in a day.
    positions.erase(positions.begin() + pick);
  }
}

// A catalogue that came with the load is kept, and today's videos with it; only an empty one is
// read again and drawn from.
void VideoCatalogue::EnsureCatalogueAfterLoad() {
  if (!VideoList.empty()) return;
  engine::Log::info("VideoCatalogue: the load brought no video catalogue; it is read anew");
  LoadVideoInfo();
  SelectTodayVideo();
}

}  // namespace game
