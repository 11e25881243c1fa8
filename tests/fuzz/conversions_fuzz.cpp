// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
// Differential fuzzing of StrToInt and StrToFloat against the independent
// reference: both must accept the same texts, with the same value to the last
// bit, and reject with the message that quotes the whole text.
#include <cfloat>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/rtl/decimal_separator.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/str_to_float.h"
#include "platform/rtl/str_to_int.h"
#include "tests/fuzz/reference_syntax.h"

namespace {

[[noreturn]] void Disagree(const char* what, const std::string& text) {
    std::fprintf(stderr, "%s for text of %zu bytes: '%s'\n", what, text.size(), text.c_str());
    std::abort();
}

void CheckInteger(const std::string& text) {
    const auto expected = reference::Integer(text);
    try {
        const int32_t value = StrToInt(text);
        if (!expected) Disagree("StrToInt accepted what the reference rejects", text);
        if (value != *expected) Disagree("StrToInt gave another value", text);
    } catch (const EConvertError& error) {
        if (expected) Disagree("StrToInt rejected what the reference accepts", text);
        if (error.Message() != "'" + text + "' is not a valid integer value") {
            Disagree("StrToInt's message", text);
        }
    }
}

// The bytes of a long double that hold its value: the x87 format's 10, not
// its padding; all of a binary128.
constexpr std::size_t kValueBytes = LDBL_MANT_DIG == 64 ? 10 : sizeof(long double);

void CheckReal(const std::string& text) {
    const auto expected = reference::Real(text);
    try {
        const long double value = StrToFloat(text);
        if (!expected) Disagree("StrToFloat accepted what the reference rejects", text);
        if (std::memcmp(&value, &*expected, kValueBytes) != 0)
            Disagree("StrToFloat gave another value", text);
    } catch (const EConvertError& error) {
        if (expected) Disagree("StrToFloat rejected what the reference accepts", text);
        if (error.Message() != "'" + text + "' is not a valid floating point value") {
            Disagree("StrToFloat's message", text);
        }
    }
}

#ifdef FUZZ_INTEGER
constexpr bool kIntegers = true;
#else
constexpr bool kIntegers = false;
#endif

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    DecimalSeparator = ',';
    const std::string text(reinterpret_cast<const char*>(data), size);
    if (kIntegers) {
        CheckInteger(text);
    } else {
        CheckReal(text);
    }
    return 0;
}
