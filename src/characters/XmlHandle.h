#pragma once
// The accessor of one person's texts in the setting document "Dialogue", held and saved in the
// person's record. Every query reads the document anew and takes the first "Character" whose
// attribute `name` is the person's; a text that is not there is logged as "SomeThingWrong" and
// answered "error", which is then what the person says.
#include <cereal/types/string.hpp>
#include <string>

namespace game::MyTool {

class XmlHandle {
 public:
  static constexpr const char* kDocument = "Dialogue";
  static constexpr const char* kMissing = "error";

  std::string charactername;

  XmlHandle() = default;
  explicit XmlHandle(std::string name) : charactername(std::move(name)) {}

  // The "content" of the first "Gretting" whose Relationship is the level's member name.
  std::string FindGreetingText(const std::string& level) const;
  // The first "ImBusy".
  std::string FindImBusyText() const;
  // One of the "content" lines of the first "Talk" of that level, drawn at random.
  std::string GetTalkingText(const std::string& level) const;
  // The attribute `content` of the first element of that name under the first "Options".
  std::string GetOptionContent(const std::string& option) const;
  // The text of the first element of that name under "Options" whose attribute equals value.
  std::string GetOptionContent(const std::string& option, const std::string& attribute,
                               const std::string& value) const;

  template <class A>
  void serialize(A& a) {
    a(charactername);
  }
};

}  // namespace game::MyTool
