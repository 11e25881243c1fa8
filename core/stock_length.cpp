// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
#include "core/stock_length.h"

namespace core {

int64_t OrderTenths(int32_t tenths, const StockOrder& order) {
    const int64_t step = int64_t{order.stepMm} * 10;
    const int64_t below = tenths / step * step;
    if (below == tenths) return below;
    switch (order.rounding) {
        case StockRounding::Down:
            return below;
        case StockRounding::Nearest:
            return (tenths - below) * 2 >= step ? below + step : below;
        case StockRounding::Up:
            return below + step;
    }
    return below;
}

}  // namespace core
