#include "phone/CodingProjects.h"

#include "engine/Log.h"

namespace game {

void CodingProjects::SentProjectIncomeMessage() {
  engine::Log::debug("CodingProjects: the projects' day comes with the coding app");
}

void CodingProjects::SentProjectIncomeMessageByLoad() {
  engine::Log::debug("CodingProjects: the projects' data comes with the coding app");
}

void CodingProjects::SentProjectIncomeMessageVocation() {
  engine::Log::debug("CodingProjects: the projects' holiday data comes with the coding app");
}

}  // namespace game
