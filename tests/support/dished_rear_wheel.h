// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
// The inputs of a dished rear wheel that several tests share: the road rim of
// 603 mm with 32 spokes three-cross on a hub with flanges 35 and 20 mm from
// its centre and hole circles of 58 mm. The other inputs keep their defaults.
#pragma once

#include <utility>
#include <vector>

#include "core/wheel_parameters.h"

namespace test_support {

inline const std::vector<std::pair<core::Member, const char*>> kDishedRearWheel = {
    {core::Member::Erd, "603"},           {core::Member::SpokeCount, "32"},
    {core::Member::FlangeDistLeft, "35"}, {core::Member::FlangeDistRight, "20"},
    {core::Member::HoleCircleLeft, "58"}, {core::Member::HoleCircleRight, "58"},
};

}  // namespace test_support
