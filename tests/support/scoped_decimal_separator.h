// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
// Sets DecimalSeparator for a scope and gives the previous one back at its
// end, so that no test leaves its separator to the next.
#pragma once

#include "platform/rtl/decimal_separator.h"

namespace test_support {

class ScopedDecimalSeparator {
  public:
    explicit ScopedDecimalSeparator(char separator) : previous_(DecimalSeparator) {
        DecimalSeparator = separator;
    }
    ~ScopedDecimalSeparator() { DecimalSeparator = previous_; }
    ScopedDecimalSeparator(const ScopedDecimalSeparator&) = delete;
    ScopedDecimalSeparator& operator=(const ScopedDecimalSeparator&) = delete;

  private:
    char previous_;
};

}  // namespace test_support
