#pragma once

#include <array>
#include <string>
#include <string_view>

namespace game {

struct ShortKey {
  std::string_view shortKey;
  std::string_view longKey;
};

// The two-character keys charts may be stored with, in the order they are expanded.
inline constexpr std::array<ShortKey, 14> kChartShortKeys{{
    {"a1", "singer"},
    {"b1", "start_time"},
    {"c1", "min_length"},
    {"d1", "max_length"},
    {"e1", "num_note"},
    {"f1", "mustHitSection"},
    {"g1", "track_1"},
    {"h1", "note_id"},
    {"i1", "sub_size_y"},
    {"k1", "size_y"},
    {"l1", "extra_notes"},
    {"n1", "length"},
    {"o1", "notes"},
    {"p1", "num"},
}};

// Replaces an object key that is a short key by its long key. Only whole keys are renamed, so
// values and longer keys that merely contain a short key are left alone.
void expandShortKey(std::string& key);

// The short form of a long key, or the key itself when it has none.
std::string_view shortKeyFor(std::string_view longKey);

}  // namespace game
