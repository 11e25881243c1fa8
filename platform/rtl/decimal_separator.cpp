// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
#include "platform/rtl/decimal_separator.h"

char DecimalSeparator = '.';
