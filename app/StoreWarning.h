#pragma once

#include "engine/runtime/Engine.h"

namespace app {

// The toast a player sees once when the data folder cannot be written.
inline constexpr const char* kProgressNotKeptToast =
    "Không ghi được thư mục dữ liệu: tiến trình chơi sẽ không được lưu";
// The toast a player sees once when the progress file could not be read and was moved aside.
inline constexpr const char* kProgressUnreadableToast =
    "Không đọc được tiến trình chơi: tệp cũ được giữ lại bên cạnh";

// Tells the player once on screen, on the first screen that can show a toast, when the
// preference store could not get a file (the data folder cannot be written) and when the file
// there could not be read and was moved aside; the store has said each once in the log.
void warnWhenProgressIsNotKept(engine::Engine& engine);

}  // namespace app
