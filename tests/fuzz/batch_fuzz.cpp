// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
// Fuzzing the batch reader: any input gives one output line per input line,
// each a pair of lengths or an error, the very line that the general path
// (full conversions and FloatToStr) gives, and nothing crashes.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "cli/batch.h"
#include "platform/rtl/decimal_separator.h"
#include "tests/support/general_batch_line.h"

namespace {

bool IsLength(std::string_view text) {
    const auto comma = text.find(',');
    const std::string_view whole = text.substr(0, comma);
    if (whole.empty() || (whole.size() > 1 && whole[0] == '0')) return false;
    for (char c : whole) {
        if (c < '0' || c > '9') return false;
    }
    if (comma == std::string_view::npos) return true;
    return text.size() == comma + 2 && text[comma + 1] >= '1' && text[comma + 1] <= '9';
}

bool IsResultLine(std::string_view line) {
    if (line.rfind("error: ", 0) == 0) return true;
    const auto semicolon = line.find(';');
    return semicolon != std::string_view::npos && IsLength(line.substr(0, semicolon)) &&
           IsLength(line.substr(semicolon + 1));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    DecimalSeparator = ',';
    std::FILE* input = fmemopen(const_cast<uint8_t*>(data), size, "rb");
    char* buffer = nullptr;
    std::size_t length = 0;
    std::FILE* output = open_memstream(&buffer, &length);
    if (size == 0) {  // fmemopen refuses an empty buffer
        input = std::tmpfile();
    }
    cli::RunBatch(input, output);
    std::fclose(input);
    std::fclose(output);

    const std::string_view in(reinterpret_cast<const char*>(data), size);
    std::size_t lines = 0;
    std::string general;
    for (std::size_t start = 0; start < in.size(); ++lines) {
        const auto end = in.find('\n', start);
        const std::string_view line = in.substr(start, end - start);
        general += test_support::GeneralBatchLine(line, lines + 1) + "\n";
        start = end == std::string_view::npos ? in.size() : end + 1;
    }
    std::string_view out(buffer, length);
    if (out != general) {
        std::fprintf(stderr, "the batch gave\n%.*s\nthe general path\n%s\n",
                     static_cast<int>(out.size()), out.data(), general.c_str());
        std::abort();
    }
    std::size_t produced = 0;
    while (!out.empty()) {
        const auto end = out.find('\n');
        if (end == std::string_view::npos) std::abort();  // every line ends in a newline
        if (!IsResultLine(out.substr(0, end))) std::abort();
        out.remove_prefix(end + 1);
        ++produced;
    }
    if (produced != lines) std::abort();
    std::free(buffer);
    return 0;
}
