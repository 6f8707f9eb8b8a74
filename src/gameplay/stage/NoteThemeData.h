#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/serialize/Template.h"

namespace game {

// A note skin: its tap line (inside the template) and its two note templates.
class NoteThemeData : public engine::Component {
 public:
  engine::Ref<engine::GameObject> tapArea;
  std::shared_ptr<engine::Template> shortNote;
  std::shared_ptr<engine::Template> longNote;

  void fields(engine::Fields& f) override;
};

}  // namespace game
