// A story dialogue text of any bytes, split into lines and stepped through to its end.
#include "engine/assets/TextAsset.h"
#include "engine/core/GameObject.h"
#include "fuzz/SharedEngine.h"
#include "fuzz/Targets.h"
#include "src/gameplay/dialog/Dialog.h"

void fuzztarget::dialogue(const std::uint8_t* data, std::size_t size) {
  engine::Engine& engine = fuzzsupport::sharedEngine();
  engine::World& world = engine.world();
  for (const bool random : {false, true}) {
    engine::GameObject* box = world.createObject("Dialog");
    auto* dialog = box->addComponent<game::Dialog>();
    dialog->isRandomText = random;
    dialog->dialogTextAsset = std::make_shared<engine::TextAsset>();
    dialog->dialogTextAsset->text = std::string(fuzzsupport::text(data, size));
    dialog->Load("fuzz-no-such-text", {});
    // Every tap finishes a line or moves on; a few frames between let the typing run.
    for (int tap = 0; tap < 64 && !dialog->isClosed(); ++tap) {
      dialog->Skip();
      if (tap % 16 == 0) engine.step(1.0 / 60.0);
    }
    world.destroy(box);
  }
  engine.step(1.0 / 60.0);
}
