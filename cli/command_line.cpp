// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
#include "cli/command_line.h"

#include <optional>

#include "core/version.h"
#include "core/wheel_report.h"
#include "report/options.h"
#include "report/spoke_count.h"
#include "report/tension_lines.h"

namespace cli {

namespace {

using core::Member;

// Turns the program's arguments into a CommandLine or a UsageError, and writes the usage text.
// ParseCommandLine goes through the arguments once, tells by table lookups what each one is, and
// stores values as it meets them, those of the report, the drawing and the round through
// StoreReportValue. Whether options of different kinds go together is checked after that loop, so
// their order does not matter. Then the missing texts are filled in: defaults, the spoke count,
// and last the right side from the left. UsageText takes the lines for wheel and report options
// from the report's tables and has the others written out.
struct ModeName {
    std::string_view name;
    Mode mode;
};

// The size has to match the rows: a surplus entry would have an empty name, which an empty
// argument would match.
constexpr std::array<ModeName, 3> kModes = {{
    {"--batch", Mode::Batch},
    {"--help", Mode::Help},
    {"--version", Mode::Version},
}};

// Takes whole names only, no abbreviations. A null result leaves the argument to the lookups that
// follow in ParseCommandLine.
const ModeName* FindMode(std::string_view name) {
    for (const ModeName& mode : kModes) {
        if (mode.name == name) return &mode;
    }
    return nullptr;
}

// Texts use the window's decimal comma, whatever DecimalSeparator is.
constexpr char kComma = ',';

// The values of a round of readings: each option, the usage error's words
// for a text it does not take, and its member.
struct RoundValue {
    std::string_view name;
    // Completes the message: option '--tolerance' needs a percentage greater than 0, not 'x'.
    std::string_view needs;
    // The member to set. StoreReportValue writes through this pointer, so one branch there serves
    // each row.
    double core::RoundOptions::*member;
};

// A row added here is accepted by the parser at once, through FindRoundValue; its usage line has
// to be added to UsageText by hand.
constexpr std::array<RoundValue, 2> kRoundValues = {{
    {"--tolerance", "a percentage greater than 0", &core::RoundOptions::tolerancePercent},
    {"--thread-pitch", "a length greater than 0 in mm", &core::RoundOptions::threadPitch},
}};

// For StoreReportValue, null means that the name must be one of the options that take a file.
const RoundValue* FindRoundValue(std::string_view name) {
    for (const RoundValue& value : kRoundValues) {
        if (value.name == name) return &value;
    }
    return nullptr;
}

// Stores the text of --svg or the value of a report option, or says what was
// wrong with it.
std::optional<UsageError> StoreReportValue(std::string_view name, std::string_view text,
                                           CommandLine& result) {
    // Tries the report's own options first, then the round's numbers; what is left is a file name.
    // The caller has to make sure that the name belongs to one of the three groups.
    const report::ValueOption* option = report::FindValueOption(name);
    if (option == nullptr) {
        if (const RoundValue* value = FindRoundValue(name)) {
            const auto number = report::ReadGreaterThanZero(text);
            if (!number) {
                return UsageError{"option '" + std::string(name) + "' needs " +
                                  std::string(value->needs) + ", not '" + std::string(text) + "'"};
            }
            // A value given again replaces the earlier one: after --tolerance 10 --tolerance 15
            // the tolerance is 15.
            result.round.*(value->member) = *number;
            return std::nullopt;
        }
        // An empty name is refused because ParseCommandLine takes an empty file name to mean that
        // the option was not given. The choice below sends whatever is neither --svg nor --chart
        // to the tensions file, so another file option needs an arm of its own.
        if (text.empty()) return UsageError{"option '" + std::string(name) + "' needs a file name"};
        (name == "--svg"     ? result.svgFile
         : name == "--chart" ? result.chartFile
                             : result.tensionsFile) = text;
        return std::nullopt;
    }
    // store both reads the text and sets the option; false means that it did not take the text.
    if (!option->store(text, kComma, result.options)) {
        return UsageError{"option '" + std::string(name) + "' needs " + std::string(option->needs) +
                          report::ChoiceList(*option) + ", not '" + std::string(text) + "'"};
    }
    return std::nullopt;
}

// The options of one wheel's drawing and its round of readings, each with
// its value.
bool IsRoundOrDrawing(std::string_view argument) {
    // True also means that the next argument is this one's value, so an option without a value
    // must not be added here.
    return argument == "--svg" || argument == "--tensions" || argument == "--chart" ||
           FindRoundValue(argument) != nullptr;
}

UsageError Unknown(std::string_view argument) {
    // substr works on an empty argument too, where front() would be undefined; an empty one is
    // reported as unexpected argument ''.
    if (argument.substr(0, 1) == "-") return {"unknown option '" + std::string(argument) + "'"};
    return {"unexpected argument '" + std::string(argument) + "'"};
}

// An option's lines of the usage text: its help from the 22nd column (on the
// next line after a long name), a line break going on in that column, then its default, if it has
// one, in parentheses.
std::string HelpLine(std::string_view option, std::string_view help,
                     std::string_view defaultText = {}) {
    // The number of characters before the help. "--erd T" with its two leading blanks takes 9, so
    // 12 blanks follow. A name of 18 characters still leaves one blank; one of 19 sends the help
    // to the next line.
    constexpr std::size_t kHelpColumn = 21;
    std::string line = "  ";
    line.append(option);
    // A name too long for its column has its help on the next line.
    if (line.size() + 1 > kHelpColumn)
        line.append("\n").append(kHelpColumn, ' ');
    else
        line.append(kHelpColumn - line.size(), ' ');
    for (const char c : help) {
        line += c;
        if (c == '\n') line.append(kHelpColumn, ' ');
    }
    // Follows the last line of the help; an empty text means that no default is shown.
    if (!defaultText.empty()) line.append(" (").append(defaultText).append(")");
    return line + '\n';
}

}  // namespace

// The pieces are joined by the compiler, so TARVELO_VERSION has to be a macro that gives a string
// literal.
const char* const kVersionText = "tarvelo-calc " TARVELO_VERSION "\n";

std::string UsageText() {
    // This synopsis is written out by hand: an option added to one of the report's tables appears
    // in the lists further down but not here.
    std::string usage =
        "usage: tarvelo-calc [--erd T] [--spokes T] [--flange-left T] [--flange-right T]\n"
        "                    [--circle-left T] [--circle-right T] [--hole T]\n"
        "                    [--crosses-left T] [--crosses-right T]\n"
        "                    [--nipple-left T] [--nipple-right T]\n"
        "                    [--report | --json] [--svg FILE] [--tension N]\n"
        "                    [--gauge MM] [--modulus GPA] [--rim-offset MM]\n"
        "                    [--stock-step MM] [--round HOW] [HUB AND LACING]\n"
        "                    [--tensions FILE [--chart FILE] [--tolerance PERCENT]\n"
        "                     [--thread-pitch MM]]\n"
        "       tarvelo-calc --batch [--report | --json] [--tension N] [--gauge MM]\n"
        "                    [--modulus GPA] [--rim-offset MM]\n"
        "                    [--stock-step MM] [--round HOW] [HUB AND LACING]\n"
        "       tarvelo-calc --help\n"
        "       tarvelo-calc --version\n"
        "\n"
        "Prints the left and the right spoke length in millimetres, cut to a tenth,\n"
        "separated by a blank, with a decimal comma (292,5 291,1).\n"
        "\n";
    // The defaults are the core's: the window's texts, the report's options.
    for (const report::WheelOption& option : report::kWheelOptions) {
        // A right-side option passes an empty default, which HelpLine leaves out, because without
        // a value it follows its left partner and not a fixed text.
        usage +=
            HelpLine(std::string(option.name) + " T", option.help,
                     core::IsRightPartner(option.member) ? "" : core::DefaultText(option.member));
    }
    // These options are in neither of the report's tables, so names, help and the defaults 20 and
    // 25,4 / 56 are typed out, with the blanks that HelpLine would otherwise put in. They have to
    // be kept in step with the parser by hand.
    usage +=
        "  --report           also print bracing angles, tension balance, stretch,\n"
        "                     rim angles and warnings, for a person to read\n"
        "  --json             print the lengths and those quantities as JSON\n"
        "  --svg FILE         draw the lacing, seen along the axle, into FILE\n"
        "  --tensions FILE    a round of tension readings on the built wheel, one\n"
        "                     'side;spoke;reading' a line (left;3;22): each side's\n"
        "                     mean, each spoke's deviation, the spokes outside the\n"
        "                     tolerance and the measured balance; readings in kgf,\n"
        "                     or N with the suffix N, unless --chart is given\n"
        "  --chart FILE       the meter's chart, one 'reading;kgf' pair a line, the\n"
        "                     readings increasing\n"
        "  --tolerance PERCENT  of a side's mean, either way (20)\n"
        "  --thread-pitch MM  the nipple thread's pitch, for the quarter turns that\n"
        "                     bring a spoke to its side's mean (25,4 / 56: 56 threads\n"
        "                     an inch)\n";
    for (const report::ValueOption& option : report::kValueOptions) {
        if (option.flag) {
            // A flag takes no value, so its line has no value name, no choices and no default.
            usage += HelpLine(option.name, option.help);
            continue;
        }
        usage += HelpLine(std::string(option.name) + ' ' + std::string(option.valueName),
                          std::string(option.help) + report::ChoiceList(option),
                          report::DefaultText(option, kComma));
    }
    // The order of the eleven texts given below is the order in which SplitBatchLine fills
    // core::WheelTexts, by position; the two can only change together.
    usage +=
        "  --batch            read many wheels from standard input, see below\n"
        "  --help             print this text and exit\n"
        "  --version          print the version and exit\n"
        "\n"
        "Each T is a number as typed into the window: a decimal comma (2,4), an\n"
        "optional exponent (5,75E2); whole numbers may be hexadecimal ($24, 0x24).\n"
        "A missing option takes the window's default, given in parentheses; a\n"
        "missing right-side option takes its left partner's text.\n"
        "\n"
        "HUB AND LACING are --spokes-left N, --spokes-right N, --pair-left DEG,\n"
        "--pair-right DEG, --pairs HOW, --straight-pull-left, --straight-pull-right,\n"
        "--exit-offset-left MM and --exit-offset-right MM; without them the wheel is\n"
        "the window's: half the spokes on each flange, every hole evenly spaced,\n"
        "J-bend spokes.\n"
        "\n"
        "--batch reads one wheel a line from standard input, eleven texts separated\n"
        "by ';' in this order: ERD; spokes; flange distance left; right; hole circle\n"
        "left; right; spoke hole; crossings left; right; nipple left; right.\n"
        "It prints LEFT;RIGHT or 'error: MESSAGE' for each line; with --report,\n"
        "each report followed by an empty line; with --json, one object a line.\n"
        "\n"
        "Exit status: 0 when everything computed, 1 when an input or a computation\n"
        "failed (the message goes to standard error, or in batch mode to its line)\n"
        "or when standard output could not be written or standard input read,\n"
        "2 for a usage error.\n";
    return usage;
}

// The arguments must come without the program's name, which would be reported as unexpected. The
// first error found is the one returned: those inside the loop in the order of the arguments, then
// the checks after it in the order they stand.
std::variant<CommandLine, UsageError> ParseCommandLine(
    const std::vector<std::string_view>& arguments) {
    CommandLine result;
    // Kept apart from the texts because an empty text may have been typed: --erd '' counts as
    // given and does not get the default.
    std::array<bool, core::kMemberCount> given{};
    std::string_view modeOption;    // the first of --batch, --help, --version
    std::string_view wheelOption;   // the first wheel option
    std::string_view reportOption;  // the first option of the report
    std::string_view outputOption;  // --report or --json
    // A file name shows by being non-empty that it was given; a number cannot, so the pitch needs
    // a flag.
    bool pitchGiven = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (const ModeName* mode = FindMode(argument)) {
            // Repeating a mode is an error, unlike repeating --report or --json, which is let
            // through below.
            if (argument == modeOption) {
                return UsageError{"option '" + std::string(argument) + "' given twice"};
            }
            if (!modeOption.empty()) {
                return UsageError{"option '" + std::string(argument) +
                                  "' cannot be combined with '" + std::string(modeOption) + "'"};
            }
            modeOption = argument;
            result.mode = mode->mode;
            continue;
        }
        if (argument == "--report" || argument == "--json") {
            if (!outputOption.empty() && outputOption != argument) {
                return UsageError{"option '" + std::string(argument) +
                                  "' cannot be combined with '" + std::string(outputOption) + "'"};
            }
            // The first option of the report is remembered, to be named if the mode turns out not
            // to allow it.
            if (reportOption.empty()) reportOption = argument;
            outputOption = argument;
            result.output = argument == "--report" ? report::Output::Report : report::Output::Json;
            continue;
        }
        const report::WheelOption* option = report::FindWheelOption(argument);
        const report::ValueOption* valueOption = report::FindValueOption(argument);
        if (valueOption != nullptr && valueOption->flag) {
            if (reportOption.empty()) reportOption = argument;
            // A flag has no text of its own, so the last of its choices is stored as if typed. Its
            // row therefore needs at least one choice, and the last one has to be a text that
            // store takes, since the result is not looked at.
            valueOption->store(valueOption->choices.back(), kComma, result.options);
            continue;
        }
        const bool reportValue = IsRoundOrDrawing(argument) || valueOption != nullptr;
        // Comes before the test for a value, so that a misspelt last option is called unknown and
        // not said to lack a value.
        if (option == nullptr && !reportValue) return Unknown(argument);
        if (i + 1 == arguments.size()) {
            return UsageError{"option '" + std::string(argument) + "' needs a value"};
        }
        if (reportValue) {
            if (reportOption.empty()) reportOption = argument;
            if (argument == "--thread-pitch") pitchGiven = true;
            // The next argument is the value whatever it looks like: --svg --json draws into a
            // file named --json. That also lets a number begin with a minus sign.
            if (auto error = StoreReportValue(argument, arguments[++i], result)) return *error;
            continue;
        }
        if (wheelOption.empty()) wheelOption = argument;
        // The member's index is the place in both texts and given, so wheel options may come in
        // any order.
        const auto index = static_cast<std::size_t>(option->member);
        result.texts[index] = arguments[++i];
        given[index] = true;
    }
    // Holds for each mode: a batch takes its wheels from standard input, and the other two compute
    // none.
    if (!modeOption.empty() && !wheelOption.empty()) {
        return UsageError{"option '" + std::string(wheelOption) + "' cannot be combined with '" +
                          std::string(modeOption) + "'"};
    }
    // The report goes with a wheel or a batch; a drawing and a round of
    // readings with one wheel.
    const bool batch = result.mode == Mode::Batch;
    // Chosen in this fixed order, not that of the arguments: with both --svg and --chart given,
    // the message names --svg.
    const char* oneWheel = !result.svgFile.empty()        ? "--svg"
                           : !result.tensionsFile.empty() ? "--tensions"
                           : !result.chartFile.empty()    ? "--chart"
                                                          : nullptr;
    const bool oneWheelInBatch = batch && oneWheel != nullptr;
    // A batch refuses only the options for one wheel, while --help and --version refuse each
    // option of the report. So --batch --json passes, --batch --json --svg F is refused in the
    // name of --svg, and --help --json in that of --json.
    if (!reportOption.empty() && (oneWheelInBatch || (!modeOption.empty() && !batch))) {
        return UsageError{"option '" + std::string(oneWheelInBatch ? oneWheel : reportOption) +
                          "' cannot be combined with '" + std::string(modeOption) + "'"};
    }
    // The chart and the pitch are the round's.
    const char* ofTheRound = !result.chartFile.empty() ? "--chart"
                             : pitchGiven              ? "--thread-pitch"
                                                       : nullptr;
    // Checked once the loop is over, so --chart may stand before --tensions.
    if (ofTheRound != nullptr && result.tensionsFile.empty()) {
        return UsageError{"option '" + std::string(ofTheRound) + "' needs '--tensions' beside it"};
    }
    // Fills right-side texts too, for now; given stays false for them, and the last loop replaces
    // those that belong to a mirror pair.
    for (std::size_t i = 0; i < core::kMemberCount; ++i) {
        if (!given[i]) result.texts[i] = core::DefaultText(static_cast<Member>(i));
    }
    // The text of the spoke count is filled in by now, typed or default, and the flag passed
    // beside it tells the two apart.
    if (auto error = report::SettleSpokeCount(
            result.options.lacing, given[static_cast<std::size_t>(Member::SpokeCount)],
            result.mode == Mode::Batch,
            result.texts[static_cast<std::size_t>(Member::SpokeCount)])) {
        return UsageError{error->usage};
    }
    // A right-side input that is not given follows its left partner, as in the
    // window's symmetric mode.
    for (const core::MirrorPair& pair : core::kMirrorPairs) {
        const auto left = static_cast<std::size_t>(pair.left);
        const auto right = static_cast<std::size_t>(pair.right);
        // --crosses-left 2 alone gives 2 on the right as well, not the right side's default; with
        // --crosses-right 3 beside it the right side keeps its 3.
        if (!given[right]) result.texts[right] = result.texts[left];
    }
    return result;
}

}  // namespace cli
