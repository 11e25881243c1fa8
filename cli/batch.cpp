// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
#include "cli/batch.h"

#include <cerrno>
#include <vector>

#include "cli/checked_stream.h"
#include "core/read_member.h"
#include "core/spoke_lengths.h"
#include "platform/rtl/decimal_separator.h"
#include "platform/rtl/exceptions.h"
#include "report/json_report.h"

namespace cli {

namespace {

// Turns a stream of wheels, one a line, into results in the same order. The RunBatch that takes a
// writer does the reading, the line numbers and the buffering; AppendBatchLine and the lambda in
// RunReportBatch each turn one line into its output. Both split the line first, then compute, and
// put a calculation's error on that line, so that one bad wheel does not stop the rest. A
// StreamError arises outside the writers and ends the run.
constexpr std::size_t kChunk = 1 << 16;

// Splits at ';' into texts; returns the number of fields found, which may be
// more than the texts can hold.
std::size_t SplitFields(std::string_view line, core::WheelTexts& texts) {
    std::size_t count = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] != ';') continue;
        // Fields beyond the array are counted but not stored, so that the error text can give the
        // number found.
        if (count < texts.size()) texts[count] = line.substr(start, i - start);
        ++count;
        start = i + 1;
    }
    // The last field has no ';' behind it: "a;" is two fields, the second empty, and an empty line
    // is one.
    if (count < texts.size()) texts[count] = line.substr(start);
    return count + 1;
}

}  // namespace

bool SplitBatchLine(std::string_view line, unsigned long long lineNumber, core::WheelTexts& texts,
                    std::string& error) {
    // Has to come before the split, or the CR of a CRLF line would end up in the last field.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const std::size_t fields = SplitFields(line, texts);
    if (fields == texts.size()) return true;
    error += "line " + std::to_string(lineNumber) + ": expected " + std::to_string(texts.size()) +
             " fields separated by ';', found " + std::to_string(fields);
    return false;
}

bool AppendBatchLine(std::string_view line, unsigned long long lineNumber, std::string& output,
                     core::LacingMemory& memory) {
    core::WheelTexts texts;
    std::string error;
    if (!SplitBatchLine(line, lineNumber, texts, error)) {
        output += "error: " + error;
        return false;
    }
    try {
        const core::LengthTenths tenths = core::CalculateLengthTenths(
            core::ReadWheelTexts(texts, core::ReadMemberQuickly), memory);
        // Both lengths go into one buffer, the second starting where the first ended. The largest
        // count of tenths, 2147483647, takes 11 characters (214748364,7), so a pair needs at most
        // 23.
        char text[32];
        char* end = core::WriteLengthText(tenths.left, DecimalSeparator, text);
        *end++ = ';';
        end = core::WriteLengthText(tenths.right, DecimalSeparator, end);
        // The only append of a result, after both lengths are known: an error on the way leaves no
        // half line in front of its message.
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
        // The right side of &= is evaluated even when allComputed is already false, so a failed
        // line does not keep later ones from being written. Numbers start at 1.
        allComputed &= writeLine(line, ++lineNumber, out);
        out += '\n';
        // Keeps the buffer below 65536 bytes between lines, however long the input is.
        if (out.size() >= kChunk) {
            WriteAll(output, out);
            out.clear();
        }
    };

    for (;;) {
        errno = 0;
        const std::size_t got = std::fread(chunk.data(), 1, chunk.size(), input);
        const bool readFailed = std::ferror(input) != 0;
        // Saved at once, because WriteAll and Flush below reset errno before the error is thrown.
        const int readError = errno;
        std::string_view data(chunk.data(), got);
        for (std::size_t newline; (newline = data.find('\n')) != std::string_view::npos;) {
            // With nothing pending the whole line lies in this chunk and is passed on without a
            // copy. Otherwise its beginning came with an earlier chunk and is joined first.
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
        // A short read is not yet the end: its tail goes into pending, and the next read returns
        // nothing.
        if (got == 0) break;
        pending.append(data);
    }
    // "a\nb" gives two outputs and "a\n" one, since a final newline leaves nothing pending.
    if (!pending.empty()) emit(pending);
    WriteAll(output, out);
    Flush(output);
    return allComputed;
}

bool RunReportBatch(std::FILE* input, std::FILE* output, report::Output form,
                    const core::ReportOptions& options) {
    const auto failed = [form](std::string& out, const std::string& message) {
        out += form == report::Output::Json ? report::JsonError(message) : "error: " + message;
        // Together with the newline from RunBatch this makes the empty line after an error.
        if (form == report::Output::Report) out += '\n';
        return false;
    };
    return RunBatch(
        input, output, [&](std::string_view line, unsigned long long number, std::string& out) {
            core::WheelTexts texts;
            std::string error;
            if (!SplitBatchLine(line, number, texts, error)) return failed(out, error);
            try {
                const core::WheelReport report = core::ReportWheel(texts, options);
                if (form == report::Output::Lengths) {
                    out += core::LengthText(report.left.lengthTenths, DecimalSeparator) + ';' +
                           core::LengthText(report.right.lengthTenths, DecimalSeparator);
                } else {
                    // A report keeps its last newline, for the empty line after it;
                    // RunBatch ends a JSON object's line.
                    std::string text = report::WheelOutput(report, form, DecimalSeparator);
                    if (form == report::Output::Json) text.pop_back();
                    out += text;
                }
                return true;
            } catch (...) {
                // The callback cannot return from the writer itself, so the false of failed is
                // handed out through this variable.
                bool computed = true;
                WithCurrentError(
                    [&](const Exception& e) { computed = failed(out, ReportText(e.Message())); });
                return computed;
            }
        });
}

}  // namespace cli
