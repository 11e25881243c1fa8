// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
#include "platform/rtl/extended_math.h"

#include "platform/rtl/exceptions.h"

namespace rtl::detail {

void RaiseOverflow() { throw EOverflow(); }

}  // namespace rtl::detail
