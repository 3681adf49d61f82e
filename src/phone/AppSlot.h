#pragma once
// A slot of app windows: the builder of each app under its template's name, registered by the
// subsystem the app belongs to. The phone has one for its apps and the desk computer one for
// its programs; a new app arrives as its own files and one registration, and the frames that
// open it are not edited for it. A window is built afresh on every opening.
#include <string>
#include <vector>

#include "core/Types.h"

namespace game {

class AppSlot {
 public:
  struct App {
    std::string TemplateName;
    std::string Caption;  // what the frame's icon for it says
    UiTemplate Builder;
  };

  // A second registration of a name replaces the first (logged).
  void Register(std::string templateName, std::string caption, UiTemplate builder);
  bool Has(const std::string& templateName) const { return Find(templateName) != nullptr; }
  // A fresh window of the named app under `parent`; null (logged) for a name not registered.
  engine::GameObject* Build(const std::string& templateName, engine::GameObject* parent) const;
  // In the order of registration.
  const std::vector<App>& Apps() const { return apps_; }

 private:
  const App* Find(const std::string& templateName) const;
  std::vector<App> apps_;
};

}  // namespace game
