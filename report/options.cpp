// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
#include "report/options.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/rtl/exceptions.h"
#include "platform/rtl/extended_math.h"
#include "platform/rtl/float_to_str.h"
#include "platform/rtl/str_to_float.h"
#include "report/any_case.h"

namespace report {

namespace {

using core::Member;
using Id = ValueOptionId;

// A number written as the wheel's texts are (2,4; 5,75E2), or nothing.
std::optional<double> ReadNumber(std::string_view text, char separator) {
    // Turns the reader's exception into an empty optional, so that the store functions can refuse
    // a text by returning false. An exception not derived from Exception still goes through to the
    // caller.
    try {
        // The reader's result is rounded to a double here, once, so the range checks in the store
        // functions test the same value that they then store.
        return rtl::RoundToDouble(StrToFloat(text, separator));
    } catch (const Exception&) {
        return std::nullopt;
    }
}

// Has the same signature as ReadNumber, so that either can be the Read argument of Store. A zero,
// a negative number and a text that is no number all come back as nothing.
std::optional<double> Positive(std::string_view text, char separator) {
    const auto value = ReadNumber(text, separator);
    // A NaN fails this comparison too, but an infinity passes it: there is no upper bound here,
    // and StoreTension and StorePairGap add their own.
    if (value && *value > 0) return value;
    return std::nullopt;
}

// A tension in N, or in kgf with that suffix; either unit in any case, after
// a blank or not (the number's reader takes the blanks).
bool StoreTension(std::string_view text, char separator, core::ReportOptions& options) {
    constexpr std::string_view kKgf = "kgf";
    constexpr std::string_view kNewton = "n";
    // Cuts the suffix from this function's own copy of the view, so what is left for the number's
    // reader is "120" or "120 ". The result is kept because it decides the unit below.
    const bool kgf = CutSuffixAnyCase(text, kKgf);
    // Tried only when no kgf was cut: otherwise "120nkgf" would lose both suffixes and be taken as
    // 120 kgf. The result is not needed, since newtons are meant with the suffix or without it.
    if (!kgf) CutSuffixAnyCase(text, kNewton);
    const auto value = Positive(text, separator);
    if (!value) return false;
    // The number stays in the unit it was given in: "120kgf" is kept as 120 with Unit::Kgf, not
    // converted to newtons.
    const core::Tension tension{*value,
                                kgf ? core::Tension::Unit::Kgf : core::Tension::Unit::Newton};
    // A finite number of kgf can still overflow in newtons: 1E308 kgf is about 9.8E308 N, beyond a
    // double's largest value of about 1.8E308. The check is therefore on the converted value,
    // which also refuses an infinity given in N.
    if (!std::isfinite(tension.Newtons())) return false;
    // Assigned after the last check, so a refused text leaves the options as they were. The other
    // store functions keep the same order.
    options.tension = tension;
    return true;
}

// The store function for a plain double of ReportOptions. The reader and the member are template
// arguments, not run-time ones, so each instance is an ordinary function that fits the store
// pointer of a ValueOption. Inside the template, Member is this parameter and hides core::Member.
template <std::optional<double> (*Read)(std::string_view, char),
          double core::ReportOptions::*Member>
bool Store(std::string_view text, char separator, core::ReportOptions& options) {
    const std::optional<double> value = Read(text, separator);
    if (value) options.*Member = *value;
    return value.has_value();
}

// The stock step, whole mm: 1 or 2.
bool StoreStockStep(std::string_view text, char separator, core::ReportOptions& options) {
    const auto value = ReadNumber(text, separator);
    // Compares the number, not its spelling, so "2" and, with a comma as separator, "2,0" are both
    // taken, while 1,5 is refused. The comparison is exact because a double holds 1 and 2 exactly;
    // a NaN equals neither and is refused.
    if (!value || (*value != 1 && *value != 2)) return false;
    options.stock.stepMm = static_cast<int32_t>(*value);
    // StoreRounding sets this as well, so either option alone marks the stock order as given, and
    // the one left out keeps its value in options.stock.
    options.stockGiven = true;
    return true;
}

// In the order of core::StockRounding.
constexpr std::array<std::string_view, 3> kRoundingWords = {"down", "nearest", "up"};
// Matched to kRoundingWords by position, because the sheet shows the nth of these for the nth
// choice. A word added or moved there must be added or moved here too.
constexpr std::array<Words, 3> kRoundingSheetWords = {
    {{"down", "lefelé"}, {"nearest", "a legközelebbire"}, {"up", "felfelé"}}};

// The text must equal a word exactly, case included: "up" is taken and "Up" is not, unlike the
// tension's units. The separator has no name because no number is read.
bool StoreRounding(std::string_view text, char, core::ReportOptions& options) {
    for (std::size_t i = 0; i < kRoundingWords.size(); ++i) {
        if (kRoundingWords[i] != text) continue;
        // The word's index becomes the enumerator: "up" is found at 2 and stored as the
        // StockRounding of value 2. Reordering the words without the enum would store the wrong
        // rounding with no error.
        options.stock.rounding = static_cast<core::StockRounding>(i);
        options.stockGiven = true;
        return true;
    }
    return false;
}

using core::FlangeLacing;
using core::HubLacing;

// A flange's spokes: a whole number from 1 to core::kMostSpokesPerSide.
template <FlangeLacing HubLacing::*Flange>
bool StoreSpokes(std::string_view text, char separator, core::ReportOptions& options) {
    const auto value = ReadNumber(text, separator);
    // These tests also make the cast below well defined. A NaN differs from its own floor and is
    // refused; an infinity equals its floor but exceeds the limit. The option rows spell the limit
    // out as 1000, so those texts have to change along with the constant.
    if (!value || *value != std::floor(*value) || *value < 1 || *value > core::kMostSpokesPerSide) {
        return false;
    }
    (options.lacing.*Flange).spokes = static_cast<int32_t>(*value);
    return true;
}

// The angle between a pair's holes: more than 0 and less than a whole turn;
// the flange's even spacing is checked with the wheel (core::ModelWheel).
template <FlangeLacing HubLacing::*Flange>
bool StorePairGap(std::string_view text, char separator, core::ReportOptions& options) {
    const auto value = Positive(text, separator);
    // Positive has already refused a NaN, zero and negative angles. This bound refuses 360 itself
    // and an infinity, so 359,9 is taken and 360 is not.
    if (!value || !(*value < 360)) return false;
    (options.lacing.*Flange).pairGapDegrees = *value;
    return true;
}

// The positions matter: StoreStraightPull and FlagDefault take index 0 as off and index 1 as on,
// and a flag on the command line stands for the last choice.
constexpr std::array<std::string_view, 2> kFlagWords = {"no", "yes"};
constexpr std::array<Words, 2> kFlagSheetWords = {{{"no", "nem"}, {"yes", "igen"}}};

template <FlangeLacing HubLacing::*Flange>
bool StoreStraightPull(std::string_view text, char, core::ReportOptions& options) {
    // Any other word is refused before the assignment; without this test it would be stored as
    // "no", since the line below compares with "yes" alone.
    if (text != kFlagWords[0] && text != kFlagWords[1]) return false;
    (options.lacing.*Flange).straightPull = text == kFlagWords[1];
    return true;
}

template <FlangeLacing HubLacing::*Flange>
bool StoreExitOffset(std::string_view text, char separator, core::ReportOptions& options) {
    const auto value = ReadNumber(text, separator);
    // Zero is allowed here, which is why this reads with ReadNumber and not with Positive. The
    // negated comparison refuses a NaN along with negative numbers, and isfinite refuses an
    // infinity, which would pass as 0 or more.
    if (!value || !(*value >= 0) || !std::isfinite(*value)) return false;
    (options.lacing.*Flange).exitOffset = *value;
    return true;
}

// In the order of core::PairLacing.
constexpr std::array<std::string_view, 2> kPairWords = {"apart", "together"};
// Kept in the order of kPairWords, which in turn follows the enum, so one index names the same
// choice in all three.
constexpr std::array<Words, 2> kPairSheetWords = {
    {{"apart", "széttartó"}, {"together", "együtt futó"}}};

bool StorePairs(std::string_view text, char, core::ReportOptions& options) {
    for (std::size_t i = 0; i < kPairWords.size(); ++i) {
        if (kPairWords[i] != text) continue;
        // As with the rounding, the index is the enumerator's value: "together" is found at 1 and
        // stored as the PairLacing of value 1.
        options.lacing.pairs = static_cast<core::PairLacing>(i);
        return true;
    }
    return false;
}

// Works backwards from StorePairs: the pairs value of a freshly made HubLacing is the index of its
// word. A default changed in core thus shows up here with no edit, as long as the words follow the
// enum.
std::string PairsDefault(char) {
    return std::string(kPairWords[static_cast<std::size_t>(core::HubLacing{}.pairs)]);
}

// A fixed word, not read from core::FlangeLacing as the exit offset's default is, so a change to
// straightPull's default there has to be repeated here.
std::string FlagDefault(char) { return std::string(kFlagWords[0]); }

// Reads a FlangeLacing by itself, not one side of a HubLacing, so the left and the right row share
// this function and show the same text.
std::string ExitOffsetDefault(char separator) {
    return FloatToStr(core::FlangeLacing{}.exitOffset, separator);
}

// Builds a ReportOptions with its defaults and writes the one member, so the text shown follows
// the value used when the option is left out. Rows pair it with Store on the same member.
template <double core::ReportOptions::*Member>
std::string MemberDefault(char separator) {
    return FloatToStr(core::ReportOptions{}.*Member, separator);
}

std::string StockStepDefault(char) { return std::to_string(core::StockOrder{}.stepMm); }

std::string RoundingDefault(char) {
    return std::string(kRoundingWords[static_cast<std::size_t>(core::StockOrder{}.rounding)]);
}

// Compares whole names, dashes and case included: "--gauge" is found, "gauge" is not. The pointer
// returned is into the table passed in, so it is valid as long as that table; both tables searched
// below last for the whole program.
template <class Row, std::size_t N>
const Row* FindNamed(const std::array<Row, N>& table, std::string_view name) {
    for (const Row& row : table) {
        if (row.name == name) return &row;
    }
    return nullptr;
}

}  // namespace

// The length is core's count of members, so a row too many does not compile. The order of the rows
// is not checked by the compiler.
const std::array<WheelOption, core::kMemberCount> kWheelOptions = {{
    {Member::Erd,
     "--erd",
     "effective rim diameter, mm",
     {"Effective rim diameter (ERD)", "Felni belső (effektív) átmérője (ERD)"},
     {"mm", "mm"}},
    {Member::SpokeCount,
     "--spokes",
     "number of spokes, both flanges together",
     {"Number of spokes, both flanges together", "Küllők száma (n), a két karimán együtt"},
     {"", ""}},
    {Member::FlangeDistLeft,
     "--flange-left",
     "left flange's distance from the hub's centre, mm",
     {"Left flange's distance from the hub's centre",
      "Bal karima középvonaltól mért távolsága (W)"},
     {"mm", "mm"}},
    {Member::FlangeDistRight,
     "--flange-right",
     "right flange's distance from the centre, mm",
     {"Right flange's distance from the centre", "Jobb karima középvonaltól mért távolsága (W)"},
     {"mm", "mm"}},
    {Member::HoleCircleLeft,
     "--circle-left",
     "diameter of the left flange's spoke-hole circle, mm",
     {"Diameter of the left flange's spoke-hole circle",
      "Bal karima küllőlyuk-körének átmérője (d)"},
     {"mm", "mm"}},
    {Member::HoleCircleRight,
     "--circle-right",
     "diameter of the right flange's spoke-hole circle, mm",
     {"Diameter of the right flange's spoke-hole circle",
      "Jobb karima küllőlyuk-körének átmérője (d)"},
     {"mm", "mm"}},
    {Member::SpokeHole,
     "--hole",
     "diameter of the spoke holes, both flanges, mm",
     {"Diameter of the spoke holes, both flanges", "Küllőlyuk átmérője (S), mindkét karimán"},
     {"mm", "mm"}},
    {Member::CrossesLeft,
     "--crosses-left",
     "crossing count of the left side",
     {"Crossing count of the left side", "Keresztezés száma, bal oldal"},
     {"", ""}},
    {Member::CrossesRight,
     "--crosses-right",
     "crossing count of the right side",
     {"Crossing count of the right side", "Keresztezés száma, jobb oldal"},
     {"", ""}},
    {Member::NippleLeft,
     "--nipple-left",
     "nipple length of the left side, whole mm",
     {"Nipple length of the left side", "Nipple hossz, bal oldal"},
     {"whole mm", "egész mm"}},
    {Member::NippleRight,
     "--nipple-right",
     "nipple length of the right side, whole mm",
     {"Nipple length of the right side", "Nipple hossz, jobb oldal"},
     {"whole mm", "egész mm"}},
}};

using Section = OptionSection;
// Constants for the two flanges, usable as template arguments: StoreSpokes<kLeft> and
// StoreSpokes<kRight> are separate functions from one body, differing only in the flange they
// write to.
constexpr auto kLeft = &HubLacing::left;
constexpr auto kRight = &HubLacing::right;

// Rows are filled by position, in the order of ValueOption's fields. A numeric row that sets its
// section therefore needs the two empty braces before it, for choices and choiceWords. In rows
// with choices, sheetNeeds ends in a blank because the list of words follows it, and needs is
// empty. The left and right rows differ in their store function's argument, so a copied row needs
// its kLeft or kRight changed.
const std::array<ValueOption, 15> kValueOptions = {{
    {Id::Tension,
     "--tension",
     "N",
     "tension of the tighter side, N, or kgf with the suffix\n"
     "kgf (120kgf, 120 KGF; 1200 N too): gives both tensions\n"
     "and the stretch",
     "a tension greater than 0 in N, or in kgf with the suffix kgf",
     {"Tension of the tighter side", "A feszesebb oldal küllőfeszessége"},
     {"N, or kgf with its suffix (120kgf)", "N, vagy kgf a szám után (120kgf)"},
     {"The tension must be a number greater than 0, in N, or in kgf with the suffix kgf "
      "(120kgf).",
      "A feszesség 0-nál nagyobb szám legyen, N-ban, vagy kgf-ban, a kgf mértékegységgel (120kgf)."},
     nullptr,
     StoreTension},
    {Id::Gauge,
     "--gauge",
     "MM",
     "spoke diameter for the stretch, mm",
     "a diameter greater than 0 in mm",
     {"Spoke diameter for the stretch", "Küllőátmérő a nyúláshoz"},
     {"mm", "mm"},
     {"The spoke diameter must be a number greater than 0, in mm.",
      "A küllőátmérő 0-nál nagyobb szám legyen, mm-ben."},
     MemberDefault<&core::ReportOptions::gauge>,
     Store<Positive, &core::ReportOptions::gauge>},
    {Id::Modulus,
     "--modulus",
     "GPA",
     "Young's modulus of the spoke steel, GPa",
     "a modulus greater than 0 in GPa",
     {"Young's modulus of the spoke steel", "A küllőacél rugalmassági modulusa"},
     {"GPa", "GPa"},
     {"The modulus must be a number greater than 0, in GPa.",
      "A rugalmassági modulus 0-nál nagyobb szám legyen, GPa-ban."},
     MemberDefault<&core::ReportOptions::modulus>,
     Store<Positive, &core::ReportOptions::modulus>},
    {Id::RimOffset,
     "--rim-offset",
     "MM",
     "the rim's spoke holes lie MM toward the left flange",
     "a distance in mm",
     {"The rim's spoke holes lie off the hub's centre by",
      "A felni eltolása (aszimmetria): a küllőlyukak távolsága az agy középvonalától"},
     {"mm", "mm"},
     {"The rim offset must be a number of mm (negative toward the right).",
      "A felni eltolása mm-ben megadott szám legyen (a jobb oldal felé negatív)."},
     MemberDefault<&core::ReportOptions::rimOffset>,
     Store<ReadNumber, &core::ReportOptions::rimOffset>},
    {Id::StockStep,
     "--stock-step",
     "MM",
     "spokes to order come in steps of MM: 1 or 2; gives\n"
     "the stock length to order beside each length",
     "a step of 1 or 2 mm",
     {"Spokes to order come in steps of", "A rendelhető küllők hosszának lépésköze"},
     {"mm", "mm"},
     {"The stock step must be 1 or 2 mm.", "A lépésköz 1 vagy 2 mm lehet."},
     StockStepDefault,
     StoreStockStep},
    {Id::Rounding,
     "--round",
     "HOW",
     "how the length to order goes to a whole step:\n",
     "",
     {"Round the length to order", "A rendelendő hossz kerekítése"},
     {"", ""},
     {"The rounding must be ", "A kerekítés lehet: "},
     RoundingDefault,
     StoreRounding,
     kRoundingWords,
     kRoundingSheetWords},
    {Id::SpokesLeft,
     "--spokes-left",
     "N",
     "spokes on the left flange, where the sides differ\n"
     "(2:1); with --spokes-right they add up to --spokes",
     "a whole number of spokes from 1 to 1000",
     {"Spokes on the left flange", "Küllők a bal karimán"},
     {"", ""},
     {"The spokes on the left flange must be a whole number from 1 to 1000.",
      "A bal karima küllőinek száma 1 és 1000 közötti egész szám legyen."},
     nullptr,
     StoreSpokes<kLeft>,
     {},
     {},
     Section::HubAndLacing,
     false,
     true},
    {Id::SpokesRight,
     "--spokes-right",
     "N",
     "spokes on the right flange",
     "a whole number of spokes from 1 to 1000",
     {"Spokes on the right flange", "Küllők a jobb karimán"},
     {"", ""},
     {"The spokes on the right flange must be a whole number from 1 to 1000.",
      "A jobb karima küllőinek száma 1 és 1000 közötti egész szám legyen."},
     nullptr,
     StoreSpokes<kRight>,
     {},
     {},
     Section::HubAndLacing,
     false,
     true},
    {Id::PairLeft,
     "--pair-left",
     "DEG",
     "the left flange's holes come in pairs, DEG apart\n(seen along the axle)",
     "an angle greater than 0 and less than 360 in degrees",
     {"Left flange's paired holes, apart by", "A bal karima páros furatainak szögtávolsága"},
     {"°", "°"},
     {"The angle between paired holes must be a number of degrees greater than 0.",
      "A párban álló lyukak közti szög 0 foknál nagyobb szám legyen."},
     nullptr,
     StorePairGap<kLeft>,
     {},
     {},
     Section::HubAndLacing},
    {Id::PairRight,
     "--pair-right",
     "DEG",
     "the right flange's holes come in pairs, DEG apart",
     "an angle greater than 0 and less than 360 in degrees",
     {"Right flange's paired holes, apart by", "A jobb karima páros furatainak szögtávolsága"},
     {"°", "°"},
     {"The angle between paired holes must be a number of degrees greater than 0.",
      "A párban álló lyukak közti szög 0 foknál nagyobb szám legyen."},
     nullptr,
     StorePairGap<kRight>,
     {},
     {},
     Section::HubAndLacing},
    {Id::Pairs,
     "--pairs",
     "HOW",
     "how the two spokes of a pair of holes run from them:\n",
     "",
     {"The two spokes of a pair of holes run", "A páros furatok két küllőjének futása"},
     {"", ""},
     {"The pairs\u2019 spokes must run ", "A páros furatok küllőinek futása lehet: "},
     PairsDefault,
     StorePairs,
     kPairWords,
     kPairSheetWords,
     Section::HubAndLacing},
    {Id::StraightPullLeft,
     "--straight-pull-left",
     "",
     "the left flange is straight-pull: --circle-left is\n"
     "the circle through the spokes' exit points",
     "",
     {"Straight-pull left flange", "Egyenes (straight-pull) küllős bal karima"},
     {"", ""},
     {"Straight-pull must be ", "Az egyenes (straight-pull) küllő lehet: "},
     FlagDefault,
     StoreStraightPull<kLeft>,
     kFlagWords,
     kFlagSheetWords,
     Section::HubAndLacing,
     true},
    {Id::StraightPullRight,
     "--straight-pull-right",
     "",
     "the right flange is straight-pull",
     "",
     {"Straight-pull right flange", "Egyenes (straight-pull) küllős jobb karima"},
     {"", ""},
     {"Straight-pull must be ", "Az egyenes (straight-pull) küllő lehet: "},
     FlagDefault,
     StoreStraightPull<kRight>,
     kFlagWords,
     kFlagSheetWords,
     Section::HubAndLacing,
     true},
    {Id::ExitOffsetLeft,
     "--exit-offset-left",
     "MM",
     "a straight-pull exit point's offset along the\n"
     "tangent, toward the spoke's side, left flange, mm",
     "a distance of 0 or more in mm",
     {"Left exit point's offset along the tangent",
      "A bal karima kilépési eltolása az érintő irányában"},
     {"mm", "mm"},
     {"The exit offset must be a number of 0 or more, in mm.",
      "A kilépési eltolás 0 vagy annál nagyobb szám legyen, mm-ben."},
     ExitOffsetDefault,
     StoreExitOffset<kLeft>,
     {},
     {},
     Section::HubAndLacing},
    {Id::ExitOffsetRight,
     "--exit-offset-right",
     "MM",
     "the same, right flange, mm",
     "a distance of 0 or more in mm",
     {"Right exit point's offset along the tangent",
      "A jobb karima kilépési eltolása az érintő irányában"},
     {"mm", "mm"},
     {"The exit offset must be a number of 0 or more, in mm.",
      "A kilépési eltolás 0 vagy annál nagyobb szám legyen, mm-ben."},
     ExitOffsetDefault,
     StoreExitOffset<kRight>,
     {},
     {},
     Section::HubAndLacing},
}};

const WheelOption* FindWheelOption(std::string_view name) { return FindNamed(kWheelOptions, name); }

const ValueOption* FindValueOption(std::string_view name) { return FindNamed(kValueOptions, name); }

// Drops the leading dashes and keeps the inner ones: "--rim-offset" gives "rim-offset". The result
// is a view into the name passed in, so it must not outlive those characters. The name needs at
// least one character other than a dash; otherwise substr throws std::out_of_range.
std::string_view LinkKey(std::string_view name) { return name.substr(name.find_first_not_of('-')); }

std::string DefaultText(const ValueOption& option, char separator) {
    // The pointer is null for the tension and also for the spokes and the pair angle of each
    // flange, so a caller must be ready for an empty text from those rows as well.
    return option.defaultText == nullptr ? "" : option.defaultText(separator);
}

namespace {

// "a, b or c", with the language's "or".
template <class Word, class Text>
std::string Listed(std::span<const Word> words, std::string_view orWord, Text text) {
    std::string list;
    for (std::size_t i = 0; i < words.size(); ++i) {
        // The last word gets the "or", the ones between get a comma, and the first gets nothing.
        // Three words give "down, nearest or up", two give "apart or together", one stands alone,
        // and none gives an empty text. The orWord brings its own blanks.
        if (i > 0) list += i + 1 == words.size() ? orWord : std::string_view(", ");
        list += text(words[i]);
    }
    return list;
}

}  // namespace

std::string ChoiceList(const ValueOption& option) {
    // The choices are already plain text, so the function passed in hands each word back
    // unchanged.
    return Listed(option.choices, " or ", [](std::string_view word) { return word; });
}

std::string ChoiceList(const ValueOption& option, Language language) {
    const Words orWord{" or ", " vagy "};
    // Lists choiceWords, not choices, so the result is for reading and not for the store function:
    // the flags give "nem vagy igen" in Hungarian, while StoreStraightPull takes "no" and "yes".
    return Listed(option.choiceWords, orWord.In(language),
                  [language](const Words& word) { return word.In(language); });
}

}  // namespace report
