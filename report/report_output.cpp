// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
#include "report/report_output.h"

#include "core/read_member.h"
#include "core/spoke_lengths.h"
#include "report/json_report.h"
#include "report/person_report.h"

namespace report {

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

std::string WheelOutput(const core::WheelReport& report, Output output, char separator) {
    switch (output) {
        case Output::Report:
            return PersonReport(report, separator);
        case Output::Json:
            return JsonReport(report, separator) + '\n';
        case Output::Lengths:
            break;
    }
    return core::LengthText(report.left.lengthTenths, separator) + ' ' +
           core::LengthText(report.right.lengthTenths, separator) + '\n';
}

SpokeLengthTexts CalculateFromTexts(const core::WheelTexts& texts) {
    SpokeLengthTexts result;
    CollectingSink sink(result);
    core::CalculateSpokeLengths(core::ReadWheelTexts(texts), sink);
    return result;
}

}  // namespace report
