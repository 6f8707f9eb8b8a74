/*
 * Gives each reader one entry function over raw bytes and pairs every function with a name in a
 * constant table. A fuzz program calls its function directly through FUZZ_TARGET, while code that
 * holds a name can look it up in kTargets. Entries return nothing, so a failure has to show as a
 * crash, a trap or a hang. Calls must not overlap in one process, since many entries share the
 * scratch input folder and some share one engine.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace fuzztarget {

// One reader fed with any bytes. The fuzz programs call these; the regression tests replay
// kept inputs through the same functions.
using Entry = void (*)(const std::uint8_t* data, std::size_t size);

void chart(const std::uint8_t* data, std::size_t size);
void scene(const std::uint8_t* data, std::size_t size);
void anim(const std::uint8_t* data, std::size_t size);
void catalogue(const std::uint8_t* data, std::size_t size);
void objectStore(const std::uint8_t* data, std::size_t size);
void zip(const std::uint8_t* data, std::size_t size);
void preferences(const std::uint8_t* data, std::size_t size);
void textLayout(const std::uint8_t* data, std::size_t size);
void textHelpers(const std::uint8_t* data, std::size_t size);
void remoteValues(const std::uint8_t* data, std::size_t size);
void adNetwork(const std::uint8_t* data, std::size_t size);
void assetPacks(const std::uint8_t* data, std::size_t size);
void backendSettings(const std::uint8_t* data, std::size_t size);
void backendAnswers(const std::uint8_t* data, std::size_t size);
void picture(const std::uint8_t* data, std::size_t size);
void audio(const std::uint8_t* data, std::size_t size);
void letterTable(const std::uint8_t* data, std::size_t size);
void dialogue(const std::uint8_t* data, std::size_t size);
void video(const std::uint8_t* data, std::size_t size);
void servedSongs(const std::uint8_t* data, std::size_t size);

struct Target {
  // Snake case where the function is camel case: object_store pairs with objectStore. FUZZ_TARGET
  // takes the function's spelling.
  std::string_view
      name;  // fuzz_<name> is the program, tests/fuzz/regressions/<name> its kept inputs
  Entry entry;
};

// A row is needed besides the declaration: without it a fuzz program can still call the function,
// but a search by name misses it.
inline constexpr Target kTargets[] = {
    {"chart", &chart},
    {"scene", &scene},
    {"anim", &anim},
    {"catalogue", &catalogue},
    {"object_store", &objectStore},
    {"zip", &zip},
    {"preferences", &preferences},
    {"text_layout", &textLayout},
    {"text_helpers", &textHelpers},
    {"remote_values", &remoteValues},
    {"ad_network", &adNetwork},
    {"asset_packs", &assetPacks},
    {"backend_settings", &backendSettings},
    {"backend_answers", &backendAnswers},
    {"picture", &picture},
    {"audio", &audio},
    {"letter_table", &letterTable},
    {"dialogue", &dialogue},
    {"video", &video},
    {"served_songs", &servedSongs},
};

}  // namespace fuzztarget
