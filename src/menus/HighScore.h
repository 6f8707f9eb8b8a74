#pragma once

#include <string>

#include "engine/core/Component.h"

namespace game {

// A label with the best score of a song or a week; hidden while that score is 0.
class HighScore : public engine::Component {
 public:
  std::string id;

  void fields(engine::Fields& f) override;
  void start() override;

  // The first text among the children, else the object's own, reads "Highscore: 12,345".
  void RefreshInfo(const std::string& newId);
};

}  // namespace game
