#pragma once

#include "app/Options.h"

namespace app {

// `rhythm --check-content`: checks the game's content folder headless, prints one line per
// problem and answers the exit code (0 when there is none).
int runContentCheck(const Options& options);

}  // namespace app
