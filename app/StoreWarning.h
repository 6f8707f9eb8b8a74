#pragma once

#include "engine/runtime/Engine.h"

namespace app {

// The toast a player sees once when the data folder cannot be written.
inline constexpr const char* kProgressNotKeptToast =
    "Không ghi được thư mục dữ liệu: tiến trình chơi sẽ không được lưu";

// When the preference store could not get a file (the data folder cannot be written), tells
// the player once on screen, on the first screen that can show a toast; the store has said
// it once in the log.
void warnWhenProgressIsNotKept(engine::Engine& engine);

}  // namespace app
