/*
 * Renames chart keys between their short and long forms by scanning one shared table.
 */
#include "src/song/chart/ShortKeys.h"

namespace game {

void expandShortKey(std::string& key) {
  // Every short key in the table has this shape, so other keys skip the scan.
  if (key.size() != 2 || key[1] != '1') return;
  for (const ShortKey& entry : kChartShortKeys) {
    if (key == entry.shortKey) {
      key.assign(entry.longKey);
      return;
    }
  }
}

std::string_view shortKeyFor(std::string_view longKey) {
  for (const ShortKey& entry : kChartShortKeys) {
    if (longKey == entry.longKey) return entry.shortKey;
  }
  return longKey;
}

}  // namespace game
