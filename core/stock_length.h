// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
// The stock length to order for a cut length: spokes are sold in whole steps
// of 1 or 2 mm, and a builder rounds to one of them.
#pragma once

#include <cstdint>

namespace core {

enum class StockRounding { Down, Nearest, Up };

struct StockOrder {
    int32_t stepMm = 2;  // the common stock; 1 or 2
    StockRounding rounding = StockRounding::Nearest;
    bool operator==(const StockOrder&) const = default;
};

inline bool IsStockStep(int32_t mm) { return mm == 1 || mm == 2; }

// The length to order, in tenths of a mm, for a cut length of `tenths` (0 or
// more, as LengthText takes it): a whole number of steps. A length on a step
// stays. Nearest takes a tie up: the length was cut, not rounded, to its
// tenth, so 291,0 stands for a length from 291,0 up to 291,1, past the middle
// of 290 and 292.
int64_t OrderTenths(int32_t tenths, const StockOrder& order);

// How far the stock length may miss the computed one, either way, for the
// nipple's thread to take it up: a correctly measured spoke and nipple take
// +/-1 mm (docs/calc-report.md).
inline constexpr int64_t kNippleTakeUpTenths = 10;

// Whether a stock length `differenceTenths` beyond the length (negative:
// short of it) misses it by more than that.
inline bool MissesTakeUp(int64_t differenceTenths) {
    return differenceTenths > kNippleTakeUpTenths || differenceTenths < -kNippleTakeUpTenths;
}

}  // namespace core
