// Where windows go among the screens: a window opened over another opens on
// that window's screen, and stored geometry of any value opens the whole
// window on a screen. Two monitors side by side, the main one on the left.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "framework/fw_screen.h"

namespace {

using fw::ScreenArea;

// The two screens touch at x = 1280 with no gap, and kRight is 56 pixels taller, so its strip from
// y = 1024 to 1080 has no main screen to its left.
const ScreenArea kMain{0, 0, 1280, 1024};
const ScreenArea kRight{1280, 0, 1920, 1080};
const std::vector<ScreenArea> kTwoScreens{kMain, kRight};

// Formats a rectangle as "left,top WxH" so that failures print it readably and so that two
// rectangles can be compared as strings in a single EXPECT_EQ.
std::string Show(const ScreenArea& r) {
  return std::to_string(r.left) + "," + std::to_string(r.top) + " " + std::to_string(r.width) + "x" +
         std::to_string(r.height);
}

// The right and bottom edges are summed in int64_t because the stored-geometry cases use INT_MAX
// positions and sizes, which would overflow int. Containment is inclusive, so a rectangle equal to
// the area counts as inside.
bool Inside(const ScreenArea& r, const ScreenArea& area) {
  return r.left >= area.left && r.top >= area.top && int64_t{r.left} + r.width <= int64_t{area.left} + area.width &&
         int64_t{r.top} + r.height <= int64_t{area.top} + area.height;
}

struct OverCase {
  const char* name;
  ScreenArea opener;
  const ScreenArea* screen;  // where the window must lie wholly
  bool centred;              // over the opener, as it fits there
};

// Case two spills past the right edge: the opener's centre is at x = 3150, so a centred 380-wide
// window would span 3010 to 3390, beyond 3200. Case four's centred window, at 1035 to 1415, would
// cross onto kRight, yet it must stay wholly on kMain.
TEST(ScreenPlacementTest, AWindowOpensOverItsOpenerOnTheOpenersScreen) {
  const OverCase cases[] = {
      {"in the middle of the right monitor", {2000, 400, 413, 180}, &kRight, true},
      {"at the right monitor's far edge", {3100, 300, 100, 100}, &kRight, false},
      {"on the right monitor beside the main one", {1285, 300, 200, 100}, &kRight, false},
      {"on the main screen beside the right one", {1180, 300, 90, 100}, &kMain, false},
      {"in the middle of the main screen", {400, 400, 413, 180}, &kMain, true},
      {"below the right monitor, where the main one reaches", {1600, 1040, 200, 100}, &kRight, false},
  };
  for (const OverCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The window is always 380 by 310, so its centre is 190 and 155 pixels from its corner.
    ScreenArea placed = fw::CentredOver(c.opener, 380, 310, kTwoScreens);
    EXPECT_EQ(placed.width, 380);
    EXPECT_EQ(placed.height, 310);
    EXPECT_TRUE(Inside(placed, *c.screen)) << Show(placed);
    if (c.centred) {
      // A tolerance of one pixel allows for integer halving, e.g. 413 / 2 = 206 truncated. The
      // first case expects left 2206 - 190 = 2016 and top 490 - 155 = 335.
      EXPECT_LE(std::abs(placed.left + 190 - (c.opener.left + c.opener.width / 2)), 1) << Show(placed);
      EXPECT_LE(std::abs(placed.top + 155 - (c.opener.top + c.opener.height / 2)), 1) << Show(placed);
    }
  }
}

TEST(ScreenPlacementTest, AWindowLargerThanItsScreenStartsAtTheScreensCorner) {
  // At 2500 by 1500 the window is larger than kRight's 1920 by 1080, and only its corner is
  // checked, not its size.
  ScreenArea placed = fw::CentredOver({2000, 400, 100, 100}, 2500, 1500, kTwoScreens);
  EXPECT_EQ(placed.left, kRight.left);
  EXPECT_EQ(placed.top, kRight.top);
}

struct KeepCase {
  const char* name;
  ScreenArea stored;
  const ScreenArea* screen;  // where the window must lie wholly
  // A want of {} leaves width 0, so only containment is checked.
  ScreenArea want;           // width 0: any place on that screen
};

TEST(ScreenPlacementTest, StoredGeometryOfAnyValueOpensWhollyOnAScreen) {
  constexpr int kMax = INT_MAX, kMin = INT_MIN;
  // "On no screen" traced: (1280 - 700) / 2 = 290 centres the window on kMain, and 168 is a third
  // of the 1024 - 519 = 505 spare pixels, truncated. "Mostly on the right monitor" spans 1000 to
  // 1700, with 420 of its 700 pixels on kRight, so it is moved to x = 1280.
  const KeepCase cases[] = {
      {"on the main screen", {40, 30, 700, 519}, &kMain, {40, 30, 700, 519}},
      {"on the right monitor", {2000, 100, 700, 519}, &kRight, {2000, 100, 700, 519}},
      {"mostly on the right monitor", {1000, 100, 700, 519}, &kRight, {1280, 100, 700, 519}},
      {"over the bottom edge", {40, 900, 700, 519}, &kMain, {40, 1024 - 519, 700, 519}},
      {"above the top edge", {40, -5, 700, 519}, &kMain, {40, 0, 700, 519}},
      {"on no screen", {-5000, -5000, 700, 519}, &kMain, {290, 168, 700, 519}},
      // Across both screens: the larger shows more of it.
      {"larger than the screen", {0, 0, 32000, 32000}, &kRight, {1280, 0, 1920, 1080}},
      {"at the largest position", {kMax, kMax, 700, 519}, &kMain, {}},
      {"at the smallest position", {kMin, kMin, 700, 519}, &kMain, {}},
      {"the largest size at the largest position", {kMax, kMax, kMax, kMax}, &kMain, {}},
      {"the largest size from the smallest position", {kMin, kMin, kMax, kMax}, &kMain, {}},
      {"the largest size from the origin", {0, 0, kMax, kMax}, &kRight, {1280, 0, 1920, 1080}},
      {"a negative size", {40, 30, kMin, kMin}, &kMain, {}},
  };
  for (const KeepCase& c : cases) {
    SCOPED_TRACE(c.name);
    ScreenArea kept = fw::KeptOnScreen(c.stored, kTwoScreens);
    EXPECT_TRUE(Inside(kept, *c.screen)) << Show(kept);
    // Cases with a want are also checked for exact geometry; the extreme ones only need to land
    // somewhere on their screen.
    if (c.want.width != 0) {
      EXPECT_EQ(Show(kept), Show(c.want));
    }
  }
  // With a single screen, the same huge geometry is cut down to exactly that screen's area.
  EXPECT_EQ(Show(fw::KeptOnScreen({0, 0, kMax, kMax}, {kMain})), Show(kMain)) << "one screen";
}

}  // namespace
