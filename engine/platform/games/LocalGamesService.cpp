/*
 * Counts each sign-in and calls `done` with false before returning; an empty callback is skipped.
 */
#include "engine/core/Log.h"
#include "engine/platform/games/GamesService.h"

namespace engine {

void LocalGamesService::signIn(std::function<void(bool connected)> done) {
  ++signIns_;
  logInfo("Games service: not available on this platform; sign-in answers not connected");
  if (done) done(false);
}

}  // namespace engine
