// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
// Why a lacing cannot be (core::ELacingRefused), in each language of the
// build sheet.
#pragma once

#include "core/wheel_model.h"
#include "report/language.h"

namespace report {

// The refusal's words: in English its message, as tarvelo-calc says it; in
// Hungarian the same with the decimal comma: "A bal karima furatai nem
// állhatnak párban: 15 küllője van, ez páratlan szám."
Sentence RefusalWords(const core::ELacingRefused& refused);

}  // namespace report
