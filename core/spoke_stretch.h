// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
// How far a spoke stretches under its tension.
#pragma once

namespace core {

inline constexpr double kNewtonsPerKgf = 9.80665;  // standard gravity, exact by definition

// Young's modulus of cold-drawn stainless spoke wire (AISI 302/304), GPa:
// 28.0e6 psi in the Spring Manufacturers Institute's table of spring wire
// materials.
inline constexpr double kSpokeSteelModulus = 193;

// A plain 14 G spoke, mm.
inline constexpr double kPlainSpokeGauge = 2.0;

// The elongation dL = T L / (E A) in mm of a plain spoke of length L (mm)
// and gauge g (mm), A = pi g^2 / 4, under the tension T (N), for Young's
// modulus E (GPa).
double Stretch(double tension, double length, double gauge, double modulus);

}  // namespace core
