// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
// A dished wheel whose two sides differ in every quantity of the report, so
// that a report with its sides swapped anywhere shows it: the 603 mm rim with
// 32 spokes, flanges 35 and 20 mm from the hub's centre on a rim offset 1,5 mm
// toward the left (W 33,5 and 21,5 mm), hole circles of 58 and 45 mm, three
// crossings on the left and two on the right, nipples of 12 and 14 mm,
// tensioned to 120 kgf with 1,8 mm spokes of 210 GPa.
//
// The expected values are worked from the geometry with a full turn of 2 pi:
// a = c * 360 deg / 16 (67,5 and 45 deg), R = 301,5, r = d / 2,
// x = r sin a, y = R - r cos a, D = sqrt(x^2 + y^2 + W^2),
// L = D - 2,4 / 2 - N + 12 cut to tenths, bracing asin(W / D), rim angle
// atan(x / y), tensions in the ratio of D / W (the right side the tighter,
// 120 kgf = 1176,798 N), stretch T L / (210000 pi 1,8^2 / 4) of the length as
// cut. The calculator's turn, 1,07e-7 short of 2 pi, moves them by less than
// 1e-6.
#pragma once

#include <utility>
#include <vector>

#include "core/wheel_parameters.h"

namespace test_support {

inline const std::vector<std::pair<core::Member, const char*>> kAsymmetricWheel = {
    {core::Member::Erd, "603"},           {core::Member::SpokeCount, "32"},
    {core::Member::FlangeDistLeft, "35"}, {core::Member::FlangeDistRight, "20"},
    {core::Member::HoleCircleLeft, "58"}, {core::Member::HoleCircleRight, "45"},
    {core::Member::CrossesLeft, "3"},     {core::Member::CrossesRight, "2"},
    {core::Member::NippleLeft, "12"},     {core::Member::NippleRight, "14"},
};
inline constexpr double kAsymmetricRimOffset = 1.5;   // mm
inline constexpr double kAsymmetricTensionKgf = 120;  // of the tighter side
inline constexpr double kAsymmetricGauge = 1.8;       // mm
inline constexpr double kAsymmetricModulus = 210;     // GPa

struct AsymmetricSide {
    const char* length;   // L = 292,353 and 283,640 mm
    double distance;      // mm
    double bracingAngle;  // deg
    double rimAngle;      // deg
    double tensionPercent;
    double tensionN;
    double tensionKgf;
    double stretch;  // mm
};

inline constexpr AsymmetricSide kAsymmetricLeft = {"292,3",   293.553257, 6.552812,  5.271187,
                                                   65.681207, 772.935130, 78.817448, 0.422783};
inline constexpr AsymmetricSide kAsymmetricRight = {"283,6", 286.839814, 4.298621, 3.188587,
                                                    100,     1176.798,   120,      0.624531};

}  // namespace test_support
