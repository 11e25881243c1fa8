// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
// The x87 control word the program runs with, loaded at start-up and kept
// across the creation of every window, since system components that a window
// loads may change it.
#pragma once

#include <cstdint>

// 0x1332: 64-bit significand, rounding to nearest, denormal, underflow and
// precision faults silent; the invalid-operation, zero-divide and overflow
// faults (bits 0, 2, 3) are masked too. The run-time layer tests operands and
// results for these three and raises their errors itself, and an unmasked
// fault would end the program at the next x87 instruction instead.
inline constexpr std::uint16_t kProgramControlWord = 0x1332 | 0x000D;

std::uint16_t StoredControlWord();
void LoadControlWord(std::uint16_t word);

// Restores the control word that held at its construction.
class TControlWordKeeper {
  public:
    TControlWordKeeper() : saved_(StoredControlWord()) {}
    ~TControlWordKeeper() { LoadControlWord(saved_); }
    TControlWordKeeper(const TControlWordKeeper&) = delete;
    TControlWordKeeper& operator=(const TControlWordKeeper&) = delete;

  private:
    std::uint16_t saved_;
};
