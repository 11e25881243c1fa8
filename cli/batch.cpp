// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
#include "cli/batch.h"

#include <vector>

#include "cli/wheel_calculation.h"
#include "platform/rtl/exceptions.h"

namespace cli {

namespace {

constexpr std::size_t kChunk = 1 << 16;

// Splits at ';' into texts; returns the number of fields found, which may be
// more than the texts can hold.
std::size_t SplitFields(std::string_view line, WheelTexts& texts) {
    std::size_t count = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= line.size(); ++i) {
        if (i < line.size() && line[i] != ';') continue;
        if (count < texts.size()) texts[count] = line.substr(start, i - start);
        ++count;
        start = i + 1;
    }
    return count;
}

}  // namespace

bool AppendBatchLine(std::string_view line, unsigned long long lineNumber, std::string& output) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    WheelTexts texts;
    const std::size_t fields = SplitFields(line, texts);
    if (fields != texts.size()) {
        output += "error: line " + std::to_string(lineNumber) + ": expected " +
                  std::to_string(texts.size()) + " fields separated by ';', found " +
                  std::to_string(fields);
        return false;
    }
    try {
        const SpokeLengthTexts lengths = CalculateFromTexts(texts);
        output += lengths.left;
        output += ';';
        output += lengths.right;
        return true;
    } catch (const Exception& error) {
        output += "error: " + ReportText(error.Message());
        return false;
    }
}

bool RunBatch(std::FILE* input, std::FILE* output) {
    bool allComputed = true;
    unsigned long long lineNumber = 0;
    std::string pending;  // the line read so far, across chunk boundaries
    std::string out;
    std::vector<char> chunk(kChunk);

    auto emit = [&](std::string_view line) {
        allComputed &= AppendBatchLine(line, ++lineNumber, out);
        out += '\n';
        if (out.size() >= kChunk) {
            std::fwrite(out.data(), 1, out.size(), output);
            out.clear();
        }
    };

    for (std::size_t got; (got = std::fread(chunk.data(), 1, chunk.size(), input)) > 0;) {
        std::string_view data(chunk.data(), got);
        for (std::size_t newline; (newline = data.find('\n')) != std::string_view::npos;) {
            if (pending.empty()) {
                emit(data.substr(0, newline));
            } else {
                pending.append(data.substr(0, newline));
                emit(pending);
                pending.clear();
            }
            data.remove_prefix(newline + 1);
        }
        pending.append(data);
    }
    if (!pending.empty()) emit(pending);
    std::fwrite(out.data(), 1, out.size(), output);
    std::fflush(output);
    return allComputed;
}

}  // namespace cli
