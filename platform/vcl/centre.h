// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
#pragma once

#include <algorithm>

struct TRect {
    int left = 0, top = 0, width = 0, height = 0;
};

struct TPoint {
    int x = 0, y = 0;
    bool operator==(const TPoint&) const = default;
};

// Where a window of the outer size goes to be centred on the area, in whole
// pixels of whatever unit both are given in; a negative place becomes 0.
inline TPoint CentredPlace(const TRect& area, int outerWidth, int outerHeight) {
    return {std::max(0, area.left + (area.width - outerWidth) / 2),
            std::max(0, area.top + (area.height - outerHeight) / 2)};
}
