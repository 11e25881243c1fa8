// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
#include "sheet/sheet_round.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "core/lacing_layout.h"
#include "core/spoke_numbers.h"
#include "core/tension_round.h"
#include "core/wheel_model.h"
#include "platform/rtl/float_to_str.h"
#include "report/json_writer.h"
#include "report/number_text.h"
#include "report/report_output.h"
#include "report/tension_lines.h"
#include "sheet/round_words.h"
#include "sheet/sheet_results.h"

namespace sheet {

namespace {

using report::Language;

// Measures a tension round on the sheet's wheel and writes it as JSON. SheetMeasure reads the
// wheel's texts, then the chart, tolerance and pitch, and then the readings, whose number depends
// on the wheel's spokes. Round hands what was read to core::MeasureRound and writes both sides,
// the balance and the sentences from the result. A text that does not read gives a message in its
// place, and a missing wheel or an unread chart, tolerance or pitch leaves the round null.
constexpr char kComma = ',';

// A text that is there but empty gives an empty JSON string, not null.
std::string OrNull(const std::optional<std::string>& text) {
    return text ? report::JsonString(*text) : "null";
}

// The chart, the tolerance and the pitch as read, with what does not read.
struct RoundValues {
    // Empty when no pair was given, which also tells ReadReadings that there is no chart to read
    // against.
    std::vector<core::ChartPair> chart;
    std::optional<std::string> chartError;
    std::optional<std::string> toleranceError;
    std::optional<std::string> pitchError;
    // Keeps its default for a tolerance or pitch that is empty or does not read; the errors above
    // tell the two cases apart.
    core::RoundOptions options;
};

RoundValues ReadRoundValues(const RoundTexts& texts, Language language) {
    RoundValues values;
    if (const auto error = report::ReadChartLines(texts.chart, values.chart)) {
        values.chartError = report::ChartErrorWords(*error, language);
    }
    // An empty text counts as read and leaves the default in value. A text that is refused leaves
    // it too, but returns false, which sets the message.
    const auto read = [](const std::string& text, double& value) {
        if (text.empty()) return true;
        const auto number = report::ReadGreaterThanZero(text);
        if (number) value = *number;
        return number.has_value();
    };
    if (!read(texts.tolerance, values.options.tolerancePercent)) {
        values.toleranceError = ToleranceNotRead(language);
    }
    if (!read(texts.pitch, values.options.threadPitch)) values.pitchError = PitchNotRead(language);
    return values;
}

// The order must agree with IndexOf and with the sides of RoundTexts::readings: left is 0, right
// is 1.
constexpr std::array<core::Side, 2> kSides = {core::Side::Left, core::Side::Right};

std::size_t IndexOf(core::Side side) { return side == core::Side::Left ? 0 : 1; }

const core::SideReport& SideOf(const core::WheelReport& report, core::Side side) {
    return side == core::Side::Left ? report.left : report.right;
}

// The spokes of the side that take readings.
std::size_t ReadSpokes(const core::WheelReport& report, core::Side side) {
    // Bounds both the readings taken and the spokes listed. The cap matches SheetSetReading, which
    // stores nothing beyond it.
    return std::min(static_cast<std::size_t>(SideOf(report, side).spokes), kMostReadSpokes);
}

// The round's readings as tarvelo-calc reads them from its file, with what
// does not read.
struct ReadingsRead {
    // Holds the readings that read, the left side's first and each side's by rising spoke number.
    std::vector<core::Reading> readings;
    // One entry for each spoke that takes a reading, null where nothing is wrong, so that the
    // index is the spoke number less 1.
    std::array<report::JsonArray, 2> errors;
    bool allRead = true;
    std::string file;  // as tarvelo-calc's --tensions
};

ReadingsRead ReadReadings(const core::WheelReport& report, const RoundTexts& texts, bool withChart,
                          Language language) {
    ReadingsRead read;
    for (const core::Side side : kSides) {
        const std::vector<std::string>& typed = texts.readings[IndexOf(side)];
        report::JsonArray& errors = read.errors[IndexOf(side)];
        const char* name = side == core::Side::Left ? "left;" : "right;";
        for (std::size_t i = 0; i < ReadSpokes(report, side); ++i) {
            // typed reaches just to the highest spoke set so far and may be shorter than the side;
            // the rest count as empty. It may also be longer, after a change to fewer spokes: with
            // 18 texts and 16 spokes, the last two are left alone.
            const std::string_view text = i < typed.size() ? typed[i] : std::string_view();
            // A text of nothing but spaces is a spoke not measured, not an error, and adds no line
            // to the file.
            if (text.find_first_not_of(' ') == std::string_view::npos) {
                errors.Raw("null");
                continue;
            }
            std::optional<core::Reading> reading = report::ReadReading(text, withChart);
            if (!reading) {
                // The spoke gets its message and the loop goes on, so one bad text does not stop
                // the others from being measured; allRead then holds back the JSON.
                errors.String(ReadingNotRead(text, language));
                read.allRead = false;
                continue;
            }
            errors.Raw("null");
            // ReadReading sees the text alone, so the side and the number are filled in here:
            // index 4 is spoke 5.
            reading->side = side;
            reading->spoke = static_cast<int32_t>(i + 1);
            read.readings.push_back(*reading);
            // The text goes in as typed: 21,5 on the left side's spoke 5 gives the line
            // left;5;21,5.
            read.file.append(name).append(std::to_string(i + 1)).append(";").append(text) += '\n';
        }
    }
    return read;
}

// Each side's rim holes by spoke number less 1, as the drawing numbers
// them; none where the lacing cannot be laid out.
std::optional<std::array<std::vector<int64_t>, 2>> HolesOfSpokes(const core::WheelReport& report) {
    // A lacing that cannot be laid out costs the hole numbers and nothing else, so the failure
    // ends here and the caller gets none.
    std::optional<core::LacingLayout> layout;
    try {
        layout = core::LayOutLacing(report);
    } catch (...) {
    }
    if (!layout) return std::nullopt;
    const core::SpokeNumbers numbers = core::NumberSpokes(*layout);
    std::array<std::vector<int64_t>, 2> holes;
    for (const core::Side side : kSides) {
        // Sized by the side's full spoke count, which is at least what ReadSpokes gives, so Side
        // can index it for every spoke it lists. A 0 stays where no spoke of the layout fills the
        // place.
        holes[IndexOf(side)].assign(static_cast<std::size_t>(SideOf(report, side).spokes), 0);
    }
    for (std::size_t s = 0; s < layout->spokes.size(); ++s) {
        std::vector<int64_t>& side = holes[IndexOf(layout->spokes[s].side)];
        const auto spoke = static_cast<std::size_t>(numbers.spoke[s]);
        // The numbers start from 1. The check keeps a 0 from wrapping round in spoke - 1 and a
        // number past the side's count from writing beyond the vector.
        if (spoke >= 1 && spoke <= side.size()) {
            // The layout's rimHole is an index into numbers.rimHole, which holds the number to
            // show.
            side[spoke - 1] = numbers.rimHole[static_cast<std::size_t>(layout->spokes[s].rimHole)];
        }
    }
    return holes;
}

std::string Signed(double value) { return report::SignedFixedText(value, 1, kComma); }

std::string Spoke(int64_t number, const std::optional<int64_t>& hole,
                  const core::MeasuredSpoke* measured, bool turnsKnown) {
    report::JsonObject out;
    out.Number("spoke", static_cast<double>(number))
        .Number("hole", hole ? std::optional<double>(static_cast<double>(*hole)) : std::nullopt);
    const bool outside = measured && measured->outside;
    // The order of the tests matters: without a tension in kgf there is nothing to hold against
    // the band, so such a reading is "outsideChart" before outside is looked at.
    const char* state = !measured        ? "empty"
                        : !measured->kgf ? "outsideChart"
                        : outside        ? "outside"
                                         : "within";
    const bool tension = measured && measured->kgf;
    // The change and the quarter turns are given for a spoke outside the band alone; one within it
    // needs no correction, and null says so. The turns also need the gauge and the modulus to have
    // read.
    out.String("state", state)
        .Number("kgf", tension ? measured->kgf : std::nullopt)
        .Raw("text",
             tension ? report::JsonString(report::FixedText(*measured->kgf, 1, kComma)) : "null")
        .Raw("deviation", tension ? report::JsonString(Signed(measured->deviationPercent)) : "null")
        .Raw("change", outside ? report::JsonString(Signed(measured->changeKgf)) : "null")
        .Number("quarterTurns",
                outside && turnsKnown
                    ? std::optional<double>(static_cast<double>(measured->quarterTurns))
                    : std::nullopt);
    return out.Close();
}

std::string OneDecimal(const std::optional<double>& value) {
    return value ? report::JsonString(report::FixedText(*value, 1, kComma)) : "null";
}

// Readings the chart does not cover have no kgf and are not counted, so this can be less than the
// number of readings typed.
int64_t WithTension(const core::MeasuredSide& side) {
    return std::count_if(side.spokes.begin(), side.spokes.end(),
                         [](const core::MeasuredSpoke& spoke) { return spoke.kgf.has_value(); });
}

std::string Side(const core::MeasuredSide& side, int64_t count, std::size_t listed,
                 const std::vector<int64_t>* holes, double tolerance, bool turnsKnown) {
    report::JsonArray spokes;
    // Walks the measured spokes beside the full list, which needs them in rising spoke order. With
    // readings on 1 and 3, spoke 1 takes the first, spoke 2 finds 3 waiting and is empty, and
    // spoke 3 takes it. One out of order would hold up all those after it.
    auto measured = side.spokes.begin();
    for (std::size_t i = 0; i < listed; ++i) {
        const auto number = static_cast<int64_t>(i + 1);
        const core::MeasuredSpoke* spoke = nullptr;
        if (measured != side.spokes.end() && measured->spoke == number) spoke = &*measured++;
        spokes.Raw(
            Spoke(number, holes ? std::optional((*holes)[i]) : std::nullopt, spoke, turnsKnown));
    }
    // The edges of the tolerance band around the side's mean: 120 kgf at 20 percent gives 96 and
    // 144. Without a mean there is no band.
    const auto band = [&](double sign) -> std::optional<double> {
        if (!side.meanKgf) return std::nullopt;
        return *side.meanKgf * (1 + sign * tolerance / 100);
    };
    // The deviation is a plain number that cannot say it is missing, so the mean decides whether
    // "sd" is given.
    return report::JsonObject()
        .Number("count", static_cast<double>(count))
        .Number("read", static_cast<double>(WithTension(side)))
        .Number("meanKgf", side.meanKgf)
        .Raw("mean", OneDecimal(side.meanKgf))
        .Raw("sd",
             OneDecimal(side.meanKgf ? std::optional(side.standardDeviationKgf) : std::nullopt))
        .Number("low", band(-1))
        .Number("high", band(1))
        .Raw("spokes", spokes.Close())
        .Close();
}

// Whether the gauge and the modulus, which the quarter turns depend on,
// read: a default in place of a text that does not would give turns that
// the builder did not ask for.
bool StiffnessRead(const InputReading& read) {
    for (std::size_t i = 0; i < report::kValueOptions.size(); ++i) {
        const report::ValueOptionId id = report::kValueOptions[i].id;
        // The errors list the wheel's texts first and then the report's values in the order of
        // kValueOptions, hence the offset by kMemberCount.
        if ((id == report::ValueOptionId::Gauge || id == report::ValueOptionId::Modulus) &&
            read.errors[core::kMemberCount + i]) {
            return false;
        }
    }
    return true;
}

std::string Round(core::WheelReport& report, const ReadingsRead& readings,
                  const RoundValues& values, const InputReading& read, Language language) {
    // The round is stored in the report itself so that WheelOutput below writes it along with the
    // wheel. The reference round points into it, so report.measured must not be set again in this
    // function.
    report.measured = core::MeasureRound(report, readings.readings, values.chart, values.options);
    const core::MeasuredRound& round = *report.measured;
    const auto holes = HolesOfSpokes(report);
    const bool turnsKnown = StiffnessRead(read);
    const auto side = [&](core::Side which) {
        const core::MeasuredSide& measured = which == core::Side::Left ? round.left : round.right;
        return Side(measured, SideOf(report, which).spokes, ReadSpokes(report, which),
                    holes ? &(*holes)[IndexOf(which)] : nullptr, values.options.tolerancePercent,
                    turnsKnown);
    };
    const auto& left = report.left.tensionPercent;
    const auto& right = report.right.tensionPercent;
    // The balance is that of the slacker side: 100 and 62 percent give 62. With one side missing
    // there is nothing to compare.
    const std::optional<double> predicted =
        left && right ? std::optional(std::min(*left, *right)) : std::nullopt;
    const std::optional<core::Side> tighter = TighterSide(round);
    const std::optional<double> tighterMean =
        !tighter ? std::nullopt : (*tighter == core::Side::Left ? round.left : round.right).meanKgf;
    // The values are matched by position: the left side's spokes and how many have a tension, the
    // same for the right, then the predicted balance and the target tension.
    const RoundFacts facts{report.left.spokes,  WithTension(round.left),
                           report.right.spokes, WithTension(round.right),
                           predicted,           read.options.tension};
    report::JsonArray words;
    for (const std::string& sentence : RoundWords(round, facts, language)) words.String(sentence);
    // Taken from the wheel's model and not from the layout, so the hole count is there even when
    // HolesOfSpokes gives none.
    const int32_t rimHoles =
        core::ModelWheel(report.wheel, report.options.lacing, core::ModelDetail::Turns).rimHoles;
    // "json" needs every sheet text and every reading to have read. "tensionsFile" does not wait
    // for that and holds the lines of the readings that did.
    return report::JsonObject()
        .Raw("left", side(core::Side::Left))
        .Raw("right", side(core::Side::Right))
        .Number("holes", rimHoles)
        .Raw("measuredBalance", OneDecimal(round.balancePercent))
        .Raw("predictedBalance", OneDecimal(predicted))
        .Raw("tighter", !tighter                       ? "null"
                        : *tighter == core::Side::Left ? "\"left\""
                                                       : "\"right\"")
        .Raw("tighterMean", OneDecimal(tighterMean))
        .Raw("target", TensionRead(read.options))
        .Raw("json", read.allRead && readings.allRead ? report::JsonString(report::WheelOutput(
                                                            report, report::Output::Json, kComma))
                                                      : "null")
        .String("tensionsFile", readings.file)
        .Raw("words", words.Close())
        .Close();
}

}  // namespace

std::string SheetMeasure(const SheetTexts& texts, const RoundTexts& round, Language language) {
    const InputReading read = ReadSheetInputs(texts, language);
    const RoundValues values = ReadRoundValues(round, language);
    report::JsonObject out;
    // These go out before the wheel is looked at, so their messages show even without one. An
    // empty tolerance or pitch gives the default in use as its text, an unread one null with its
    // message.
    out.Raw("chartError", OrNull(values.chartError))
        .Number("chartPairs", static_cast<double>(values.chart.size()))
        .Raw("tolerance", values.toleranceError ? "null"
                                                : report::JsonString(FloatToStr(
                                                      values.options.tolerancePercent, kComma)))
        .Raw("toleranceError", OrNull(values.toleranceError))
        .Raw("pitch", values.pitchError ? "null"
                                        : report::JsonString(report::FixedText(
                                              values.options.threadPitch, 3, kComma)))
        .Raw("pitchError", OrNull(values.pitchError));
    std::optional<core::WheelReport> report;
    if (read.wheelRead) {
        try {
            report = ReportOf(read);
        } catch (...) {
            // SheetResults says why.
        }
    }
    // Without a report the spoke counts are unknown, so the readings are not judged at all and
    // both error lists stay empty.
    if (!report) {
        return out.Raw("readingErrors", "{\"left\": [], \"right\": []}")
            .Raw("round", "null")
            .Close();
    }
    ReadingsRead readings = ReadReadings(*report, round, !values.chart.empty(), language);
    // A reading that does not read is said on its spoke and leaves the others
    // measured; tarvelo-calc would refuse the file, so there is no JSON.
    const bool measurable = !values.chartError && !values.toleranceError && !values.pitchError;
    // Written whether or not the round can be measured, so the spokes keep their messages while
    // the chart, say, is being corrected.
    out.Raw("readingErrors", report::JsonObject()
                                 .Raw("left", readings.errors[0].Close())
                                 .Raw("right", readings.errors[1].Close())
                                 .Close());
    return out.Raw("round", measurable ? Round(*report, readings, values, read, language) : "null")
        .Close();
}

}  // namespace sheet
