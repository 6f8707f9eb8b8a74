#pragma once

#include <memory>
#include <string>

#include "engine/serialize/Template.h"
#include "src/foundation/Singleton.h"

namespace game {

// A test scene that plays one stage: starts a free-play run named after the stage and loads
// "Game"; while it exists, stage loading uses its stage.
class TestMap : public SingletonComponent<TestMap> {
 public:
  std::shared_ptr<engine::Template> mapData;

  void awake() override;
  void start() override;
  void onDestroy() override;
  void fields(engine::Fields& f) override;

  std::string stageName() const;
};

}  // namespace game
