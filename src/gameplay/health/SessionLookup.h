#pragma once

namespace game {

class GameController;

// The play controller reached through the per-scene hub; null when the hub or its controller
// is missing.
GameController* SessionController();

}  // namespace game
