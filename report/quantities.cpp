// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
#include "report/quantities.h"

#include <cmath>

namespace report {

namespace {

using Id = ValueOptionId;

std::optional<double> Order(const core::SideReport& s) { return s.orderTenths / 10.0; }
std::optional<double> OrderDifference(const core::SideReport& s) {
    return s.orderDifferenceTenths / 10.0;
}
std::optional<double> Distance(const core::SideReport& s) { return s.geometry.distance; }
std::optional<double> BracingAngle(const core::SideReport& s) { return s.geometry.bracingAngle; }
std::optional<double> Balance(const core::SideReport& s) { return s.tensionPercent; }
std::optional<double> TensionN(const core::SideReport& s) { return s.tensionN; }
std::optional<double> TensionKgf(const core::SideReport& s) { return s.tensionKgf; }
std::optional<double> Stretch(const core::SideReport& s) { return s.stretchMm; }
std::optional<double> RimAngle(const core::SideReport& s) { return s.geometry.rimAngle; }

}  // namespace

std::optional<double> Quantity::Given(const core::SideReport& side) const {
    const std::optional<double> v = value(side);
    if (v && std::isfinite(*v)) return v;
    return std::nullopt;
}

const std::array<Quantity, 9> kQuantities = {{
    // Beside the length, which the builder cuts or orders by.
    {{"order_length_mm", "stock to order", {"Stock length to order", "Rendelendő hossz"}, "mm"},
     0,
     {Id::StockStep, Id::Rounding},
     {},
     Order},
    {{"order_difference_mm",
      "stock - length",
      {"Stock length minus spoke length", "Rendelendő hossz mínusz küllőhossz"},
      "mm"},
     1,
     {Id::StockStep, Id::Rounding},
     {},
     OrderDifference},
    {{"distance_mm",
      "distance",
      {"Distance, flange hole to rim", "Távolság a karima lyukától a felniig"},
      "mm"},
     2,
     {},
     {},
     Distance},
    {{"bracing_angle_deg", "bracing angle", {"Bracing angle", "Merevítési szög"}, "\u00b0"},
     2,
     {},
     {},
     BracingAngle},
    {{"tension_percent", "tension balance", {"Tension balance", "Feszességarány"}, "%"},
     1,
     {},
     "tension balance cannot be given: a flange lies on or beyond the rim's centre plane",
     Balance},
    {{"tension_n", "tension", {"Tension", "Küllőfeszesség"}, "N"}, 0, {Id::Tension}, {}, TensionN},
    {{"tension_kgf", "tension", {"Tension", "Küllőfeszesség"}, "kgf"},
     1,
     {Id::Tension},
     {},
     TensionKgf},
    {{"stretch_mm", "stretch", {"Stretch", "Nyúlás"}, "mm"},
     3,
     {Id::Tension, Id::Gauge, Id::Modulus},
     {},
     Stretch},
    {{"rim_angle_deg", "rim angle", {"Rim angle", "Szög a felninél"}, "\u00b0"},
     2,
     {},
     {},
     RimAngle},
}};

}  // namespace report
