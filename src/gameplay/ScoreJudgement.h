#pragma once

namespace game {

// How close to the tap line a note was touched.
enum class ScoreJudgement { PERFECT, GOOD, COOL, BAD };

}  // namespace game
