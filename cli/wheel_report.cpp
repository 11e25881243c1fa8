// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
#include "cli/wheel_report.h"

#include "cli/wheel_warnings.h"
#include "core/read_member.h"
#include "core/spoke_lengths.h"

namespace cli {

namespace {

SideReport SideOf(int32_t tenths, const core::SideGeometry& geometry,
                  const ReportOptions& options) {
    char text[16];
    SideReport side{tenths, std::string(text, core::WriteLengthText(tenths, text)), geometry,
                    std::nullopt, std::nullopt};
    if (options.tension && geometry.tensionRatio) {
        side.tension = *options.tension * *geometry.tensionRatio;
        // The spoke as cut: the length the window shows.
        side.stretch = core::Stretch(*side.tension, tenths / 10.0, options.gauge, options.modulus);
    }
    return side;
}

}  // namespace

WheelReport ReportWheel(const WheelTexts& texts, const ReportOptions& options) {
    WheelReport report{};
    report.options = options;
    core::ReadWheel(report.wheel, [&texts](core::Member member) {
        return texts[static_cast<std::size_t>(member)];
    });
    const core::WheelParameters wheel = core::OffsetRim(report.wheel, options.rimOffset);
    core::LacingMemory memory;
    const core::LengthTenths tenths = core::CalculateLengthTenths(wheel, memory);
    const core::WheelGeometry geometry = core::CalculateGeometry(wheel);
    report.left = SideOf(tenths.left, geometry.left, options);
    report.right = SideOf(tenths.right, geometry.right, options);
    report.warnings = WheelWarnings(wheel, geometry);
    return report;
}

}  // namespace cli
