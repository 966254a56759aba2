#pragma once
#include <vector>

namespace fw {

// A rectangle of the desktop in screen coordinates.
struct ScreenArea {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

// The part of each screen that windows may use (panels and docks left out),
// the main screen first; empty when there is no screen.
std::vector<ScreenArea> AvailableScreenAreas();

// Where windows go among the screens. Each takes the screens' areas (the main
// screen's first, never empty) and works for any coordinates and sizes an int
// holds: stored geometry may be anything.

// A window of that size centred across the area, a third of the way down.
ScreenArea CentredOn(const ScreenArea& area, int width, int height);

// A window of that size centred over another window, on that window's screen
// (as the toolkit's own dialogs open), and wholly on it where it fits.
ScreenArea CentredOver(const ScreenArea& over, int width, int height, const std::vector<ScreenArea>& areas);

// The window whole on the screen that shows most of it, no larger than that
// screen; a window on no screen at all opens centred on the main screen.
ScreenArea KeptOnScreen(const ScreenArea& window, const std::vector<ScreenArea>& areas);

}  // namespace fw
