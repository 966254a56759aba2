#include "framework/fw_screen.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <cstdint>
#include <limits>

namespace fw {

std::vector<ScreenArea> AvailableScreenAreas() {
  std::vector<ScreenArea> areas;
  QScreen* primary = QGuiApplication::primaryScreen();
  auto add = [&](QScreen* screen) {
    QRect r = screen->availableGeometry();
    areas.push_back({r.x(), r.y(), r.width(), r.height()});
  };
  if (primary != nullptr) add(primary);
  for (QScreen* screen : QGuiApplication::screens())
    if (screen != primary) add(screen);
  return areas;
}

namespace {

// Edges in 64 bits: left + width overflows an int for stored values near its
// limits.
int64_t Right(const ScreenArea& r) { return int64_t{r.left} + r.width; }
int64_t Bottom(const ScreenArea& r) { return int64_t{r.top} + r.height; }

// How far the value lies outside [low, high), 0 inside.
int64_t DistanceOutside(int64_t value, int64_t low, int64_t high) {
  if (value < low) return low - value;
  if (value >= high) return value - high + 1;
  return 0;
}

int ToInt(int64_t value) {
  return static_cast<int>(
      std::clamp<int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

int64_t Overlap(int64_t low1, int64_t high1, int64_t low2, int64_t high2) {
  return std::max<int64_t>(0, std::min(high1, high2) - std::max(low1, low2));
}

// The start that puts [start, start + size) inside [low, low + room), or low
// when it does not fit. The result lies between low and start, so it is an int.
int StartInside(int start, int64_t size, int low, int64_t room) {
  int64_t latest = std::max<int64_t>(low, low + room - size);
  return static_cast<int>(std::clamp<int64_t>(start, low, latest));
}

// The area that holds the point, else the one nearest to it.
const ScreenArea& AreaNearest(const std::vector<ScreenArea>& areas, int x, int y) {
  const ScreenArea* nearest = &areas.front();
  int64_t best = -1;
  for (const ScreenArea& area : areas) {
    int64_t distance = DistanceOutside(x, area.left, Right(area)) + DistanceOutside(y, area.top, Bottom(area));
    if (best < 0 || distance < best) {
      best = distance;
      nearest = &area;
    }
  }
  return *nearest;
}

// The rectangle moved the shortest way that puts it wholly inside the area;
// one wider (taller) than the area starts at its left (top) edge.
ScreenArea MovedInside(const ScreenArea& rect, const ScreenArea& area) {
  return {StartInside(rect.left, rect.width, area.left, area.width),
          StartInside(rect.top, rect.height, area.top, area.height), rect.width, rect.height};
}

}  // namespace

ScreenArea CentredOn(const ScreenArea& area, int width, int height) {
  int64_t left = area.left + (int64_t{area.width} - width) / 2;
  int64_t top = area.top + (int64_t{area.height} - height) / 3;
  return MovedInside({ToInt(left), ToInt(top), width, height}, area);
}

ScreenArea CentredOver(const ScreenArea& over, int width, int height, const std::vector<ScreenArea>& areas) {
  int64_t centreX = over.left + int64_t{over.width} / 2;
  int64_t centreY = over.top + int64_t{over.height} / 2;
  const ScreenArea& area = AreaNearest(areas, ToInt(centreX), ToInt(centreY));
  return MovedInside({ToInt(centreX - width / 2), ToInt(centreY - height / 2), width, height}, area);
}

ScreenArea KeptOnScreen(const ScreenArea& window, const std::vector<ScreenArea>& areas) {
  const ScreenArea* best = nullptr;
  int64_t bestShown = 0;
  for (const ScreenArea& area : areas) {
    int64_t shown = Overlap(window.left, Right(window), area.left, Right(area)) *
                    Overlap(window.top, Bottom(window), area.top, Bottom(area));
    if (shown > bestShown) {
      bestShown = shown;
      best = &area;
    }
  }
  // A size larger than the screen shows nothing more, and the window's
  // buffers grow with it (gigabytes for a size near the integer limit).
  const ScreenArea& area = best != nullptr ? *best : areas.front();
  int width = std::clamp(window.width, 0, std::max(0, area.width));
  int height = std::clamp(window.height, 0, std::max(0, area.height));
  if (best == nullptr) return CentredOn(area, width, height);
  return MovedInside({window.left, window.top, width, height}, area);
}

}  // namespace fw
