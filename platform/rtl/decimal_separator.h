// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
// The process-wide decimal separator that StrToFloat reads and FloatToStr writes.
// One byte; "." until something sets it (the window fills it from the user's
// regional settings at start-up and its constructor sets ",").
#pragma once

extern char DecimalSeparator;
