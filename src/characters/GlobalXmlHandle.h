#pragma once
// Queries of the protagonist's stock lines, which need no person: one line drawn at random from
// a group of a setting document ("学习完成", then the burden of the day, in "MyWordSetting").
#include <pugixml.hpp>
#include <string>

namespace game::MyTool {

class GlobalXmlHandle {
 public:
  GlobalXmlHandle() = delete;

  // The first element named `first` anywhere in the document, its first descendant named
  // `second`, and the text of one of that element's child elements drawn at random. "error",
  // logged as "SomeThingWrong", when the group is not there or holds no line.
  static std::string GetContent(pugi::xml_node document, const std::string& first,
                                const std::string& second);
};

}  // namespace game::MyTool
