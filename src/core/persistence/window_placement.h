// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

namespace hexoria {

// A rectangle in pixels of the desktop: a screen's available area or a window's frame.
struct PixelRect {
  long long left = 0;
  long long top = 0;
  long long width = 0;
  long long height = 0;
  bool operator==(const PixelRect&) const = default;
};

// How much of a window must show on a screen for the user to reach it: its title bar's height and
// a good grip of its width.
inline constexpr long long kReachableWidth = 100;
inline constexpr long long kReachableHeight = 30;

// Where a window whose stored frame is `stored` opens: stored values come from a settings file and
// may be anything a 32-bit number holds, so every sum is taken in 64 bits after the size was
// limited to the largest screen. A frame that shows enough of itself on some screen stays where it
// was; any other is moved onto the screen nearest to it, as far as needed to show whole (or its
// top-left part when it is larger than that screen). Without screens the frame is returned with its
// size limited only.
PixelRect PlaceWindow(PixelRect stored, const std::vector<PixelRect>& screens);

}  // namespace hexoria
