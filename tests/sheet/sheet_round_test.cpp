// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
// The sheet's tension round: tarvelo-calc's JSON for the same readings, each
// spoke's state and figures worked by hand, the errors in each language and
// the rim holes of the drawing.
#include "sheet/sheet_round.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/tension_round.h"
#include "report/json_writer.h"
#include "report/report_output.h"
#include "report/tension_lines.h"
#include "tests/sheet/sheet_texts.h"
#include "tests/support/scoped_decimal_separator.h"
#include "tests/support/translated.h"
#include "tests/support/wheel_texts.h"

namespace {

using report::Language;
using sheet_test::Items;
using sheet_test::TextsWith;
using sheet_test::Value;
using test_support::ExpectTranslated;

// A meter's chart worked by hand: 10 -> 50 kgf, 20 -> 100 kgf, 30 -> 160 kgf.
constexpr const char* kChart = "10;50\n20;100\n30;160\n";

sheet::RoundTexts Round(const std::string& chart, std::vector<std::string> left,
                        std::vector<std::string> right, const std::string& tolerance = "",
                        const std::string& pitch = "") {
    return {chart, tolerance, pitch, {std::move(left), std::move(right)}};
}

// Spoke n's object (from 1) of a side of the round.
std::string SpokeOf(const std::string& json, const char* side, std::size_t n) {
    const std::vector<std::string> spokes =
        Items(Value(Value(Value(json, "round"), side), "spokes"));
    if (n - 1 >= spokes.size()) return "no spoke " + std::to_string(n);
    return spokes[n - 1];
}

class SheetRound : public testing::Test {
  protected:
    test_support::ScopedDecimalSeparator comma_{','};
};

// The default wheel: 18 spokes a side of 279,8 mm, 2 mm across at 193 GPa,
// with the chart, a pitch of 0,2 mm (a quarter turn takes up 0,05 mm) and
// a target of 1200 N, 122,4 kgf. A spoke stretches by T L / (E A) =
// T * 279,8 mm / (193000 N/mm^2 * pi mm^2), 0,0045255 mm a kgf.
// Left: 20, 20, 20 on a pair, 100 kgf each; 25 between pairs, 130; 12, 60;
// 35 beyond the chart; spoke 7 empty. Mean 490 / 5 = 98; deviations 2, 2, 2,
// 32, -38 kgf: +2,0 %, +32,7 % and -38,8 %, the last two outside 20 %;
// standard deviation sqrt(2480 / 5) = 22,3. Spoke 4 loosens by 32 kgf,
// 0,14481 mm, 2,90 quarter turns: at least 3; spoke 5 tightens by 38 kgf,
// 0,17197 mm, 3,44: at least 4.
// Right, in kgf and N with the chart: 110kgf, 1078,7315 N (110 kgf); 30 and
// 10 on the chart's ends, 160 and 50. Mean 430 / 4 = 107,5; deviations 2,5,
// 2,5, 52,5, -57,5 kgf: +2,3 %, +48,8 % and -53,5 %; standard deviation
// sqrt(6075 / 4) = 39,0. Spoke 3 loosens by 52,5 kgf, 0,23759 mm, 4,75:
// at least 5; spoke 4 tightens by 57,5 kgf, 0,26022 mm, 5,20: at least 6.
// Balance 98 / 107,5 = 91,2 %, the right side the tighter; the sheet
// predicts 100 % for a wheel without dish.
const sheet::RoundTexts kMarkedRound = Round(kChart, {"20", "20", "20", "25", "12", "35", ""},
                                             {"110kgf", "1078,7315 N", "30", "10"}, "", "0.2");
const char* const kMarkedFile =
    "left;1;20\nleft;2;20\nleft;3;20\nleft;4;25\nleft;5;12\nleft;6;35\n"
    "right;1;110kgf\nright;2;1078,7315 N\nright;3;30\nright;4;10\n";

TEST_F(SheetRound, GivesTarveloCalcsJsonForTheSameRound) {
    const std::string out =
        sheet::SheetMeasure(TextsWith({{"tension", "1200"}}), kMarkedRound, Language::English);
    EXPECT_EQ(Value(out, "tensionsFile"), report::JsonString(kMarkedFile));
    // As tarvelo-calc --json --tension 1200 --stock-step 2 --round nearest
    // (the sheet's starting stock) --tensions F --chart C --thread-pitch 0.2
    // reads and measures them.
    core::ReportOptions options;
    options.tension = core::Tension{1200};
    options.stockGiven = true;
    core::WheelReport expected = core::ReportWheel(test_support::WheelTextsOf({}), options);
    std::vector<core::ChartPair> chart;
    ASSERT_EQ(report::ReadChart(kChart, chart), std::nullopt);
    std::vector<core::Reading> readings;
    ASSERT_EQ(report::ReadTensions(kMarkedFile, true, expected, readings), std::nullopt);
    core::RoundOptions round;
    round.threadPitch = 0.2;
    expected.measured = core::MeasureRound(expected, readings, chart, round);
    EXPECT_EQ(Value(out, "json"),
              report::JsonString(report::WheelOutput(expected, report::Output::Json, ',')));
    // A report option that does not read: no JSON, as the sheet gives none.
    const std::string gauge =
        sheet::SheetMeasure(TextsWith({{"gauge", "x"}}), kMarkedRound, Language::English);
    EXPECT_EQ(Value(Value(gauge, "round"), "json"), "null");
}

TEST_F(SheetRound, WorksOutEachSpokeAndEachSide) {
    const std::string out =
        sheet::SheetMeasure(TextsWith({{"tension", "1200"}}), kMarkedRound, Language::English);
    EXPECT_EQ(Value(out, "chartError"), "null");
    EXPECT_EQ(Value(out, "chartPairs"), "3");
    EXPECT_EQ(Value(out, "tolerance"), "\"20\"");
    EXPECT_EQ(Value(out, "pitch"), "\"0,200\"");
    const std::string round = Value(out, "round");
    struct Case {
        const char* side;
        std::size_t spoke;
        std::string json;
    };
    const Case cases[] = {
        {"left", 1,
         R"({"spoke": 1, "hole": 1, "state": "within", "kgf": 100, "text": "100,0", )"
         R"("deviation": "+2,0", "change": null, "quarterTurns": null})"},
        {"left", 4,
         R"({"spoke": 4, "hole": 7, "state": "outside", "kgf": 130, "text": "130,0", )"
         R"("deviation": "+32,7", "change": "-32,0", "quarterTurns": 3})"},
        {"left", 5,
         R"({"spoke": 5, "hole": 9, "state": "outside", "kgf": 60, "text": "60,0", )"
         R"("deviation": "-38,8", "change": "+38,0", "quarterTurns": 4})"},
        {"left", 6,
         R"({"spoke": 6, "hole": 11, "state": "outsideChart", "kgf": null, "text": null, )"
         R"("deviation": null, "change": null, "quarterTurns": null})"},
        {"left", 7,
         R"({"spoke": 7, "hole": 13, "state": "empty", "kgf": null, "text": null, )"
         R"("deviation": null, "change": null, "quarterTurns": null})"},
        {"left", 18,
         R"({"spoke": 18, "hole": 35, "state": "empty", "kgf": null, "text": null, )"
         R"("deviation": null, "change": null, "quarterTurns": null})"},
        {"right", 1,
         R"({"spoke": 1, "hole": 2, "state": "within", "kgf": 110, "text": "110,0", )"
         R"("deviation": "+2,3", "change": null, "quarterTurns": null})"},
        {"right", 3,
         R"({"spoke": 3, "hole": 6, "state": "outside", "kgf": 160, "text": "160,0", )"
         R"("deviation": "+48,8", "change": "-52,5", "quarterTurns": 5})"},
        {"right", 4,
         R"({"spoke": 4, "hole": 8, "state": "outside", "kgf": 50, "text": "50,0", )"
         R"("deviation": "-53,5", "change": "+57,5", "quarterTurns": 6})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.side) + " " + std::to_string(c.spoke));
        EXPECT_EQ(SpokeOf(out, c.side, c.spoke), c.json);
    }
    // 1078,7315 N is 110 kgf to the last bit or so.
    const std::string newtons = SpokeOf(out, "right", 2);
    EXPECT_NEAR(std::stod(Value(newtons, "kgf")), 110, 1e-12);
    EXPECT_EQ(Value(newtons, "text"), "\"110,0\"");
    EXPECT_EQ(Value(newtons, "deviation"), "\"+2,3\"");
    EXPECT_EQ(Items(Value(Value(round, "left"), "spokes")).size(), 18u);
    const std::string left = Value(round, "left");
    EXPECT_EQ(Value(left, "count"), "18");
    EXPECT_EQ(Value(left, "read"), "5");
    EXPECT_EQ(Value(left, "meanKgf"), "98");
    EXPECT_EQ(Value(left, "mean"), "\"98,0\"");
    EXPECT_EQ(Value(left, "sd"), "\"22,3\"");
    EXPECT_DOUBLE_EQ(std::stod(Value(left, "low")), 78.4);
    EXPECT_DOUBLE_EQ(std::stod(Value(left, "high")), 117.6);
    const std::string right = Value(round, "right");
    EXPECT_EQ(Value(right, "read"), "4");
    EXPECT_EQ(Value(right, "mean"), "\"107,5\"");
    EXPECT_EQ(Value(right, "sd"), "\"39,0\"");
    EXPECT_EQ(Value(round, "holes"), "36");
    EXPECT_EQ(Value(round, "measuredBalance"), "\"91,2\"");
    EXPECT_EQ(Value(round, "predictedBalance"), "\"100,0\"");
    EXPECT_EQ(Value(round, "tighter"), "\"right\"");
    EXPECT_EQ(Value(round, "tighterMean"), "\"107,5\"");
    EXPECT_EQ(Value(round, "target"), "\"1200 N\"");
    // Dished, the looser left side's balance as tarvelo-calc --flange-right 20
    // --report gives it: 55,9 % beside the right's 100,0 %.
    const std::string dished =
        sheet::SheetMeasure(TextsWith({{"flange-right", "20"}}), kMarkedRound, Language::English);
    EXPECT_EQ(Value(Value(dished, "round"), "predictedBalance"), "\"55,9\"");
    EXPECT_EQ(Items(Value(round, "words")),
              (std::vector<std::string>{
                  "\"Left side: 5 of 18 spokes with a tension, mean 98,0 kgf, standard deviation "
                  "22,3 kgf.\"",
                  "\"Right side: 4 of 18 spokes with a tension, mean 107,5 kgf, standard "
                  "deviation 39,0 kgf.\"",
                  "\"Measured balance: the looser side's mean is 91,2 % of the tighter side's; "
                  "the sheet predicts 100,0 %.\"",
                  "\"The tighter (right) side averages 107,5 kgf; the target tension is 1200 N "
                  "(122,4 kgf).\"",
                  "\"The quarter turns are the fewest that stretch a spoke by the change it "
                  "needs: the rim takes up part of each turn, so the real number of turns is "
                  "higher.\""}));
}

// The same round in Hungarian: the same shape and figures, the sentences
// translated with the same numbers.
TEST_F(SheetRound, SaysTheRoundInHungarianWithTheSameFigures) {
    const sheet::SheetTexts texts = TextsWith({{"tension", "1200"}});
    const std::string english = sheet::SheetMeasure(texts, kMarkedRound, Language::English);
    const std::string hungarian = sheet::SheetMeasure(texts, kMarkedRound, Language::Hungarian);
    EXPECT_EQ(sheet_test::Shape(hungarian), sheet_test::Shape(english));
    for (const char* key : {"json", "tensionsFile", "mean", "text", "deviation", "change"}) {
        EXPECT_FALSE(sheet_test::Strings(english, key).empty()) << key;
        EXPECT_EQ(sheet_test::Strings(hungarian, key), sheet_test::Strings(english, key)) << key;
    }
    const std::vector<std::string> words = Items(Value(Value(english, "round"), "words"));
    const std::vector<std::string> hungarianWords =
        Items(Value(Value(hungarian, "round"), "words"));
    ASSERT_EQ(hungarianWords.size(), words.size());
    for (std::size_t i = 0; i < words.size(); ++i) {
        ExpectTranslated(words[i], hungarianWords[i], words[i]);
    }
    EXPECT_EQ(hungarianWords[3],
              "\"A feszesebb (jobb) oldal átlaga 107,5 kgf; a célfeszesség 1200 N (122,4 kgf).\"");
    // A side without a tension; both sides and no target.
    const auto wordsOf = [](const sheet::RoundTexts& round, Language language) {
        return Items(
            Value(Value(sheet::SheetMeasure(TextsWith({}), round, language), "round"), "words"));
    };
    const sheet::RoundTexts oneSide = Round("", {}, {"100", "120"});
    const sheet::RoundTexts noTarget = Round("", {"100"}, {"100", "120"});
    EXPECT_EQ(wordsOf(oneSide, Language::English)[0],
              "\"Left side: none of 18 spokes with a tension yet.\"");
    EXPECT_EQ(wordsOf(noTarget, Language::English)[3],
              "\"The tighter (right) side averages 110,0 kgf; no target tension is given.\"");
    for (const sheet::RoundTexts& round : {oneSide, noTarget}) {
        const std::vector<std::string> english = wordsOf(round, Language::English);
        const std::vector<std::string> translated = wordsOf(round, Language::Hungarian);
        ASSERT_EQ(translated.size(), english.size());
        for (std::size_t i = 0; i < english.size(); ++i) {
            ExpectTranslated(english[i], translated[i], english[i]);
        }
    }
}

// Readings in kgf and N beside a chart, a target in either unit, a blank
// reading that is none, and turns that wait for the gauge to read.
TEST_F(SheetRound, TakesTensionsInTheirUnitsBesideAChart) {
    const sheet::RoundTexts round = Round(kChart, {"120 kgf", "1200 N", " ", "120", "1200"}, {});
    for (const char* target : {"1200 N", "120 kgf"}) {
        const std::string out =
            sheet::SheetMeasure(TextsWith({{"tension", target}}), round, Language::English);
        EXPECT_EQ(Value(Value(out, "round"), "target"), std::string("\"") + target + "\"");
        EXPECT_EQ(Value(SpokeOf(out, "left", 1), "text"), "\"120,0\"");
        EXPECT_EQ(Value(SpokeOf(out, "left", 2), "text"), "\"122,4\"");
        EXPECT_EQ(Value(SpokeOf(out, "left", 3), "state"), "\"empty\"");
        // Bare numbers are the meter's, beyond this chart.
        EXPECT_EQ(Value(SpokeOf(out, "left", 4), "state"), "\"outsideChart\"");
        EXPECT_EQ(Value(out, "tensionsFile"),
                  report::JsonString("left;1;120 kgf\nleft;2;1200 N\nleft;4;120\nleft;5;1200\n"));
    }
    // Without a chart, a bare number is in kgf; no target, no right side.
    const std::string bare = sheet::SheetMeasure(
        TextsWith({}), Round(" \n\n", {"100", "100", "100", "140"}, {}), Language::English);
    EXPECT_EQ(Value(bare, "chartPairs"), "0");
    EXPECT_EQ(Value(SpokeOf(bare, "left", 4), "quarterTurns"), "2");
    const std::string round0 = Value(bare, "round");
    for (const char* key : {"measuredBalance", "tighter", "tighterMean", "target"}) {
        EXPECT_EQ(Value(round0, key), "null") << key;
    }
    EXPECT_EQ(Value(Value(round0, "right"), "mean"), "null");
    // A gauge that does not read: the change stands, its turns wait.
    const std::string gauge =
        sheet::SheetMeasure(TextsWith({{"gauge", "x"}}),
                            Round("", {"100", "100", "100", "140"}, {}), Language::English);
    EXPECT_EQ(Value(SpokeOf(gauge, "left", 4), "change"), "\"-30,0\"");
    EXPECT_EQ(Value(SpokeOf(gauge, "left", 4), "quarterTurns"), "null");
}

// Each of the round's errors in both languages, the numbers alike; the
// round waits for all of them.
TEST_F(SheetRound, SaysWhatDoesNotReadInEachLanguage) {
    struct Case {
        const char* name;
        sheet::RoundTexts round;
        const char* key;  // where the error is
        const char* english;
        const char* hungarian;
    };
    const std::vector<std::string> some = {"20", "20"};
    const Case cases[] = {
        {"chart out of order", Round("10;50\n20;100\n15;70\n", some, some), "chartError",
         "line 3: the readings must increase, and '15' does not",
         "3. sor: a leolvasásoknak növekedniük kell, de '15' nem nagyobb az előzőnél"},
        {"a reading twice", Round("10;50\n\n10;55\n", some, some), "chartError",
         "line 3: the readings must increase, and '10' does not",
         "3. sor: a leolvasásoknak növekedniük kell, de '10' nem nagyobb az előzőnél"},
        {"not a pair", Round("10;50\n20\n", some, some), "chartError",
         "line 2: expected 'reading;kgf', found '20'",
         "2. sor: 'érték;kgf' párt vár, de ez áll benne: '20'"},
        {"no number", Round("1O;50\n", some, some), "chartError", "line 1: '1O' is not a number",
         "1. sor: '1O' nem szám"},
        {"no tension", Round("10;0\n", some, some), "chartError",
         "line 1: '0' is not a tension greater than 0 in kgf",
         "1. sor: '0' nem 0-nál nagyobb feszesség kgf-ban"},
        {"tolerance", Round("", some, some, "0"), "toleranceError",
         "The tolerance must be a number greater than 0, in % of the side's mean.",
         "A tűrés 0-nál nagyobb szám legyen, az oldal átlagának %-ában."},
        {"pitch", Round("", some, some, "", "-0,45"), "pitchError",
         "The thread pitch must be a length greater than 0, in mm.",
         "A menetemelkedés 0-nál nagyobb hossz legyen, mm-ben."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string english = sheet::SheetMeasure(TextsWith({}), c.round, Language::English);
        const std::string hungarian =
            sheet::SheetMeasure(TextsWith({}), c.round, Language::Hungarian);
        EXPECT_EQ(Value(english, c.key), report::JsonString(c.english));
        EXPECT_EQ(Value(hungarian, c.key), report::JsonString(c.hungarian));
        ExpectTranslated(c.english, c.hungarian, c.name);
        EXPECT_EQ(Value(english, "round"), "null");
    }
    // A tolerance and a pitch that read, with either separator.
    const std::string read =
        sheet::SheetMeasure(TextsWith({}), Round("", some, some, "12.5", "0,5"), Language::English);
    EXPECT_EQ(Value(read, "tolerance"), "\"12,5\"");
    EXPECT_EQ(Value(read, "pitch"), "\"0,500\"");
    EXPECT_EQ(Value(sheet::SheetMeasure(TextsWith({}), Round("", some, some), Language::English),
                    "pitch"),
              "\"0,454\"");
    // A reading that does not read, beside its spoke.
    const sheet::RoundTexts abc = Round(kChart, some, {"20", "20", "abc"});
    const std::string english = sheet::SheetMeasure(TextsWith({}), abc, Language::English);
    const std::string hungarian = sheet::SheetMeasure(TextsWith({}), abc, Language::Hungarian);
    const std::vector<std::string> right = Items(Value(Value(english, "readingErrors"), "right"));
    ASSERT_EQ(right.size(), 18u);
    EXPECT_EQ(right[2], "\"'abc' is not a reading greater than 0\"");
    EXPECT_EQ(std::count(right.begin(), right.end(), "null"), 17);
    EXPECT_EQ(Items(Value(Value(hungarian, "readingErrors"), "right"))[2],
              "\"'abc' nem 0-nál nagyobb leolvasás\"");
    ExpectTranslated("'abc' is not a reading greater than 0", "'abc' nem 0-nál nagyobb leolvasás",
                     "reading");
    EXPECT_EQ(Items(Value(Value(english, "readingErrors"), "left")),
              std::vector<std::string>(18, "null"));
    // The others measured all the same, the spoke without its tension; no
    // JSON, as tarvelo-calc refuses such a file.
    EXPECT_EQ(Value(SpokeOf(english, "right", 3), "state"), "\"empty\"");
    EXPECT_EQ(Value(SpokeOf(english, "right", 2), "state"), "\"within\"");
    EXPECT_EQ(Value(Value(english, "round"), "json"), "null");
}

TEST_F(SheetRound, WaitsForAWheelThatIsComputed) {
    const sheet::RoundTexts round = Round("", {"100", "abc"}, {"100"});
    for (const sheet::SheetTexts& texts :
         {TextsWith({{"spokes", "x"}}), TextsWith({{"spokes", "1"}})}) {
        const std::string out = sheet::SheetMeasure(texts, round, Language::English);
        EXPECT_EQ(Value(out, "readingErrors"), R"({"left": [], "right": []})");
        EXPECT_EQ(Value(out, "round"), "null");
    }
}

// The drawing numbers the rim holes from the valve clockwise, and each
// side's spokes by their rim holes; with equal sides the left spokes take
// the odd holes, the right ones the even, so together they take each hole
// once.
TEST_F(SheetRound, NumbersTheRimHolesAsTheDrawingDoes) {
    const std::string out = sheet::SheetMeasure(TextsWith({{"spokes", "32"}}),
                                                Round("", {"100"}, {"100"}), Language::English);
    EXPECT_EQ(Value(Value(out, "round"), "holes"), "32");
    std::vector<int> holes;
    for (const auto& [side, first] : {std::pair{"left", 1}, {"right", 2}}) {
        for (std::size_t n = 1; n <= 16; ++n) {
            const int hole = std::stoi(Value(SpokeOf(out, side, n), "hole"));
            EXPECT_EQ(hole, first + 2 * static_cast<int>(n - 1)) << side << n;
            holes.push_back(hole);
        }
    }
    std::sort(holes.begin(), holes.end());
    for (int i = 0; i < 32; ++i) EXPECT_EQ(holes[static_cast<std::size_t>(i)], i + 1);
    // More spokes than the drawing lays out: no hole numbers, and a side
    // takes readings for its first 1000 spokes only.
    const std::string many = sheet::SheetMeasure(
        TextsWith({{"spokes", "2004"}, {"crosses-left", "0"}, {"crosses-right", "0"}}),
        Round("", {"100"}, {}), Language::English);
    const std::string left = Value(Value(many, "round"), "left");
    EXPECT_EQ(Value(Value(many, "round"), "holes"), "2004");
    EXPECT_EQ(Value(left, "count"), "1002");
    EXPECT_EQ(Items(Value(left, "spokes")).size(), 1000u);
    EXPECT_EQ(Value(SpokeOf(many, "left", 1), "hole"), "null");
    EXPECT_EQ(Items(Value(Value(many, "readingErrors"), "left")).size(), 1000u);
}

}  // namespace
