// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
// The report's inputs as options, one row each: the wheel's eleven texts and
// the report's six values. tarvelo-calc's command line and --help, and the
// build sheet's fields and address, all read these rows; a new option is
// one row here and its member in core::ReportOptions.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "core/wheel_parameters.h"
#include "core/wheel_report.h"
#include "report/language.h"

namespace report {

// One of the wheel's texts, as an option that takes it as it stands.
struct WheelOption {
    core::Member member;
    std::string_view name;  // "--erd"
    std::string_view help;  // --help's words: "effective rim diameter, mm"
    Words label;            // the build sheet's: "Effective rim diameter (ERD)"
    Words unit;             // the build sheet's: "mm"; empty for a count
};

// In the window's order of the members.
extern const std::array<WheelOption, core::kMemberCount> kWheelOptions;

enum class ValueOptionId : uint8_t {
    Tension,
    Gauge,
    Modulus,
    RimOffset,
    StockStep,
    Rounding,
    SpokesLeft,
    SpokesRight,
    PairLeft,
    PairRight,
    Pairs,
    StraightPullLeft,
    StraightPullRight,
    ExitOffsetLeft,
    ExitOffsetRight,
};

// Where the build sheet puts an option: with the report's values, or in
// the section of the hub's drilling and the lacing, closed until opened.
enum class OptionSection : uint8_t { Report, HubAndLacing };

// Some of the report's values: what a quantity depends on.
class OptionSet {
  public:
    constexpr OptionSet() = default;
    constexpr OptionSet(std::initializer_list<ValueOptionId> ids) {
        for (ValueOptionId id : ids) bits_ |= Bit(id);
    }
    constexpr bool Has(ValueOptionId id) const { return (bits_ & Bit(id)) != 0; }

  private:
    static constexpr unsigned Bit(ValueOptionId id) { return 1u << static_cast<unsigned>(id); }
    unsigned bits_ = 0;
};

// One of the report's values beside the wheel.
struct ValueOption {
    ValueOptionId id;
    std::string_view name;       // "--gauge"
    std::string_view valueName;  // --help's name of its value: "MM"
    // --help's words; a line break goes on in the same column.
    std::string_view help;
    // The usage error's words for a text it does not take: "option '--gauge'
    // needs " these ", not 'x'".
    std::string_view needs;
    Words label;  // the build sheet's
    Words unit;   // the build sheet's
    // The build sheet's sentence for a text it does not take.
    Words sheetNeeds;
    // Its default as text, with the separator given; none for the tension,
    // which has no default.
    std::string (*defaultText)(char separator);
    // Stores the text's value, numbers read with the separator given;
    // returns false, storing nothing, for a text it does not take.
    bool (*store)(std::string_view text, char separator, core::ReportOptions& options);
    // The words it takes, for an option of a fixed set: --help, the usage
    // error and the sheet's sentence name them (ChoiceList, after help,
    // needs and sheetNeeds, the sentence then closed with a full stop), and
    // the sheet offers them to choose from; empty for a number.
    std::span<const std::string_view> choices{};
    // What the build sheet shows for each choice, in the choices' order.
    std::span<const Words> choiceWords{};
    OptionSection section = OptionSection::Report;
    // A flag: on the command line it stands alone and means its last choice
    // ("yes"); the build sheet ticks it.
    bool flag = false;
    // Takes whole numbers only: the build sheet's field offers a phone's digits.
    bool wholeNumber = false;
};

// In the build sheet's order, after the wheel's texts.
extern const std::array<ValueOption, 15> kValueOptions;

// The row of the option of that name, or nullptr.
const WheelOption* FindWheelOption(std::string_view name);
const ValueOption* FindValueOption(std::string_view name);

// The option's key in the build sheet's address: its name without dashes.
std::string_view LinkKey(std::string_view name);

// The option's default as --help and the build sheet's field give it, with
// the separator given; empty for the tension.
std::string DefaultText(const ValueOption& option, char separator);

// The option's choices for a person: "down, nearest or up"; empty for a
// number.
std::string ChoiceList(const ValueOption& option);
// The same of the build sheet's words for them (choiceWords), in the language.
std::string ChoiceList(const ValueOption& option, Language language);

}  // namespace report
