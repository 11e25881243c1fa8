// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
#include "cli/wheel_calculation.h"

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

SpokeLengthTexts CalculateFromTexts(const WheelTexts& texts) {
    core::WheelParameters wheel;
    core::ReadWheel(
        wheel, [&texts](core::Member member) { return texts[static_cast<std::size_t>(member)]; });
    SpokeLengthTexts result;
    CollectingSink sink(result);
    core::CalculateSpokeLengths(wheel, sink);
    return result;
}

}  // namespace cli
