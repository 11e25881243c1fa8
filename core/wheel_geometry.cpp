// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
#include "core/wheel_geometry.h"

#include <cmath>
#include <cstdint>

#include "core/spoke_line.h"
#include "platform/rtl/extended_math.h"

namespace core {

namespace {

using rtl::ExtendedAdd;
using rtl::ExtendedDiv;
using rtl::ExtendedMul;
using rtl::ExtendedSub;

// 180 / pi in the extended format's 64 bits (57.295779513082320876798).
constexpr long double kDegreesPerRadian = 0xe.52ee0d31e0fbdc3p+2L;

struct Side {
    double flangeDistance;
    double holeCircle;
    int32_t crosses;
};

SideGeometry GeometryOf(const WheelParameters& wheel, const Side& side) {
    const double a = TurnAngle(side.crosses, wheel.SpokeCount / 2);
    const Turn turn = rtl::ExtendedSinCos(a);
    const PlaneComponents plane = InPlane(wheel.Erd, side.holeCircle, turn);
    // Square roots in double are correctly rounded everywhere; the arc
    // tangents are x87 instructions: the same bits on every x87 system.
    const double distance = std::sqrt(SquaredDistance(plane, side.flangeDistance));
    const long double inPlane = rtl::ExtendedSqrt(
        ExtendedAdd(ExtendedMul(plane.x, plane.x), ExtendedMul(plane.y, plane.y)));
    const long double bracing = rtl::ExtendedArcTan2(side.flangeDistance, inPlane);
    const long double rim = rtl::ExtendedArcTan2(std::fabs(plane.x), plane.y);
    const bool fits = ExtendedMul(static_cast<long double>(wheel.Erd) * 0.5L, turn.cosine) >=
                      static_cast<long double>(side.holeCircle) * 0.5L;
    return {side.flangeDistance,
            a,
            distance,
            static_cast<double>(ExtendedMul(bracing, kDegreesPerRadian)),
            static_cast<double>(ExtendedMul(rim, kDegreesPerRadian)),
            fits,
            std::nullopt};
}

// The lateral pull of a spoke per newton of its tension: W / D.
long double PullPerTension(const SideGeometry& side) {
    return ExtendedDiv(side.flangeDistance, side.distance);
}

}  // namespace

WheelParameters OffsetRim(const WheelParameters& wheel, double rimOffset) {
    WheelParameters offset = wheel;
    offset.FlangeDistLeft = rtl::RoundToDouble(ExtendedSub(wheel.FlangeDistLeft, rimOffset));
    offset.FlangeDistRight = rtl::RoundToDouble(ExtendedAdd(wheel.FlangeDistRight, rimOffset));
    return offset;
}

WheelGeometry CalculateGeometry(const WheelParameters& wheel) {
    rtl::ExtendedPrecisionScope extended;
    WheelGeometry geometry{
        GeometryOf(wheel, {wheel.FlangeDistLeft, wheel.HoleCircleLeft, wheel.CrossesLeft}),
        GeometryOf(wheel, {wheel.FlangeDistRight, wheel.HoleCircleRight, wheel.CrossesRight})};
    SideGeometry& left = geometry.left;
    SideGeometry& right = geometry.right;
    if (left.flangeDistance > 0 && right.flangeDistance > 0) {
        // Equal lateral pulls: the side with the smaller pull per newton is the tighter.
        const long double leftPull = PullPerTension(left);
        const long double rightPull = PullPerTension(right);
        const long double tighterPull = std::fmin(leftPull, rightPull);
        left.tensionRatio = static_cast<double>(ExtendedDiv(tighterPull, leftPull));
        right.tensionRatio = static_cast<double>(ExtendedDiv(tighterPull, rightPull));
    }
    return geometry;
}

}  // namespace core
