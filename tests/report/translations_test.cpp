// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
// Every text of the report's words that the build sheet shows has its
// Hungarian: present, not the English left in place, and naming every number
// the English names. A few sentences are checked in full, so that garbled
// Hungarian shows too.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/lacing_layout.h"
#include "core/read_member.h"
#include "core/wheel_model.h"
#include "core/wheel_report.h"
#include "report/lacing_svg.h"
#include "report/lacing_words.h"
#include "report/language.h"
#include "report/options.h"
#include "report/quantities.h"
#include "report/refusal_words.h"
#include "report/spoke_count.h"
#include "report/warning_words.h"
#include "tests/support/scoped_decimal_separator.h"
#include "tests/support/translated.h"
#include "tests/support/wheel_texts.h"

namespace {

using core::Member;
using report::Language;
using test_support::ExpectTranslated;

TEST(Translations, EveryOptionsWordsAndChoices) {
    for (const report::WheelOption& option : report::kWheelOptions) {
        const std::string name(option.name);
        ExpectTranslated(option.label, name + " label");
        ExpectTranslated(option.unit, name + " unit");
    }
    for (const report::ValueOption& option : report::kValueOptions) {
        const std::string name(option.name);
        ExpectTranslated(option.label, name + " label");
        ExpectTranslated(option.unit, name + " unit");
        ExpectTranslated(option.sheetNeeds, name + " sentence");
        // The sheet shows a word for each value, the English the value itself.
        ASSERT_EQ(option.choiceWords.size(), option.choices.size()) << name;
        for (std::size_t i = 0; i < option.choices.size(); ++i) {
            EXPECT_EQ(option.choiceWords[i].In(Language::English), option.choices[i]) << name;
            ExpectTranslated(option.choiceWords[i], name + " choice");
        }
        EXPECT_EQ(report::ChoiceList(option, Language::English), report::ChoiceList(option));
    }
}

TEST(Translations, EveryRow) {
    ExpectTranslated(report::kLength.sheetLabel, "length");
    ExpectTranslated(report::kLongest.sheetLabel, "longest");
    for (const report::Quantity& quantity : report::kQuantities) {
        ExpectTranslated(quantity.name.sheetLabel, std::string(quantity.name.key));
    }
}

TEST(Translations, EveryWarningOnEitherSide) {
    for (int kind = 0; kind <= static_cast<int>(core::WarningKind::FlangeBeyondRim); ++kind) {
        for (const core::Side side : {core::Side::Left, core::Side::Right}) {
            core::Warning warning{static_cast<core::WarningKind>(kind), side, 5, -1.5, 15};
            warning.orderTenths = 2905;
            warning.orderDifferenceTenths = -17;
            warning.sizeMm = 37.5;
            warning.erdMm = 30.25;
            const report::WarningWords words = report::WordWarning(warning, ',');
            ExpectTranslated(words.sheet, std::string(words.key));
            // The Hungarian names the side, as the English does.
            const std::string& hungarian = words.sheet.In(Language::Hungarian);
            const bool namesSide =
                words.sheet.In(Language::English)
                    .find(side == core::Side::Left ? "left" : "right") != std::string::npos;
            EXPECT_EQ(
                hungarian.find(side == core::Side::Left ? "bal" : "jobb") != std::string::npos,
                namesSide)
                << words.key;
        }
    }
}

TEST(Translations, EverySpokeCountSentence) {
    struct Case {
        std::optional<int32_t> left, right;
        std::string count;
    };
    for (const Case& c : std::vector<Case>{{20, 18, "40"}, {20, {}, ""}, {{}, 18, ""}}) {
        core::HubLacing lacing;
        lacing.left.spokes = c.left;
        lacing.right.spokes = c.right;
        std::string count = c.count;
        const auto error = report::SettleSpokeCount(lacing, !count.empty(), false, count);
        ASSERT_TRUE(error.has_value()) << c.count;
        ExpectTranslated(error->sheet, "spoke count " + c.count);
    }
}

// A wheel whose lacing the core refuses for each reason.
struct Refusal {
    core::ELacingRefused::Reason reason;
    const char* spokeCount;
    core::HubLacing lacing;
};

std::vector<Refusal> Refusals() {
    using Reason = core::ELacingRefused::Reason;
    std::vector<Refusal> rows;
    const auto add = [&rows](Reason reason, const char* count, auto change) {
        core::HubLacing lacing;
        change(lacing);
        rows.push_back({reason, count, lacing});
    };
    add(Reason::CountsDoNotAdd, "36", [](core::HubLacing& l) {
        l.left.spokes = 20;
        l.right.spokes = 20;
    });
    add(Reason::FlangeWithoutSpokes, "36", [](core::HubLacing& l) { l.left.spokes = 36; });
    add(Reason::OddPairs, "30", [](core::HubLacing& l) { l.right.pairGapDegrees = 10; });
    add(Reason::PairGapTooWide, "36", [](core::HubLacing& l) { l.left.pairGapDegrees = 30.5; });
    add(Reason::ExitOffsetNotStraightPull, "36",
        [](core::HubLacing& l) { l.right.exitOffset = 2; });
    add(Reason::TooManyToLayOut, "2004", [](core::HubLacing&) {});
    return rows;
}

TEST(Translations, EveryRefusal) {
    const test_support::ScopedDecimalSeparator comma(',');
    std::set<core::ELacingRefused::Reason> reasons;
    for (const Refusal& row : Refusals()) {
        const core::WheelParameters wheel = core::ReadWheelTexts(
            test_support::WheelTextsOf({{Member::SpokeCount, row.spokeCount}}));
        try {
            core::ModelWheel(wheel, row.lacing, core::ModelDetail::Spokes);
            ADD_FAILURE() << "not refused: " << static_cast<int>(row.reason);
        } catch (const core::ELacingRefused& refused) {
            EXPECT_EQ(refused.Refusal().reason, row.reason) << refused.Message();
            reasons.insert(refused.Refusal().reason);
            const report::Sentence words = report::RefusalWords(refused);
            EXPECT_EQ(words.In(Language::English), refused.Message());
            ExpectTranslated(words, refused.Message());
        }
    }
    EXPECT_EQ(reasons.size(),
              static_cast<std::size_t>(core::ELacingRefused::Reason::TooManyToLayOut) + 1);
}

// Wheels whose drawing and caption take every case of their words.
struct DrawnWheel {
    const char* name;
    std::vector<std::pair<Member, const char*>> inputs;
    core::HubLacing lacing;
};

std::vector<DrawnWheel> DrawnWheels() {
    core::HubLacing hub;
    hub.left.spokes = 16;
    hub.right.spokes = 8;
    hub.left.pairGapDegrees = 7.5;
    hub.right.straightPull = true;
    hub.right.exitOffset = 2.5;
    hub.pairs = core::PairLacing::Together;
    return {
        {"Classic", {}, {}},
        {"Radial", {{Member::CrossesLeft, "0"}, {Member::CrossesRight, "0"}}, {}},
        {"OneRimHoleEmpty",
         {{Member::SpokeCount, "33"}, {Member::CrossesLeft, "0"}, {Member::CrossesRight, "0"}},
         {}},
        {"OneWayOnTheLeft",
         {{Member::SpokeCount, "34"}, {Member::CrossesLeft, "1"}, {Member::CrossesRight, "0"}},
         {}},
        {"OneWayOnEach", {{Member::SpokeCount, "30"}}, {}},
        {"OneWayOnTheRight",
         {{Member::SpokeCount, "26"}, {Member::CrossesLeft, "0"}, {Member::CrossesRight, "2"}},
         {}},
        {"EveryDrilling", {{Member::SpokeCount, "24"}, {Member::CrossesRight, "2"}}, hub},
    };
}

core::WheelReport ReportOf(const DrawnWheel& wheel) {
    core::ReportOptions options;
    options.lacing = wheel.lacing;
    options.rimOffset = 1.5;
    return core::ReportWheel(test_support::WheelTextsOf(wheel.inputs), options);
}

TEST(Translations, EveryCaption) {
    const test_support::ScopedDecimalSeparator comma(',');
    for (const DrawnWheel& wheel : DrawnWheels()) {
        const core::LacingLayout drawing = report::LacingToDraw(ReportOf(wheel), ',');
        ExpectTranslated(report::SheetCaption(drawing, Language::English),
                         report::SheetCaption(drawing, Language::Hungarian), wheel.name);
        ExpectTranslated(report::OneWayWords(drawing, Language::English),
                         report::OneWayWords(drawing, Language::Hungarian), wheel.name);
    }
    // Crossings that differ on a flange, and rim holes left empty, by number
    // and counted.
    core::LacingLayout drawing{};
    drawing.left.holes.resize(3);
    drawing.right.holes.resize(3);
    drawing.left.fewestCrossings = 1;
    drawing.left.mostCrossings = 2;
    for (const std::size_t holes : {std::size_t{7}, std::size_t{8}, std::size_t{9}}) {
        drawing.rimHoles.resize(holes);
        drawing.spokes.clear();
        for (int32_t j = 0; j < 6; ++j) {
            drawing.spokes.push_back(
                {j < 3 ? core::Side::Left : core::Side::Right, j % 3, j, {}, {}});
        }
        ExpectTranslated(report::SheetCaption(drawing, Language::English),
                         report::SheetCaption(drawing, Language::Hungarian),
                         std::to_string(holes) + " rim holes");
    }
}

// The drawing's texts, in order, and the drawing without them.
std::pair<std::vector<std::string>, std::string> TextsOf(const std::string& svg) {
    std::vector<std::string> texts;
    std::string rest;
    std::size_t at = 0;
    for (std::size_t open; (open = svg.find("<text", at)) != std::string::npos;) {
        const std::size_t start = svg.find('>', open) + 1;
        const std::size_t end = svg.find("</text>", start);
        rest += svg.substr(at, start - at);
        texts.push_back(svg.substr(start, end - start));
        at = end;
    }
    return {texts, rest + svg.substr(at)};
}

bool OnlyDigits(const std::string& text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

TEST(Translations, EveryTextOfTheDrawing) {
    const test_support::ScopedDecimalSeparator comma(',');
    for (const DrawnWheel& wheel : DrawnWheels()) {
        const core::WheelReport report = ReportOf(wheel);
        const core::LacingLayout drawing = report::LacingToDraw(report, ',');
        const auto [english, englishRest] =
            TextsOf(report::LacingSvg(report, drawing, ',', Language::English));
        const auto [hungarian, hungarianRest] =
            TextsOf(report::LacingSvg(report, drawing, ',', Language::Hungarian));
        // Only the words differ: every line and number in its place.
        EXPECT_EQ(hungarianRest, englishRest) << wheel.name;
        ASSERT_EQ(hungarian.size(), english.size()) << wheel.name;
        for (std::size_t i = 0; i < english.size(); ++i) {
            if (OnlyDigits(english[i])) {
                EXPECT_EQ(hungarian[i], english[i]) << wheel.name;
            } else {
                ExpectTranslated(english[i], hungarian[i], wheel.name);
            }
        }
    }
}

TEST(Translations, EveryDrawingError) {
    const test_support::ScopedDecimalSeparator comma(',');
    const auto refusal = [](const std::vector<std::pair<Member, const char*>>& inputs) {
        try {
            report::LacingToDraw(core::ReportWheel(test_support::WheelTextsOf(inputs), {}), ',');
        } catch (const report::DrawingError& error) {
            EXPECT_STREQ(error.what(), error.Message(Language::English).c_str());
            return std::pair{error.Message(Language::English), error.Message(Language::Hungarian)};
        }
        ADD_FAILURE() << "drawn";
        return std::pair{std::string(), std::string()};
    };
    for (const auto& [english, hungarian] : {refusal({{Member::SpokeCount, "2004"},
                                                      {Member::CrossesLeft, "0"},
                                                      {Member::CrossesRight, "0"}}),
                                             refusal({{Member::Erd, "1E-21"},
                                                      {Member::HoleCircleLeft, "1E-22"},
                                                      {Member::HoleCircleRight, "1E-22"},
                                                      {Member::FlangeDistLeft, "0"},
                                                      {Member::FlangeDistRight, "0"},
                                                      {Member::SpokeHole, "0"},
                                                      {Member::NippleLeft, "0"},
                                                      {Member::NippleRight, "0"}})}) {
        ExpectTranslated(english, hungarian, english);
    }
}

// Chosen sentences in full, as a Hungarian builder reads them.
TEST(Hungarian, ChosenSentencesInFull) {
    const test_support::ScopedDecimalSeparator comma(',');
    const Language hu = Language::Hungarian;
    EXPECT_EQ(report::WordWarning(
                  {core::WarningKind::FlangeOnCentrePlane, core::Side::Left, 0, -1.5}, ',')
                  .sheet.In(hu),
              "A bal karima -1,5 mm-re van a felni középsíkjától (a felni eltolásával együtt): "
              "küllői nem merevítik oldalirányban a felnit, és feszességarány nem adható meg.");
    core::Warning order{core::WarningKind::OrderMissesLength, core::Side::Right};
    order.orderTenths = 2900;
    order.orderDifferenceTenths = -15;
    EXPECT_EQ(report::WordWarning(order, ',').sheet.In(hu),
              "A jobb oldalra rendelendő küllők (290 mm) 1,5 mm-rel rövidebbek a számoltnál: ez "
              "több, mint amennyit a nipple menete bármelyik irányban felvesz (1 mm). Kerekítsen "
              "a legközelebbi lépésre, vagy rendeljen 1 mm-es lépésekben.");
    EXPECT_EQ(report::ChoiceList(*report::FindValueOption("--round"), hu),
              "lefelé, a legközelebbire vagy felfelé");
    EXPECT_EQ(report::kValueOptions[0].label.In(hu), "A feszesebb oldal küllőfeszessége");
    EXPECT_EQ(report::kWheelOptions[0].label.In(hu), "Felni belső (effektív) átmérője (ERD)");

    const Refusal pairs = Refusals()[3];
    try {
        core::ModelWheel(core::ReadWheelTexts(test_support::WheelTextsOf({})), pairs.lacing,
                         core::ModelDetail::Spokes);
        ADD_FAILURE() << "not refused";
    } catch (const core::ELacingRefused& refused) {
        EXPECT_EQ(report::RefusalWords(refused).In(hu),
                  "A bal karima párjai nem lehetnek 30,5 fokra egymástól: egyenletes "
                  "elosztásnál a furatai 20 fokra vannak egymástól.");
    }

    const core::LacingLayout drawing =
        report::LacingToDraw(core::ReportWheel(test_support::WheelTextsOf({}), {}), ',');
    EXPECT_EQ(report::SheetCaption(drawing, hu),
              "A fűzés balról, a tengely irányából nézve, a szeleplyuk felül: 36 küllő, "
              "karimánként 18. A felnilyukak a szeleptől az óramutató járása szerint "
              "számozottak, és így az oldalak küllői is, 1-től (B1, J1), a felnilyukaknál és a "
              "karimalyukaknál. Minden bal küllő (folytonos vonal) a saját oldalán 3 másik "
              "küllőt keresztez, minden jobb küllő (szaggatott vonal) 3 másik küllőt. A húzó "
              "küllők, amelyeket pedálozáskor az agy húz, vastag vonalak; a toló küllők "
              "vékonyak.");
}

}  // namespace
