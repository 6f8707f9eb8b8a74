/*
 * Collects named pictures, then places them in rows in the order added and draws them onto one
 * sheet. build first works out all positions, since the sheet's size is known only afterwards,
 * then blits each picture at its entry with the same index.
 */
#include "tools/stagegen/SheetPacker.h"

#include <algorithm>

namespace stagegen {

void SheetPacker::add(const std::string& name, Canvas picture, float pivotX, float pivotY,
                      float pixelsPerUnit) {
  SheetEntry e;
  e.name = name;
  e.w = picture.width();
  e.h = picture.height();
  e.pivotX = pivotX;
  e.pivotY = pivotY;
  e.pixelsPerUnit = pixelsPerUnit;
  items_.push_back({e, std::move(picture)});
}

Canvas SheetPacker::build(std::vector<SheetEntry>& entries) const {
  entries.clear();
  // One clear pixel between pictures keeps linear filtering from bleeding a neighbour in.
  constexpr int kGap = 1;
  int x = 0, y = 0, rowHeight = 0, width = 0;
  for (const Item& item : items_) {
    SheetEntry e = item.entry;
    // A picture at the start of a row stays there even if wider than maxWidth_.
    if (x > 0 && x + e.w > maxWidth_) {
      x = 0;
      y += rowHeight + kGap;
      rowHeight = 0;
    }
    e.x = x;
    e.y = y;
    x += e.w + kGap;
    rowHeight = std::max(rowHeight, e.h);
    width = std::max(width, e.x + e.w);
    entries.push_back(e);
  }
  // An empty packer still yields a 1 x 1 sheet.
  Canvas sheet(std::max(width, 1), std::max(y + rowHeight, 1));
  for (size_t i = 0; i < items_.size(); ++i)
    sheet.blit(items_[i].picture, entries[i].x, entries[i].y);
  return sheet;
}

}  // namespace stagegen
