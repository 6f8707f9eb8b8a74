#pragma once

namespace engine {

// A window's place on the desktop, in screen coordinates (y down).
struct WindowBox {
  int x = 0, y = 0, width = 0, height = 0;
  bool operator==(const WindowBox&) const = default;
};

// The frame the window manager draws around a window.
struct WindowBorders {
  int top = 0, left = 0, bottom = 0, right = 0;
};

// Where a window asked for at `width` x `height` opens inside the display's usable area (the
// desktop without its panels): centred, and when it would not fit with its borders, shrunk to
// the largest size of the same shape that does, so the UI keeps the layout of the size asked.
WindowBox placeWindow(int width, int height, WindowBox usable, WindowBorders borders = {});

}  // namespace engine
