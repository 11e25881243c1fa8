// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
#include "sheet/sheet_results.h"

#include <optional>

#include "core/read_member.h"
#include "core/spoke_lengths.h"
#include "core/wheel_report.h"
#include "platform/rtl/float_to_str.h"
#include "report/json_writer.h"
#include "report/lacing_svg.h"
#include "report/lacing_words.h"
#include "report/number_text.h"
#include "report/person_report.h"
#include "report/quantities.h"
#include "report/report_output.h"
#include "report/warning_words.h"
#include "sheet/plain_words.h"

namespace sheet {

namespace {

using report::Language;

// Turns the sheet's texts into the JSON texts the page shows, and describes the page's fields and
// rows before that. SheetResults reads the texts once; the errors, placeholders and tension come
// straight from that reading, while Wheel computes the report and writes its sides, warnings and
// drawing when the wheel's texts read. Finished fragments go into their parent with Raw, plain
// texts with String. No state is kept between calls.
constexpr char kComma = ',';

// The keys in "needs" come in the order of the fields, whatever the order of the set. A wheel text
// has no report value, so it is not listed.
std::string Row(const report::QuantityName& name, report::OptionSet needs,
                const std::array<Field, kFieldCount>& fields, Language language) {
    report::JsonArray keys;
    for (const Field& field : fields) {
        if (field.value && needs.Has(*field.value)) keys.String(field.key);
    }
    return report::JsonObject()
        .String("key", name.key)
        .String("label", name.sheetLabel.In(language))
        .String("unit", name.unit)
        .Raw("needs", keys.Close())
        .Close();
}

// The longest spoke, as --json writes it (none where the side's spokes are
// alike) and as --report does, and which spokes take which length.
void SpokeLengths(const core::SideReport& side, std::string_view name, report::JsonObject& out) {
    // An empty spokeTenths stands for a side whose spokes are alike and decides both nulls below;
    // the comma text of the longest spoke is written either way.
    const bool differ = !side.spokeTenths.empty();
    // Lengths are counted in tenths: 2798 gives 279.8 for the first entry and 279,8 for the
    // second. The first is sent as a string so that the page shows its digits as written.
    out.Raw("longest",
            report::JsonArray()
                .Raw(differ ? report::JsonString(report::JsonNumber(side.longestTenths / 10.0))
                            : "null")
                .String(core::LengthText(side.longestTenths, kComma))
                .Close());
    out.Raw("spokesByLength",
            differ ? report::JsonString(report::SpokesByLength(name, side.spokeTenths, kComma))
                   : "null");
}

std::string Side(const core::SideReport& side, std::string_view name) {
    report::JsonObject out;
    out.String(report::kLength.key, core::LengthText(side.lengthTenths, kComma));
    SpokeLengths(side, name, out);
    for (const report::Quantity& quantity : report::kQuantities) {
        // Given has no value where the quantity cannot be had for this side, and the key then
        // holds null instead of being left out. A value of 12.3456 at two decimals gives "12.3456"
        // and "12,35".
        const std::optional<double> value = quantity.Given(side);
        out.Raw(quantity.name.key,
                value ? report::JsonArray()
                            .String(report::ShortestNumber(*value))
                            .String(report::FixedText(*value, quantity.decimals, kComma))
                            .Close()
                      : "null");
    }
    return out.Close();
}

std::string Wheel(const InputReading& read, Language language) {
    core::WheelReport report;
    // Texts that read can still describe a wheel that cannot be computed. Whatever ReportOf raises
    // ends in an object with "error" as its one key, so the page still gets its answer.
    try {
        report = ReportOf(read);
    } catch (...) {
        // The texts read (wheelRead), so they read again.
        core::WheelTexts texts;
        // The texts are copied in member order with the right side's blanks already filled from
        // the left, so WheelNotComputed judges the values that the failed report was given.
        for (std::size_t i = 0; i < texts.size(); ++i) texts[i] = read.wheelTexts[i];
        return report::JsonObject()
            .String("error", WheelNotComputed(core::ReadWheelTexts(texts), language))
            .Close();
    }
    report::JsonArray warnings;
    for (const core::Warning& warning : report.warnings) {
        const report::WarningWords words = report::WordWarning(warning, kComma);
        warnings.Raw(report::JsonObject()
                         .String("kind", words.key)
                         .String("text", words.sheet.In(language))
                         .Close());
    }
    report::JsonObject out;
    // "json" asks for allRead, more than the wheelRead that led here: an option that does not read
    // stands at its default in the report, and the output would pass that default off as the
    // user's. The output goes in as one string, which keeps its bytes.
    out.Raw("left",
            Side(report.left, report::Words{"Left spokes", "Bal oldali küllők"}.In(language)))
        .Raw("right",
             Side(report.right, report::Words{"Right spokes", "Jobb oldali küllők"}.In(language)))
        .Raw("warnings", warnings.Close())
        .Bool("tensionGiven", read.options.tension.has_value())
        .Raw("json", read.allRead ? report::JsonString(
                                        report::WheelOutput(report, report::Output::Json, kComma))
                                  : "null");
    // A drawing that fails must not cost the lengths and warnings already in out. LacingToDraw and
    // LacingSvg both run before "svg" is written, so an error from either leaves that key free for
    // the null below.
    try {
        const core::LacingLayout drawing = report::LacingToDraw(report, kComma);
        out.String("svg", report::LacingSvg(report, drawing, kComma, language))
            .String("caption", report::SheetCaption(drawing, language));
    } catch (const report::DrawingError& error) {
        out.Raw("svg", "null").String("drawingError", error.Message(language));
    }
    return out.Close();
}

}  // namespace

// The tension keeps the unit it was given in; nothing is converted.
std::string TensionText(const core::Tension& tension) {
    const bool kgf = tension.unit == core::Tension::Unit::Kgf;
    return FloatToStr(tension.value, kComma) + (kgf ? " kgf" : " N");
}

std::string TensionRead(const core::ReportOptions& options) {
    return options.tension ? report::JsonString(TensionText(*options.tension)) : "null";
}

std::string SheetLayout(Language language) {
    const std::array<Field, kFieldCount> fields = Fields();
    report::JsonArray fieldList;
    // "emptyIsStart" tells the two kinds of field apart: an empty report option stands for its
    // starting text, an empty wheel text does not. A partner is tested for presence, not for its
    // number, since index 0 is a field too.
    for (const Field& field : fields) {
        report::JsonArray choices;
        for (std::string_view choice : field.choices) choices.String(choice);
        report::JsonArray choiceWords;
        for (const report::Words& words : field.choiceWords) choiceWords.String(words.In(language));
        fieldList.Raw(report::JsonObject()
                          .String("key", field.key)
                          .String("label", field.label.In(language))
                          .String("unit", field.unit.In(language))
                          .String("start", field.start)
                          .Bool("wholeNumber", field.wholeNumber)
                          .Bool("emptyIsStart", field.value.has_value())
                          .Raw("partner", field.partner ? std::to_string(*field.partner) : "null")
                          .Raw("choices", choices.Close())
                          .Raw("choiceWords", choiceWords.Close())
                          .Bool("flag", field.flag)
                          .Raw("section", field.section.In(language).empty()
                                              ? std::string("null")
                                              : report::JsonString(field.section.In(language)))
                          .Close());
    }
    report::JsonArray rows;
    rows.Raw(Row(report::kLength, {}, fields, language));
    // These rows come from the same list that Side goes through, so each row's key finds its value
    // in both sides of the results. A new quantity reaches both through kQuantities.
    for (const report::Quantity& quantity : report::kQuantities) {
        rows.Raw(Row(quantity.name, quantity.needs, fields, language));
    }
    return report::JsonObject()
        .Raw("fields", fieldList.Close())
        .Raw("rows", rows.Close())
        .Raw("longest", Row(report::kLongest, {}, fields, language))
        .Close();
}

std::string SheetResults(const SheetTexts& texts, Language language) {
    const InputReading read = ReadSheetInputs(texts, language);
    report::JsonArray errors;
    // Nulls hold the places of fields without a message, so that an entry's index is its field's
    // index; the placeholders below work alike.
    for (const auto& error : read.errors) {
        errors.Raw(error ? report::JsonString(*error) : "null");
    }
    report::JsonArray placeholders;
    for (const auto& placeholder : read.placeholders) {
        placeholders.Raw(placeholder ? report::JsonString(*placeholder) : "null");
    }
    // Wheel must not run before wheelRead holds, as ReportOf expects. The tension does not wait
    // for it and is given while the wheel's texts are still incomplete.
    return report::JsonObject()
        .Raw("errors", errors.Close())
        .Raw("placeholders", placeholders.Close())
        .Raw("tension", TensionRead(read.options))
        .Raw("wheel", read.wheelRead ? Wheel(read, language) : "null")
        .Close();
}

}  // namespace sheet
