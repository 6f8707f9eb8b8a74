#include "tools/stagegen/SelectableContent.h"

#include <array>
#include <cstdint>

#include "tools/stagegen/CharacterContent.h"
#include "tools/stagegen/NoteContent.h"

namespace stagegen {

namespace {

// One further character: colours as 0xRRGGBB (skin, hair, top, bottom, shoes, accent), then
// its outfit and proportions.
struct ExtraCharacter {
  const char* id;
  Build build;
  std::array<uint32_t, 6> colours;
  Headwear headwear;
  HandProp prop;
  float height, width, dressLength;
};

constexpr ExtraCharacter kExtraCharacters[] = {
    // Dawn: a tall, slim singer with spiky hair under a headband, in sunrise colours.
    {"player-ban-mai",
     Build::Player,
     {0xF0C69C, 0xD65422, 0xFAC440, 0x247680, 0xECECE0, 0xE8383C},
     Headwear::SpikyHeadband,
     HandProp::ByBuild,
     1.1f,
     0.85f,
     0},
    // A small boy of the moon festival: a banyan leaf for a hat and a star lantern in his hand.
    {"player-chu-cuoi",
     Build::Player,
     {0xECBC92, 0x2E201E, 0xCC3E2E, 0x60422C, 0x402C22, 0x48A448},
     Headwear::LeafHat,
     HandProp::StarLantern,
     0.88f,
     1,
     0},
    // The moon lady: long silver hair, a crescent moon in it and a long pale gown.
    {"gf-chi-hang",
     Build::Girlfriend,
     {0xFAE2D2, 0xC4CCE8, 0xD4C8F4, 0xB0A6D6, 0xF0ECFC, 0xFAE896},
     Headwear::MoonCrescent,
     HandProp::ByBuild,
     1.05f,
     1,
     10},
    // A stout old man with a headscarf, a big moustache and crab's pincers for hands.
    {"op-ong-kep",
     Build::Opponent,
     {0xCC9670, 0x462E24, 0x963628, 0x40342C, 0x2A201E, 0xE86034},
     Headwear::Headscarf,
     HandProp::Claws,
     0.88f,
     1.3f,
     0},
};

Rgba rgb(uint32_t c) {
  return {static_cast<uint8_t>(c >> 16), static_cast<uint8_t>(c >> 8), static_cast<uint8_t>(c),
          255};
}

CharacterLook lookOf(const ExtraCharacter& e) {
  const auto& c = e.colours;
  CharacterLook look{e.id,       e.build,      e.build == Build::Player,
                     rgb(c[0]),  rgb(c[1]),    rgb(c[2]),
                     rgb(c[3]),  rgb(c[4]),    rgb(c[5]),
                     e.headwear, e.prop,       e.height,
                     e.width,    e.dressLength};
  return look;
}

}  // namespace

void writeSelectableContent(ContentWriter& out) {
  for (const ExtraCharacter& e : kExtraCharacters)
    writeCharacter(out, lookOf(e), e.build == Build::Player);
  writeNoteSkin(out, "note-den-long", lanternNoteStyle());
}

}  // namespace stagegen
