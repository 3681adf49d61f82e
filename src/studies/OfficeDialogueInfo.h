#pragma once
// One colleague's dialogue offered in the office today: who speaks, what kind of talk it is and
// the script it plays. Today's offers are drawn again every day and never saved.
#include <memory>
#include <pugixml.hpp>
#include <string>

namespace game {

enum class OfficeDialogueType { 打招呼 = 0, 日常 = 1, 紧急事件 = 2, 祝贺升职 = 3 };

struct DisplayDialogueInfo {
  std::string charaterName;
  OfficeDialogueType type = OfficeDialogueType::打招呼;
  pugi::xml_node node;
  // The document the script lives in, kept alive while the offer stands.
  std::shared_ptr<pugi::xml_document> document;

  DisplayDialogueInfo() = default;
  DisplayDialogueInfo(std::string name, OfficeDialogueType type, pugi::xml_node node,
                      std::shared_ptr<pugi::xml_document> document = nullptr)
      : charaterName(std::move(name)), type(type), node(node), document(std::move(document)) {}
};

}  // namespace game
