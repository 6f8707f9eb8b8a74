#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace game {

class CharacterSelect;
struct Song;

// Fills the stage panel's cell strip once: a default stage, then one cell per built-in song
// whose stage may be chosen as a background, one song per fixed step.
class MapSelectListLoad : public engine::Component {
 public:
  static constexpr const char* kDefaultMapId = "default-map";

  engine::Ref<CharacterSelect> BGSelect;
  engine::Ref<engine::GameObject> cellTemplate;
  bool isLoadStarted = false;

  void fields(engine::Fields& f) override;
  void start() override;
  void onEnable() override;

 private:
  engine::Routine LoadCells();
  void AddMapCell(const Song& song);

  // Where a load that was stopped by hiding the panel goes on: -1 is the default cell.
  int next_ = -1;
  bool finished_ = false;
  float stripWidth_ = 0;
};

}  // namespace game
