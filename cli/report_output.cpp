// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
#include "cli/report_output.h"

#include "cli/batch.h"
#include "cli/json_report.h"
#include "cli/person_report.h"
#include "platform/rtl/exceptions.h"

namespace cli {

std::string WheelOutput(const WheelReport& report, Output output) {
    switch (output) {
        case Output::Report:
            return PersonReport(report);
        case Output::Json:
            return JsonReport(report) + '\n';
        case Output::Lengths:
            break;
    }
    return report.left.length + ' ' + report.right.length + '\n';
}

bool RunReportBatch(std::FILE* input, std::FILE* output, Output form,
                    const ReportOptions& options) {
    const auto failed = [form](std::string& out, const std::string& message) {
        out += form == Output::Json ? JsonError(message) : "error: " + message;
        if (form == Output::Report) out += '\n';
        return false;
    };
    return RunBatch(
        input, output, [&](std::string_view line, unsigned long long number, std::string& out) {
            WheelTexts texts;
            std::string error;
            if (!SplitBatchLine(line, number, texts, error)) return failed(out, error);
            try {
                const WheelReport report = ReportWheel(texts, options);
                if (form == Output::Lengths) {
                    out += report.left.length + ';' + report.right.length;
                } else {
                    // A report keeps its last newline, for the empty line after it;
                    // RunBatch ends a JSON object's line.
                    std::string text = WheelOutput(report, form);
                    if (form == Output::Json) text.pop_back();
                    out += text;
                }
                return true;
            } catch (...) {
                bool computed = true;
                WithCurrentError(
                    [&](const Exception& e) { computed = failed(out, ReportText(e.Message())); });
                return computed;
            }
        });
}

}  // namespace cli
