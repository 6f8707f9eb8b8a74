/*
 * Fits a window and its borders into the usable desktop area, shrinking it in proportion if needed
 * and centring it in the room left inside the borders.
 */
#include "engine/render/WindowPlacement.h"

#include <algorithm>
#include <cmath>

namespace engine {

WindowBox placeWindow(int width, int height, WindowBox usable, WindowBorders borders) {
  WindowBox box{0, 0, std::max(1, width), std::max(1, height)};
  const int roomW = usable.width - borders.left - borders.right;
  const int roomH = usable.height - borders.top - borders.bottom;
  // No usable area known: the size as asked, where the desktop begins.
  if (roomW < 1 || roomH < 1) {
    box.x = usable.x;
    box.y = usable.y;
    return box;
  }
  if (box.width > roomW || box.height > roomH) {
    // The tighter side sets the scale: 1000x2000 in a room of 1500x1000 gives 0.5, so 500x1000,
    // centred 500 from the room's left.
    const double scale =
        std::min(static_cast<double>(roomW) / box.width, static_cast<double>(roomH) / box.height);
    box.width = std::clamp(static_cast<int>(std::floor(box.width * scale)), 1, roomW);
    box.height = std::clamp(static_cast<int>(std::floor(box.height * scale)), 1, roomH);
  }
  box.x = usable.x + borders.left + (roomW - box.width) / 2;
  box.y = usable.y + borders.top + (roomH - box.height) / 2;
  return box;
}

}  // namespace engine
