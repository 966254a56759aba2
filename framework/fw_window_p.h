#pragma once
// What the parts of Window share inside the framework.
#include <QWidget>
#include <algorithm>
#include <cstdint>
#include <vector>

namespace fw {

class Window;

// Every window made and not yet destroyed, in the order they were made.
std::vector<Window*>& AllWindows();

// A position this far off every screen is as good as any farther one, and
// nothing computed from it overflows: positions are clamped to it, sizes to
// the toolkit's largest.
inline constexpr int kFarthest = QWIDGETSIZE_MAX;

inline int ClampedPosition(int64_t value) {
  return static_cast<int>(std::clamp<int64_t>(value, -kFarthest, kFarthest));
}
inline int ClampedSize(int value) { return std::clamp(value, 0, QWIDGETSIZE_MAX); }

}  // namespace fw
