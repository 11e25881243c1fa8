// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
// What the spokes per side and the wheel's spoke count mean together, the
// same for tarvelo-calc's options and the build sheet's fields.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/hub_lacing.h"
#include "report/language.h"

namespace report {

// What is wrong with the counts, in each front end's words.
struct SpokeCountError {
    std::string usage;  // tarvelo-calc's usage error
    Sentence sheet;     // the build sheet's sentence
};

// The spoke count's value as the window reads its text ($18 is 24), or none
// for a text that does not read.
std::optional<int32_t> SpokeCountValue(const std::string& count);

// Settles the spoke count's text with the spokes per side: given both sides,
// they must add up to the count where it is given, and give it where it is
// not (count becomes their sum). One side alone needs the count beside it,
// which gives the other side the rest, unless countLater (a batch, whose
// lines bring the count). The count's value is compared where its text reads
// as the window reads it ($18 is 24); one that does not read is left to its
// own reading. Without either side, nothing changes.
std::optional<SpokeCountError> SettleSpokeCount(const core::HubLacing& lacing, bool countGiven,
                                                bool countLater, std::string& count);

}  // namespace report
