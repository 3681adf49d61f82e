#pragma once
// The video site's catalogue and today's videos, kept by the hub for the world and saved whole
// with its record. The catalogue is read from the setting document "BiliBliVideos" at a new
// game; four different videos of it are drawn at the new game, at every day pass and at every
// school-year start, each unwatched until it is watched.
#include <pugixml.hpp>
#include <vector>

#include "phone/Video.h"

namespace game {

class VideoCatalogue {
 public:
  static constexpr const char* kDocument = "BiliBliVideos";
  // How many videos a day offers.
  static constexpr int kTodayCount = 4;

  std::vector<Video> VideoList;                // the catalogue, in document order
  std::vector<DisplayVideo> displayVideoList;  // today's, in the order they were drawn

  // Appends every video of the document (a new game). A document that cannot be loaded is
  // logged and adds nothing.
  void LoadVideoInfo();
  // Appends every "Video" element anywhere below `document`, in document order. A video whose
  // type is none of the kinds is logged and left out; one whose level is none of "1", "2" and
  // "3" is kept (watching it costs its points and gives nothing) and logged.
  void LoadVideoInfo(const pugi::xml_node& document);

  // Today's videos drawn anew: four different catalogue videos, unwatched, in the order of
  // drawing. Each draw takes a uniform position among the catalogue positions left. A catalogue
  // of fewer than four gives all it has (logged).
  void SelectTodayVideo();

  // After a load: when no catalogue came with the saved record (no hub file, a record that
  // could not be read, or one saved without videos), the catalogue is read and today's videos
  // drawn, so that the site does not stay empty for the rest of the run. A saved catalogue is
  // kept as it is.
  void EnsureCatalogueAfterLoad();
};

}  // namespace game
