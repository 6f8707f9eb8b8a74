#pragma once

#include <string>
#include <vector>

#include "tools/stagegen/Raster.h"

namespace stagegen {

// One picture placed on a sheet, with how the game should cut it out.
struct SheetEntry {
  std::string name;  // sprite file name, without extension
  int x = 0, y = 0, w = 0, h = 0;
  float pivotX = 0.5f, pivotY = 0.5f;  // from the bottom-left, as sprites count it
  float pixelsPerUnit = 100;
};

// Packs pictures left to right in rows no wider than `maxWidth` (shelf packing).
class SheetPacker {
 public:
  explicit SheetPacker(int maxWidth) : maxWidth_(maxWidth) {}

  void add(const std::string& name, Canvas picture, float pivotX, float pivotY,
           float pixelsPerUnit);
  // The sheet picture and its entries, in the order added.
  Canvas build(std::vector<SheetEntry>& entries) const;

 private:
  struct Item {
    SheetEntry entry;
    Canvas picture;
  };
  int maxWidth_;
  std::vector<Item> items_;
};

}  // namespace stagegen
