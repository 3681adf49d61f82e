#pragma once
// The builder of the student-union office's panel with its work panel, board, detail panel,
// result panel and career card, from the authored values in resources/Authored/OfficeTable.xml.
namespace engine {
class GameObject;
}

namespace game {

// The office panel, hidden; the hub shows it when the office door is tapped.
engine::GameObject* buildOfficePanel(engine::GameObject* canvas);

}  // namespace game
