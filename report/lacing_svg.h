// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
#pragma once

#include <stdexcept>
#include <string>
#include <utility>

#include "core/lacing_layout.h"
#include "core/wheel_report.h"
#include "report/language.h"

namespace report {

// More spokes than a drawing can show legibly, as one line:
// "cannot draw 5000 spokes: the drawing shows at most 1000" (what()), and
// the same in each language of the build sheet. Not one of the run-time
// layer's classes, for the reason StreamError gives.
class DrawingError : public std::runtime_error {
  public:
    explicit DrawingError(Sentence message)
        : std::runtime_error(message.In(Language::English)), message_(std::move(message)) {}
    const std::string& Message(Language language) const { return message_.In(language); }

  private:
    Sentence message_;
};

// The report's lacing (core::LayOutLacing), to be drawn, and the decimal
// separator of its texts. Raises DrawingError for more than
// core::kMostDrawnSpokes spokes, and for a wheel whose largest circle is less
// than 1E-20 mm across (but not 0), whose numbers a browser could not read.
core::LacingLayout LacingToDraw(const core::WheelReport& report, char separator);

// Takes a wheel's report, its lacing (LacingToDraw), the decimal separator
// of its texts and the language of its words; returns the lacing drawn as an SVG document 600 px
// wide, to be laced from: the rim's effective circle with its holes and the valve, each flange's
// hole circle with its holes, and every spoke as a line from its flange hole to its rim hole, left
// blue and solid, right red and dashed, trailing ones thick and leading ones thin, the rim holes
// and each side's spokes numbered (core::NumberSpokes); below, each flange enlarged alone with its
// holes numbered by their spokes, what the lines mean, why the spokes of a flange all lean one way
// where they do (OneWayWords), the two lengths and the inputs. The group with id "wheel-view" holds
// the wheel and its numbers in the top 600 px square, the group "details" all below it; in the
// group "wheel" the unit is the millimetre and the hub's centre is at 0 0. Every text is 20 px
// high.
std::string LacingSvg(const core::WheelReport& report, const core::LacingLayout& drawing,
                      char separator, Language language);

}  // namespace report
