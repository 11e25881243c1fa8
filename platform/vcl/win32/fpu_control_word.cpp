// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
#include "platform/vcl/win32/fpu_control_word.h"

std::uint16_t StoredControlWord() {
    std::uint16_t word;
    asm volatile("fnstcw %0" : "=m"(word));
    return word;
}

void LoadControlWord(std::uint16_t word) {
    // Clear pending faults first, so that loading the word raises none.
    asm volatile("fnclex\n\tfldcw %0" : : "m"(word));
}
