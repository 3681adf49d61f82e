/*
 * Keeps app builders in a plain list searched by name, with Build calling the one found.
 */
#include "phone/AppSlot.h"

#include "engine/Log.h"

namespace game {

void AppSlot::Register(std::string templateName, std::string caption, UiTemplate builder) {
  for (App& app : apps_)
    if (app.TemplateName == templateName) {
      engine::Log::warning("AppSlot: " + templateName + " registered again; the new builder wins");
      // Overwritten in place, so the app keeps its position in the order.
      app.Caption = std::move(caption);
      app.Builder = std::move(builder);
      return;
    }
  apps_.push_back({std::move(templateName), std::move(caption), std::move(builder)});
}

// The pointer goes into the vector, so a later Register that adds an app can invalidate it.
const AppSlot::App* AppSlot::Find(const std::string& templateName) const {
  for (const App& app : apps_)
    if (app.TemplateName == templateName) return &app;
  return nullptr;
}

engine::GameObject* AppSlot::Build(const std::string& templateName,
                                   engine::GameObject* parent) const {
  const App* app = Find(templateName);
  // An empty builder counts as not registered.
  if (!app || !app->Builder) {
    engine::Log::error("AppSlot: no app registered as " + templateName);
    return nullptr;
  }
  return app->Builder(parent);
}

}  // namespace game
