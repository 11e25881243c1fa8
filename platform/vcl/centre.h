// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <algorithm>

// Where a window of the outer size goes to be centred on the area, in whole
// pixels of whatever unit both are given in; a negative place becomes 0.
inline QPoint CentredPlace(const QRect& area, const QSize& outer) {
    return QPoint(std::max(0, area.left() + (area.width() - outer.width()) / 2),
                  std::max(0, area.top() + (area.height() - outer.height()) / 2));
}
