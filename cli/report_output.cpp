// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
#include "cli/report_output.h"

#include "cli/json_report.h"
#include "cli/person_report.h"
#include "core/read_member.h"
#include "core/spoke_lengths.h"

namespace cli {

namespace {

class CollectingSink : public core::SpokeLengthSink {
  public:
    explicit CollectingSink(SpokeLengthTexts& texts) : texts_(texts) {}
    void SetLeftLength(const std::string& text) override { texts_.left = text; }
    void SetRightLength(const std::string& text) override { texts_.right = text; }

  private:
    SpokeLengthTexts& texts_;
};

}  // namespace

std::string WheelOutput(const core::WheelReport& report, Output output) {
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

SpokeLengthTexts CalculateFromTexts(const core::WheelTexts& texts) {
    SpokeLengthTexts result;
    CollectingSink sink(result);
    core::CalculateSpokeLengths(core::ReadWheelTexts(texts), sink);
    return result;
}

}  // namespace cli
