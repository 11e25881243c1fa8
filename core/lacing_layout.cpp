// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
#include "core/lacing_layout.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <span>

#include "platform/rtl/extended_math.h"

namespace core {

namespace {

// On a circle of the given radius (mm), at `turn` radians clockwise from the
// top. The x87 unit's sine and cosine, which the run-time layer gives the
// same bits on every system, so that the browser draws what tarvelo-calc
// draws; the library's differ in the last bit between glibc and musl.
Point OnCircle(double radius, double turn) {
    const rtl::SineCosine at = rtl::ExtendedSinCos(turn);
    return {radius * static_cast<double>(at.sine), -radius * static_cast<double>(at.cosine)};
}

// The rim holes' places: hole j of n at j / n of a turn clockwise from the top.
struct RimHoles {
    int64_t count;
    double radius;  // mm
    Point At(int64_t j) const {
        return OnCircle(radius,
                        2 * std::numbers::pi * static_cast<double>(j) / static_cast<double>(count));
    }
    // The hole nearest to `turn` radians clockwise from the top.
    int64_t Nearest(double turn) const {
        const auto j = std::llround(turn * static_cast<double>(count) / (2 * std::numbers::pi));
        return ((j % count) + count) % count;
    }
};

// One flange's holes and spokes, each spoke to the rim hole that the turn
// angle points it to. holeStepOffset: where hole 0 lies, in hole steps from the top.
DrawnFlange Flange(Side side, double holeCircle, double turnAngle, double holeStepOffset,
                   int64_t spokesPerFlange, const RimHoles& rim, std::vector<DrawnSpoke>& spokes) {
    DrawnFlange flange{holeCircle, {}};
    // With an odd count, alternating leans would send two spokes to one rim
    // hole: all lean one way, the right flange's against the left's.
    const bool alternate = spokesPerFlange % 2 == 0;
    flange.leansOneWay = !alternate && turnAngle != 0;
    const double oneWay = side == Side::Left ? turnAngle : -turnAngle;
    for (int64_t i = 0; i < spokesPerFlange; ++i) {
        const double at = 2 * std::numbers::pi * (static_cast<double>(i) + holeStepOffset) /
                          static_cast<double>(spokesPerFlange);
        const Point hub = OnCircle(holeCircle / 2, at);
        const double lean = alternate ? (i % 2 == 0 ? turnAngle : -turnAngle) : oneWay;
        const int64_t rimHole = rim.Nearest(at + lean);
        flange.holes.push_back(hub);
        spokes.push_back({side, i, rimHole, hub, rim.At(rimHole)});
    }
    return flange;
}

// The distance from a to b, mm. Not std::hypot, which Windows 7's C library
// lacks (windows_imports_test); a drawing's coordinates are far from where
// the squares would overflow.
double Distance(Point a, Point b) {
    return std::sqrt((b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y));
}

// On which side of the line from a to b p lies: 1 or -1, or 0 on the line
// within rounding, as the two radial spokes on one diameter lie.
int SideOf(Point a, Point b, Point p) {
    const double turn = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
    const double lengths = Distance(a, b) * Distance(a, p);
    if (std::fabs(turn) <= 1e-9 * lengths) return 0;
    return turn > 0 ? 1 : -1;
}

// Whether the open segments cross: each end strictly on either side of the
// other's line.
bool Cross(const DrawnSpoke& s, const DrawnSpoke& t) {
    return SideOf(s.hub, s.rim, t.hub) * SideOf(s.hub, s.rim, t.rim) < 0 &&
           SideOf(t.hub, t.rim, s.hub) * SideOf(t.hub, t.rim, s.rim) < 0;
}

// The fewest and the most of the crossings of each of a flange's spokes.
void CountCrossings(DrawnFlange& flange, std::span<const int64_t> crossings) {
    if (crossings.empty()) return;
    const auto [fewest, most] = std::minmax_element(crossings.begin(), crossings.end());
    flange.fewestCrossings = *fewest;
    flange.mostCrossings = *most;
}

}  // namespace

std::optional<LacingLayout> LayOutLacing(const WheelReport& report) {
    rtl::ExtendedPrecisionScope extended;
    const WheelParameters& w = report.wheel;
    const int64_t spokes = std::llabs(static_cast<int64_t>(w.SpokeCount));
    if (spokes > kMostDrawnSpokes) return std::nullopt;
    const int64_t perFlange = SpokesPerFlange(w.SpokeCount);
    const RimHoles rim{spokes, w.Erd / 2};
    LacingLayout drawing{w.Erd, {}, {}, {}, {}, {}};
    for (int64_t j = 0; j < spokes; ++j) drawing.rimHoles.push_back(rim.At(j));
    drawing.left = Flange(Side::Left, w.HoleCircleLeft, report.left.geometry.turnAngle, 0,
                          perFlange, rim, drawing.spokes);
    drawing.right = Flange(Side::Right, w.HoleCircleRight, report.right.geometry.turnAngle, 0.5,
                           perFlange, rim, drawing.spokes);
    std::vector<int64_t> crossings(drawing.spokes.size(), 0);
    for (std::size_t s = 0; s < drawing.spokes.size(); ++s) {
        for (std::size_t t = s + 1; t < drawing.spokes.size(); ++t) {
            if (drawing.spokes[s].side == drawing.spokes[t].side &&
                Cross(drawing.spokes[s], drawing.spokes[t])) {
                drawing.crossingPairs.emplace_back(s, t);
                ++crossings[s];
                ++crossings[t];
            }
        }
    }
    const std::span<const int64_t> each(crossings);
    CountCrossings(drawing.left, each.first(perFlange));
    CountCrossings(drawing.right, each.last(perFlange));
    return drawing;
}

}  // namespace core
