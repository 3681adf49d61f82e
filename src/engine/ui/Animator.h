#pragma once
// Named parameters that pick an object's authored animation (walking, facing...). The
// renderer or game code reads them; nothing is animated here.
#include <map>
#include <string>

#include "engine/Component.h"

namespace engine::ui {

class Animator : public Component {
 public:
  void setBool(const std::string& name, bool value) { bools_[name] = value; }
  // False for a parameter never set.
  bool getBool(const std::string& name) const;
  bool hasBool(const std::string& name) const { return bools_.count(name) != 0; }
  const std::map<std::string, bool>& bools() const { return bools_; }

 private:
  std::map<std::string, bool> bools_;
};

}  // namespace engine::ui
