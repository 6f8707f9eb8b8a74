#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/serialize/Template.h"

namespace game {

struct SongData;

// Editor check of the stages' music clip names, run at its first frame.
class MapDataUnitTest : public engine::Component {
 public:
  std::vector<std::shared_ptr<engine::Template>> listMap;

  void start() override;
  void fields(engine::Fields& f) override;
};

// Editor check of the catalogue against the built-in stages and charts, run at its first frame.
class SongDataUnitTest : public engine::Component {
 public:
  std::shared_ptr<SongData> songData;

  void start() override;
  void fields(engine::Fields& f) override;
};

// Marks objects that the in-game debug view shows; no behaviour of its own.
class InGameDebugAddToScreen : public engine::Component {};

}  // namespace game
