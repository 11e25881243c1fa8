// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
#include "core/spoke_line.h"

#include "platform/rtl/exceptions.h"

namespace core {

namespace {

// A whole turn in radians as written into the original calculator: about
// 1.07e-7 less than 2 pi. Divided by the spokes of a flange it is the step
// between neighbouring holes (TurnAngle). Kept for its results.
constexpr double K = 6.2831852;

}  // namespace

double TurnAngle(int32_t crosses, int32_t spokesPerFlange) {
    if (spokesPerFlange == 0) {
        if (crosses == 0) throw EInvalidOp();  // 0 / 0
        throw EZeroDivide();
    }
    return static_cast<double>(rtl::ExtendedDiv(rtl::ExtendedMul(crosses, K), spokesPerFlange));
}

PlaneComponents InPlane(double erd, double holeCircle, const Turn& turn) {
    const long double radius = static_cast<long double>(holeCircle) * 0.5L;
    const double x = static_cast<double>(rtl::ExtendedMul(turn.sine, radius));
    const double y = static_cast<double>(rtl::ExtendedSub(static_cast<long double>(erd) * 0.5L,
                                                          rtl::ExtendedMul(turn.cosine, radius)));
    return {x, y};
}

double SquaredDistance(PlaneComponents plane, double flangeDistance) {
    const long double W = flangeDistance;
    using rtl::ExtendedAdd;
    using rtl::ExtendedMul;
    return rtl::RoundToDouble(
        ExtendedAdd(ExtendedAdd(ExtendedMul(plane.x, plane.x), ExtendedMul(plane.y, plane.y)),
                    ExtendedMul(W, W)));
}

}  // namespace core
