// SPDX-License-Identifier: GPL-3.0-or-later
#include "persistence/window_placement.h"

#include <algorithm>

namespace hexoria {

namespace {

long long Overlap(long long a, long long aSize, long long b, long long bSize) {
  return std::max(0LL, std::min(a + aSize, b + bSize) - std::max(a, b));
}

// Distance between two intervals along one axis; 0 when they meet.
long long Gap(long long a, long long aSize, long long b, long long bSize) {
  if (a + aSize <= b) return b - (a + aSize);
  if (b + bSize <= a) return a - (b + bSize);
  return 0;
}

// `start` moved as little as possible so that [start, start + size) lies in [low, low + room), or
// starts at `low` when it is larger.
long long Pull(long long start, long long size, long long low, long long room) {
  if (size >= room) return low;
  return std::clamp(start, low, low + room - size);
}

}  // namespace

PixelRect PlaceWindow(PixelRect stored, const std::vector<PixelRect>& screens) {
  // Stored sizes are limited first: a window no larger than the largest screen, and at least one
  // pixel, so that no sum below can overflow.
  long long maxWidth = 1 << 15, maxHeight = 1 << 15;
  if (!screens.empty()) {
    maxWidth = maxHeight = 1;
    for (const PixelRect& s : screens) {
      maxWidth = std::max(maxWidth, s.width);
      maxHeight = std::max(maxHeight, s.height);
    }
  }
  stored.width = std::clamp(stored.width, 1LL, maxWidth);
  stored.height = std::clamp(stored.height, 1LL, maxHeight);
  if (screens.empty()) return stored;
  const PixelRect* nearest = nullptr;
  long long nearestDistance = 0;
  for (const PixelRect& s : screens) {
    const long long shownWidth = Overlap(stored.left, stored.width, s.left, s.width);
    const long long shownHeight = Overlap(stored.top, stored.height, s.top, s.height);
    if (shownWidth >= std::min(stored.width, kReachableWidth) &&
        shownHeight >= std::min(stored.height, kReachableHeight) &&
        // the title bar, at the top of the frame, must be on the screen to drag the window
        stored.top >= s.top && stored.top < s.top + s.height) {
      return stored;
    }
    const long long distance = Gap(stored.left, stored.width, s.left, s.width) +
                               Gap(stored.top, stored.height, s.top, s.height);
    if (!nearest || distance < nearestDistance) nearest = &s, nearestDistance = distance;
  }
  stored.left = Pull(stored.left, stored.width, nearest->left, nearest->width);
  stored.top = Pull(stored.top, stored.height, nearest->top, nearest->height);
  return stored;
}

}  // namespace hexoria
