/*
 * Binds the song component classes and one UI operation to the text names by which scenes refer to
 * them. Both functions only fill the registry they are given and keep no state here.
 */
#include "src/song/SongComponents.h"

#include "engine/serialize/ComponentRegistry.h"
#include "engine/ui/UiCall.h"
#include "src/song/beat/BPMTick.h"
#include "src/song/custom/AudioAnalyzer.h"
#include "src/song/music/MusicController.h"
#include "src/song/music/MusicPlayer.h"
#include "src/song/music/MusicVideoPlayer.h"
#include "src/song/trigger/AnimationClipTrigger.h"
#include "src/song/trigger/AnimationTick.h"
#include "src/song/trigger/AnimationTrigger.h"
#include "src/song/trigger/ColliderDetector.h"
#include "src/song/trigger/DoTrigger.h"
#include "src/song/trigger/LogicTrigger.h"
#include "src/song/trigger/PlaySoundTrigger.h"

namespace game {

// The strings are the lookup names, separate from the C++ class names, so renaming a class must
// leave its string alone or scenes that use the old name no longer match.
void registerSongComponents(engine::ComponentRegistry& registry) {
  registry.add<BPMTick>("BPMTick");
  registry.add<MusicController>("MusicController");
  registry.add<MusicPlayer>("MusicPlayer");
  registry.add<MusicVideoPlayer>("MusicVideoPlayer");
  registry.add<DoTrigger>("DoTrigger");
  registry.add<LogicTrigger>("LogicTrigger");
  registry.add<AnimationTrigger>("AnimationTrigger");
  registry.add<AnimationTick>("AnimationTick");
  registry.add<AnimationClipTrigger>("AnimationClipTrigger");
  registry.add<PlaySoundTrigger>("PlaySoundTrigger");
  registry.add<ColliderDetector>("ColliderDetector");
  registry.add<AudioAnalyzer>("AudioAnalyzer");
}

// Binds the name to a DoTrigger member function.
void registerSongActions(engine::UiActions& actions) {
  actions.add<DoTrigger>("Trigger", &DoTrigger::Trigger);
}

}  // namespace game
