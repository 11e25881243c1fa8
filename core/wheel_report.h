// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
// Everything the report tells about one wheel beside its two lengths, as
// values that each front end words in its own way: the options, each side's
// quantities, the warnings, and the geometry of the lacing drawing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/spoke_stretch.h"
#include "core/wheel_geometry.h"
#include "core/wheel_parameters.h"

namespace core {

// A tension as given: in N, or in kgf.
struct Tension {
    enum class Unit { Newton, Kgf };
    double value;  // greater than 0, and finite in N
    Unit unit = Unit::Newton;
    double Newtons() const { return unit == Unit::Kgf ? value * kNewtonsPerKgf : value; }
    bool operator==(const Tension&) const = default;
};

// What the options beside the wheel's eleven texts give.
struct ReportOptions {
    std::optional<Tension> tension;       // of the tighter side
    double gauge = kPlainSpokeGauge;      // mm
    double modulus = kSpokeSteelModulus;  // GPa
    double rimOffset = 0;                 // mm toward the left flange
};

struct SideReport {
    int32_t lengthTenths;  // the length as the window shows it, in tenths of a mm
    std::string length;    // and as its text, "279,8"
    SideGeometry geometry;
    // The tension balance: the side's tension in % of the tighter side's;
    // none when a flange lies on or beyond the rim's centre plane.
    std::optional<double> tensionPercent;
    // With a tension given and a balance to give: the side's tension in N and
    // in kgf, and its stretch in mm.
    std::optional<double> tension;
    std::optional<double> tensionKgf;
    std::optional<double> stretch;
};

enum class Side { Left, Right };

inline constexpr int32_t kFewestSpokes = 4;  // a wheel with fewer cannot stand

enum class WarningKind {
    OddSpokeCount,      // count: the spoke count; the flanges cannot carry equal halves
    TooFewSpokes,       // count: the spoke count, less than kFewestSpokes
    NegativeCrossings,  // side, count: its crossing count
    CrossingsDoNotFit,  // side, count: its crossing count; the spoke runs back across the flange
    // side, flangeDistance: a flange on or beyond the rim's centre plane, so
    // no bracing, no lateral stiffness and no tension balance.
    NoBracing,
};

// Something about the wheel that a builder should know although its numbers
// are given.
struct Warning {
    WarningKind kind;
    std::optional<Side> side;   // none for the spoke count's
    int32_t count = 0;          // the spoke count or the side's crossing count
    double flangeDistance = 0;  // mm, the side's W after the rim offset
    bool operator==(const Warning&) const = default;
};

struct WheelReport {
    WheelParameters wheel;  // as read, before the rim offset
    ReportOptions options;
    SideReport left;
    SideReport right;
    // The spoke count's first (odd, then too few), then the left side's and
    // the right side's, each in the order of WarningKind.
    std::vector<Warning> warnings;
};

// Reads the texts as ReadWheelTexts does and computes everything on the rim
// moved by the rim offset. Expects DecimalSeparator to be set (the length
// texts use it). Raises what ReadWheelTexts and CalculateSpokeLengths raise,
// and EOverflow when the rim offset takes a flange distance beyond the double
// range.
WheelReport ReportWheel(const WheelTexts& texts, const ReportOptions& options);

// The lacing drawing, in mm, seen along the axle from the left: the hub's
// centre at 0 0, x to the right and y downward (as in SVG and a canvas).
struct Point {
    double x;
    double y;
};

struct DrawnFlange {
    double holeCircle;         // d, mm, as given: a circle of radius |d| / 2
    std::vector<Point> holes;  // hole i carries the side's spoke i
};

struct DrawnSpoke {
    Side side;
    int64_t flangeHole;  // into its flange's holes
    int64_t rimHole;     // into the rim's holes
    Point hub;           // the flange hole's centre
    Point rim;           // the rim hole's centre
};

// Rim hole 0 is straight up, the others follow clockwise. Left spokes go to
// the even rim holes, right ones to the odd, and each flange's hole circle is
// turned so that its holes face them: the left flange's hole 0 lies under rim
// hole 0, the right flange's under rim hole 1 radially. Neighbouring spokes
// of a flange lean opposite ways by the turn angle a, so that each crosses c
// others of its side; with an odd number of spokes a flange cannot
// alternate, and all of its spokes lean the same way.
struct LacingGeometry {
    double erd;                   // mm, as given: the rim is a circle of radius |erd| / 2
    std::vector<Point> rimHoles;  // one a spoke; with an odd count, one stays empty
    DrawnFlange left;
    DrawnFlange right;
    std::vector<DrawnSpoke> spokes;  // the left flange's in hole order, then the right's
    // Each pair of spokes of one side whose lines cross between their ends,
    // as indices into spokes, the smaller first, in increasing order.
    std::vector<std::pair<std::size_t, std::size_t>> crossings;
};

inline constexpr int64_t kMostDrawnSpokes = 1000;  // more are no longer legible

// The drawing of the report's wheel (as read, without the rim offset, which
// does not show along the axle); nothing for more than kMostDrawnSpokes
// spokes. A negative spoke count draws as its magnitude.
std::optional<LacingGeometry> DrawLacing(const WheelReport& report);

}  // namespace core
