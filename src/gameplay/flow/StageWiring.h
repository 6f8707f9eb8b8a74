#pragma once

namespace game {

class GameController;

// Half the width of the four lanes, in world units: what the camera always shows across.
inline constexpr float kBoardHalfWidth = 3.2f;

// The links stage loading makes between the session and its stage, and the revival's refill.

// The camera's half height that shows 6.4 units across a screen of width / height `aspect`,
// capped at the configured widest aspect.
float cameraSizeFor(float aspect);
// The tap line's lane receptors, in hierarchy order (hidden ones too).
void collectTouchEffects(GameController& controller);
// Characters idle on the song's beat; the tap line, the stage and its tick objects get ticks.
void wireBeats(GameController& controller);
// A health bar that empties ends play; the bar starts from the stage's rules.
void wireHealth(GameController& controller);
// Both health bars full again.
void refillHealth(GameController& controller);

}  // namespace game
