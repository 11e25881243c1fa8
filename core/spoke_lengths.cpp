// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
#include "core/spoke_lengths.h"

#include <cstdint>
#include <cstdlib>

#include "platform/rtl/exceptions.h"
#include "platform/rtl/extended_math.h"
#include "platform/rtl/float_to_str.h"

namespace core {

namespace {

// The angle between neighbouring holes of one flange as written into the
// original calculator: about 1.07e-7 less than 2 pi. Kept for its results.
constexpr double K = 6.2831852;
constexpr double kTenth = 0.1;
constexpr long double kNippleReference = 12;  // mm; a 12 mm nipple needs no correction

struct Side {
    double flangeDistance;  // W
    double holeCircle;      // d
    int32_t crosses;        // c
    double nipple;          // N
};

// The line from flange hole to rim hole, in the wheel's plane.
struct PlaneComponents {
    double x;
    double y;
};

// The flange hole is turned against the rim hole by one hole step per crossing.
using Turn = SineCosine;

Turn TurnOf(int32_t crosses, int32_t spokesPerFlange) {
    if (spokesPerFlange == 0) {
        if (crosses == 0) throw EInvalidOp();  // 0 / 0
        throw EZeroDivide();
    }
    const double a = static_cast<double>(static_cast<long double>(crosses) * K / spokesPerFlange);
    return ExtendedSinCos(a);
}

PlaneComponents InPlane(const WheelParameters& wheel, const Side& side, const Turn& turn) {
    const long double radius = static_cast<long double>(side.holeCircle) * 0.5L;
    const double x = static_cast<double>(turn.sine * radius);
    const double y =
        static_cast<double>(static_cast<long double>(wheel.Erd) * 0.5L - turn.cosine * radius);
    return {x, y};
}

std::string LengthText(const WheelParameters& wheel, const Side& side, PlaneComponents p) {
    const long double W = side.flangeDistance;
    const double q = RoundToDouble(
        (static_cast<long double>(p.x) * p.x + static_cast<long double>(p.y) * p.y) + W * W);
    const long double r = ExtendedSqrt(q);
    const long double t = (((r - static_cast<long double>(wheel.SpokeHole) * 0.5L) - side.nipple) +
                           kNippleReference) *
                          10;
    // Tenths beyond 32 bits: fail rather than show a wrapped number.
    if (!(std::abs(t) < 2147483648.0L)) throw EOverflow();
    const auto k = static_cast<int32_t>(std::abs(TruncateToInt64(t)));  // cut, not rounded
    const double v = static_cast<double>(k * static_cast<long double>(kTenth));
    return FloatToStr(v);
}

}  // namespace

void CalculateSpokeLengths(const WheelParameters& wheel, SpokeLengthSink& sink) {
    ExtendedPrecisionScope extended;
    const Side left{wheel.FlangeDistLeft, wheel.HoleCircleLeft, wheel.CrossesLeft,
                    wheel.NippleLeft};
    const Side right{wheel.FlangeDistRight, wheel.HoleCircleRight, wheel.CrossesRight,
                     wheel.NippleRight};
    const int32_t spokesPerFlange = wheel.SpokeCount / 2;
    const Turn leftTurn = TurnOf(left.crosses, spokesPerFlange);
    // Equal crossing counts give the same angle, whose sine and cosine serve both sides.
    const Turn rightTurn =
        right.crosses == left.crosses ? leftTurn : TurnOf(right.crosses, spokesPerFlange);
    const PlaneComponents leftPlane = InPlane(wheel, left, leftTurn);
    const PlaneComponents rightPlane = InPlane(wheel, right, rightTurn);
    sink.SetLeftLength(LengthText(wheel, left, leftPlane));
    sink.SetRightLength(LengthText(wheel, right, rightPlane));
}

}  // namespace core
