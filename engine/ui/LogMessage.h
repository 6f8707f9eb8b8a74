#pragma once

#include <string>

#include "engine/core/Component.h"

namespace engine {

// Logs its message when its "log" operation runs; lets a scene show that a control works.
class LogMessage : public Component {
 public:
  std::string message;

  void fields(Fields& f) override;
  void log();
};

}  // namespace engine
