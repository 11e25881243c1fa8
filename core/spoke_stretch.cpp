// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
#include "core/spoke_stretch.h"

#include <numbers>

namespace core {

double Stretch(double tension, double length, double gauge, double modulus) {
    constexpr double kNewtonsPerSquareMillimetrePerGigapascal = 1000;
    const double area = std::numbers::pi * gauge * gauge / 4;  // mm^2
    return tension * length / (modulus * kNewtonsPerSquareMillimetrePerGigapascal * area);
}

}  // namespace core
