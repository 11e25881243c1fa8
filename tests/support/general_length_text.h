// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
// The result text of a length of `tenths` tenths of a millimetre as the
// computation's last two steps define it: the double nearest to tenths * 0.1,
// in the general format. WriteLengthText must give the same text.
#pragma once

#include <cstdint>
#include <string>

#include "platform/rtl/extended_math.h"
#include "platform/rtl/float_to_str.h"

namespace test_support {

inline std::string GeneralLengthText(int32_t tenths) {
    const rtl::ExtendedPrecisionScope extended;
    return FloatToStr(static_cast<double>(tenths * static_cast<long double>(0.1)));
}

}  // namespace test_support
