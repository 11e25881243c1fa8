// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
// The sheet's module in each of its languages: the same layout and results
// with the words changed, every field's message and placeholder in
// Hungarian, tarvelo-calc's JSON and the tension as they are.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "sheet/sheet_inputs.h"
#include "sheet/sheet_results.h"
#include "tests/sheet/sheet_texts.h"
#include "tests/support/scoped_decimal_separator.h"
#include "tests/support/translated.h"

namespace {

using report::Language;
using sheet_test::FieldNamed;
using sheet_test::Shape;
using sheet_test::StartingTexts;
using sheet_test::Strings;
using sheet_test::TextsWith;
using test_support::ExpectTranslated;

// Asks the sheet's module for its layout, its messages and placeholders, and its results, once in
// English and once in Hungarian, and compares the two answers. Shape, and Strings for the members
// that must not change, hold the structure equal; ExpectTranslated takes the remaining texts in
// pairs. Some Hungarian sentences are also pinned whole, since the pairwise check would accept a
// wrong wording of fitting length with the right numbers. The fixture's member sets the decimal
// comma before each test body and restores the previous separator when the fixture is destroyed,
// so the expected texts can be written with commas.
class SheetLanguages : public testing::Test {
  protected:
    test_support::ScopedDecimalSeparator comma_{','};
};

TEST_F(SheetLanguages, LayOutTheSameFieldsAndRowsInOtherWords) {
    const std::string english = sheet::SheetLayout(Language::English);
    const std::string hungarian = sheet::SheetLayout(Language::Hungarian);
    EXPECT_EQ(Shape(hungarian), Shape(english));
    // These strings must be equal in both languages; the labels below are held to the opposite
    // rule.
    for (const char* name : {"key", "start"}) {
        EXPECT_EQ(Strings(hungarian, name), Strings(english, name)) << name;
    }
    const std::vector<std::string> labels = Strings(english, "label");
    const std::vector<std::string> hungarianLabels = Strings(hungarian, "label");
    // Fatal, because the loop uses the English index on the Hungarian list as well.
    ASSERT_EQ(hungarianLabels.size(), labels.size());
    for (std::size_t i = 0; i < labels.size(); ++i) {
        ExpectTranslated(labels[i], hungarianLabels[i], "label");
    }
    // The choices stay the values that the link and tarvelo-calc take; the
    // words shown for them are in the language.
    EXPECT_NE(english.find("\"choices\": [\"down\", \"nearest\", \"up\"], "
                           "\"choiceWords\": [\"down\", \"nearest\", \"up\"]"),
              std::string::npos);
    EXPECT_NE(hungarian.find("\"choices\": [\"down\", \"nearest\", \"up\"], "
                             "\"choiceWords\": [\"lefelé\", \"a legközelebbire\", \"felfelé\"]"),
              std::string::npos);
    EXPECT_NE(hungarian.find("\"section\": \"Agy és fűzés\""), std::string::npos);
    EXPECT_NE(hungarian.find("\"unit\": \"egész mm\""), std::string::npos);
}

// A text that no field takes, in the words of each field.
TEST_F(SheetLanguages, SayEveryFieldsMessageInHungarian) {
    const auto fields = sheet::Fields();
    // One index serves the field, its text and its error, so all three must keep the order of
    // Fields().
    for (std::size_t i = 0; i < fields.size(); ++i) {
        // Letters, a number too large even for the x87 extended range (which ends near 1.19E4932),
        // and a blank. A field may accept one of them, as long as it does so in both languages.
        for (const std::string& text :
             {std::string("x7"), std::string("1E5000"), std::string(" ")}) {
            // Starts afresh for each text, so that field i is the only one changed.
            sheet::SheetTexts texts = StartingTexts();
            texts[i] = text;
            const auto english = sheet::ReadSheetInputs(texts, Language::English).errors[i];
            const auto hungarian = sheet::ReadSheetInputs(texts, Language::Hungarian).errors[i];
            // Stops the test if just one language refuses the text. Past the next line both
            // messages are then known to be present and can be dereferenced.
            ASSERT_EQ(hungarian.has_value(), english.has_value()) << fields[i].key << text;
            if (!english) continue;
            ExpectTranslated(*english, *hungarian, std::string(fields[i].key) + " " + text);
            // A wheel text's message names its field, then quotes the text
            // as typed.
            const auto field = [](const std::string& message) {
                // "Küllők száma: '9999999999' túl nagy" gives "Küllők száma". Without a ": " find
                // returns npos and the whole message is kept.
                return message.substr(0, message.find(": "));
            };
            // The name is compared by itself because a message with a translated ending would
            // differ from the English even if its field name were still English.
            if (!fields[i].value) ExpectTranslated(field(*english), field(*hungarian), *hungarian);
            if (!fields[i].value && text != " ") {
                EXPECT_NE(hungarian->find(std::string(1, '\'').append(text).append("'")),
                          std::string::npos)
                    << *hungarian;
            }
        }
    }
    // All digits, but above 2147483647, the largest signed 32-bit integer, so this pins the
    // message about size and not the one about form.
    const sheet::SheetTexts large = TextsWith({{"spokes", "9999999999"}});
    EXPECT_EQ(sheet::ReadSheetInputs(large, Language::Hungarian).errors[FieldNamed("spokes")],
              "Küllők száma: '9999999999' túl nagy: legfeljebb 2147483647.");
}

TEST_F(SheetLanguages, SayWhatAnEmptyFieldStandsForInHungarian) {
    const std::size_t left = FieldNamed("spokes-left"), right = FieldNamed("spokes-right"),
                      count = FieldNamed("spokes");
    struct Case {
        sheet::SheetTexts texts;
        std::size_t field;
    };
    // The last case leaves the count empty and gives both sides, 20 and 12, so the placeholder
    // asked for is the count's own.
    const std::vector<Case> cases = {
        {TextsWith({}), left},                        // half of 36
        {TextsWith({{"spokes-right", "12"}}), left},  // the rest
        {TextsWith({{"spokes", "x"}}), right},        // half, of no count
        {TextsWith({{"spokes", ""}, {"spokes-left", "20"}, {"spokes-right", "12"}}), count},
    };
    for (const Case& c : cases) {
        const auto english =
            sheet::ReadSheetInputs(c.texts, Language::English).placeholders[c.field];
        const auto hungarian =
            sheet::ReadSheetInputs(c.texts, Language::Hungarian).placeholders[c.field];
        // Two missing placeholders would agree with each other, so both must be there before they
        // are read.
        ASSERT_TRUE(english && hungarian) << c.field;
        ExpectTranslated(*english, *hungarian, *english);
    }
    // 36 spokes less the 12 on the right leave 24. The case is taken by its position, so
    // reordering the list above changes what is tested here.
    EXPECT_EQ(sheet::ReadSheetInputs(cases[1].texts, Language::Hungarian).placeholders[left],
              "24, a maradék küllő");
}

// The sides add up to 20 + 16 = 36, the count that the sheet starts with, so the count needs no
// text of its own.
TEST_F(SheetLanguages, KeepTarveloCalcsJsonAndTheTension) {
    // Sides of 20 and 16 spokes: a side's spokes differ in length; the left
    // flange on the rim's centre plane: a warning.
    const sheet::SheetTexts texts = TextsWith({{"tension", "120 kgf"},
                                               {"spokes-left", "20"},
                                               {"spokes-right", "16"},
                                               {"rim-offset", "36"}});
    const std::string english = sheet::SheetResults(texts, Language::English);
    const std::string hungarian = sheet::SheetResults(texts, Language::Hungarian);
    EXPECT_EQ(Shape(hungarian), Shape(english));
    for (const char* name : {"json", "tension", "kind"}) {
        // Two empty lists would be equal, and the comparison below would then pass without having
        // compared anything.
        EXPECT_FALSE(Strings(english, name).empty()) << name;
        EXPECT_EQ(Strings(hungarian, name), Strings(english, name)) << name;
    }
    for (const char* name : {"svg", "caption", "spokesByLength", "text"}) {
        const std::vector<std::string> words = Strings(english, name);
        const std::vector<std::string> hungarianWords = Strings(hungarian, name);
        // As with the labels, the sizes must agree before one index is used on both lists.
        ASSERT_EQ(hungarianWords.size(), words.size()) << name;
        EXPECT_FALSE(words.empty()) << name;
        for (std::size_t i = 0; i < words.size(); ++i) {
            ExpectTranslated(words[i], hungarianWords[i], name);
        }
    }
    const std::vector<std::string> byLength = Strings(hungarian, "spokesByLength");
    // Only the opening is pinned here; the rest of the text has been through the pairwise check
    // above.
    EXPECT_TRUE(byLength[0].starts_with("Bal oldali küllők: 1, ")) << byLength[0];
}

// The count is over the drawing's limit of 1000. Comparing with a vector of one string also
// requires the error to be given exactly once.
TEST_F(SheetLanguages, SayWhyAWheelCannotBeDrawn) {
    const sheet::SheetTexts texts =
        TextsWith({{"spokes", "2004"}, {"crosses-left", "0"}, {"crosses-right", "0"}});
    EXPECT_EQ(Strings(sheet::SheetResults(texts, Language::English), "drawingError"),
              std::vector<std::string>{"cannot draw 2004 spokes: the drawing shows at most 1000"});
    EXPECT_EQ(Strings(sheet::SheetResults(texts, Language::Hungarian), "drawingError"),
              std::vector<std::string>{
                  "nem rajzolható meg 2004 küllő: a rajz legfeljebb 1000 küllőt mutat"});
}

// Why a wheel cannot be computed, from the core's refusal and from the
// sheet's own checks, in either language; the refusal's numbers with the
// decimal comma.
TEST_F(SheetLanguages, SayWhyAWheelCannotBeComputed) {
    struct Case {
        sheet::SheetTexts texts;
        std::string hungarian;
    };
    // The 20 degrees in the first sentence are 360 / 18, with 18 holes for half of the 36 spokes.
    // The angle is typed with a point and must come back as 30,5. 1E300 is still a finite double,
    // so that refusal concerns the length worked out from it.
    const std::vector<Case> cases = {
        {TextsWith({{"pair-left", "30.5"}}),
         "Ez a kerék nem számolható ki: A bal karima párjai nem lehetnek 30,5 fokra egymástól: "
         "egyenletes elosztásnál a furatai 20 fokra vannak egymástól."},
        {TextsWith({{"spokes", "1"}}), "Egy kerékhez legalább 2 küllő kell."},
        {TextsWith({{"erd", "1E300"}}),
         "Ezek a méretek túl nagyok a számoláshoz: a küllő hossza meghaladna minden számot, "
         "amelyet a lap kezelni tud."},
        {TextsWith({{"exit-offset-right", "2"}}),
         "Ez a kerék nem számolható ki: A jobb karima kilépési eltolást kapott, de nem egyenes "
         "(straight-pull) küllős."},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> english =
            Strings(sheet::SheetResults(c.texts, Language::English), "error");
        const std::vector<std::string> hungarian =
            Strings(sheet::SheetResults(c.texts, Language::Hungarian), "error");
        // Exactly one error is expected, and the fatal checks keep the two reads of element 0
        // below within their lists.
        ASSERT_EQ(english.size(), 1u) << c.hungarian;
        ASSERT_EQ(hungarian.size(), 1u) << c.hungarian;
        EXPECT_EQ(hungarian[0], c.hungarian);
        // The Hungarian is pinned by now, so this tests the English: each number it names must
        // occur in the Hungarian as often.
        ExpectTranslated(english[0], hungarian[0], c.hungarian);
    }
}

}  // namespace
