/*
 * Lists the slot's settings for the engine's field system; url and isBannerSetUp are not among
 * them.
 */
#include "src/gameplay/hud/BannerAds.h"

#include "engine/serialize/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

void BannerAds::fields(engine::Fields& f) {
  f("gShow", gShow)("id", id)("image", image)("imageBg", imageBg)("text", text)("isLoadFromServer",
                                                                                isLoadFromServer);
}

}  // namespace game
