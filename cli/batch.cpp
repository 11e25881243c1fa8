// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
#include "cli/batch.h"

#include <cerrno>
#include <vector>

#include "cli/checked_stream.h"
#include "cli/wheel_calculation.h"
#include "core/read_member.h"
#include "core/spoke_lengths.h"
#include "platform/rtl/exceptions.h"

namespace cli {

namespace {

constexpr std::size_t kChunk = 1 << 16;

// Splits at ';' into texts; returns the number of fields found, which may be
// more than the texts can hold.
std::size_t SplitFields(std::string_view line, WheelTexts& texts) {
    std::size_t count = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] != ';') continue;
        if (count < texts.size()) texts[count] = line.substr(start, i - start);
        ++count;
        start = i + 1;
    }
    if (count < texts.size()) texts[count] = line.substr(start);
    return count + 1;
}

// Reads the texts in the order a new window reads its edits, so that a bad
// text fails as it would there.
core::LengthTenths Compute(const WheelTexts& texts, core::LacingMemory& memory) {
    core::WheelParameters wheel;
    core::ReadWheel(
        wheel, [&texts](core::Member member) { return texts[static_cast<std::size_t>(member)]; },
        core::ReadMemberQuickly);
    return core::CalculateLengthTenths(wheel, memory);
}

}  // namespace

bool SplitBatchLine(std::string_view line, unsigned long long lineNumber, WheelTexts& texts,
                    std::string& error) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const std::size_t fields = SplitFields(line, texts);
    if (fields == texts.size()) return true;
    error += "line " + std::to_string(lineNumber) + ": expected " + std::to_string(texts.size()) +
             " fields separated by ';', found " + std::to_string(fields);
    return false;
}

bool AppendBatchLine(std::string_view line, unsigned long long lineNumber, std::string& output,
                     core::LacingMemory& memory) {
    WheelTexts texts;
    std::string error;
    if (!SplitBatchLine(line, lineNumber, texts, error)) {
        output += "error: " + error;
        return false;
    }
    try {
        const core::LengthTenths tenths = Compute(texts, memory);
        char text[32];
        char* end = core::WriteLengthText(tenths.left, text);
        *end++ = ';';
        end = core::WriteLengthText(tenths.right, end);
        output.append(text, end);
        return true;
    } catch (...) {
        WithCurrentError([&output](const Exception& error) {
            output += "error: " + ReportText(error.Message());
        });
        return false;
    }
}

bool RunBatch(std::FILE* input, std::FILE* output) {
    core::LacingMemory memory;
    return RunBatch(input, output,
                    [&memory](std::string_view line, unsigned long long number, std::string& out) {
                        return AppendBatchLine(line, number, out, memory);
                    });
}

bool RunBatch(std::FILE* input, std::FILE* output, const BatchLineWriter& writeLine) {
    bool allComputed = true;
    unsigned long long lineNumber = 0;
    std::string pending;  // the line read so far, across chunk boundaries
    std::string out;
    std::vector<char> chunk(kChunk);

    auto emit = [&](std::string_view line) {
        allComputed &= writeLine(line, ++lineNumber, out);
        out += '\n';
        if (out.size() >= kChunk) {
            WriteAll(output, out);
            out.clear();
        }
    };

    for (;;) {
        errno = 0;
        const std::size_t got = std::fread(chunk.data(), 1, chunk.size(), input);
        const bool readFailed = std::ferror(input) != 0;
        const int readError = errno;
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
        if (readFailed) {
            // The lines read whole keep their results; the one cut off gets none.
            WriteAll(output, out);
            Flush(output);
            throw StreamError("read error", readError);
        }
        if (got == 0) break;
        pending.append(data);
    }
    if (!pending.empty()) emit(pending);
    WriteAll(output, out);
    Flush(output);
    return allComputed;
}

}  // namespace cli
