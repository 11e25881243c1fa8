// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
// The built tarvelo-calc as a process: what it prints on which stream, and its
// exit status.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "cli/command_line.h"
#include "cli/read_file.h"
#include "core/version.h"

// Runs the calculator as a child process and compares its exit status, standard output and
// standard error with expected values. RunCalc does the work for all the tests here: it redirects
// the streams, waits for the child and returns an Outcome. A table of cases feeds one
// parameterised test, two further tests pick the JSON apart, and a fixture with its own folder
// covers drawings and files of readings. RunCalc reuses the same file names within a process, so
// its calls must follow one another and not overlap.
extern char** environ;

namespace {

// The defaulted equality compares the three members together, so a right message on the wrong
// stream, or with the wrong exit status, fails a single EXPECT_EQ. A status of -1 means that the
// child did not start or did not exit normally; a real exit status lies between 0 and 255.
struct Outcome {
    int status;
    std::string out;
    std::string err;
    bool operator==(const Outcome&) const = default;
    // GoogleTest finds this by argument-dependent lookup and uses it in failure messages, which
    // would otherwise show the object's raw bytes.
    friend void PrintTo(const Outcome& o, std::ostream* os) {
        *os << "status " << o.status << ", out '" << o.out << "', err '" << o.err << "'";
    }
};

// A file that cannot be opened reads as an empty string. RunCalc relies on this when standard
// output is closed or is /dev/full, since no output file exists then. Binary mode keeps the bytes
// as they were written.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

// Where the program's standard streams lead: files of the test's, or a
// failing end.
enum class Streams {
    // The default of a table row. Each of the other values changes one stream and leaves standard
    // error on its file, so the message can still be checked.
    Files,
    FullDisk,        // standard output is /dev/full
    ClosedOutput,    // standard output is not open, as after >&-
    DirectoryInput,  // standard input is the root folder, which cannot be read
};

// The program, after the emulator that runs it in a cross build.
const char* const kCommand[] = {TARVELO_CALC_COMMAND};

// Returns once the child has ended. The arguments leave out the program's own name, which kCommand
// supplies, and the input becomes the whole of standard input unless that is the root folder.
Outcome RunCalc(const std::vector<std::string>& arguments, const std::string& input,
                Streams streams) {
    // CTest runs the cases as processes side by side: each has its own files.
    const std::filesystem::path folder = testing::TempDir();
    // The process id keeps parallel test processes apart, but not two calls within one process:
    // these use the same three names.
    const std::string process = std::to_string(getpid());
    const std::filesystem::path in = folder / ("tarvelo-calc-in-" + process),
                                out = folder / ("tarvelo-calc-out-" + process),
                                err = folder / ("tarvelo-calc-err-" + process);
    // With standard output closed or on /dev/full nothing creates or truncates this file. One left
    // behind by an earlier process with the same id would then be read as the output of this run.
    std::filesystem::remove(out);
    // The temporary stream is flushed and closed at the end of the statement, so the input is
    // complete before the child opens it. As a file it also needs no feeding while the child runs,
    // however long it is.
    std::ofstream(in, std::ios::binary) << input;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The actions take place in the child, in the order in which they are added. Opening a folder
    // read-only succeeds, so with "/" the program starts normally and fails only when it reads.
    posix_spawn_file_actions_addopen(
        &actions, 0, streams == Streams::DirectoryInput ? "/" : in.c_str(), O_RDONLY, 0);
    if (streams == Streams::ClosedOutput) {
        // Leaves descriptor 1 unused in the child, so a write to it fails with EBADF, the error
        // whose text kNotOpen holds.
        posix_spawn_file_actions_addclose(&actions, 1);
    } else {
        // O_TRUNC makes the file hold this run's output alone. /dev/full opens like any other file
        // and fails with ENOSPC on writing, which is when the program must notice.
        posix_spawn_file_actions_addopen(&actions, 1,
                                         streams == Streams::FullDisk ? "/dev/full" : out.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0600);
    }
    // The action names descriptor 2 as its target, so standard error lands there even if
    // descriptor 1 has just been closed and is the lowest free number.
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    std::vector<char*> argv;
    // posix_spawn takes pointers to non-const char but does not change the strings, hence the
    // casts. The array only borrows them: kCommand and the caller's arguments must outlive the
    // call, as they do here.
    for (const char* word : kCommand) argv.push_back(const_cast<char*>(word));
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    // The argument array has no length of its own; the null pointer marks its end.
    argv.push_back(nullptr);
    pid_t pid;
    // Unlike posix_spawnp, this does not search PATH, so the first word of kCommand must be a path
    // to the executable. The child inherits the environment of the test.
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawn returns the error number instead of setting errno. The -1 matches no expected
    // outcome, so the test fails and shows the command that did not start.
    if (spawned != 0) return {-1, "", "cannot start " + std::string(argv[0])};
    int status = 0;
    // The output files may be read only after this: until the child has ended they can be
    // incomplete. The call also reaps the child.
    waitpid(pid, &status, 0);
    // WEXITSTATUS has a meaning only after a normal exit. A child killed by a signal gives -1 and
    // so cannot pass for one that returned an error status.
    Outcome outcome{WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadFile(out), ReadFile(err)};
    // Removing a file that does not exist is no error, which matters for the output file when
    // standard output went elsewhere.
    for (const auto& file : {in, out, err}) std::filesystem::remove(file);
    return outcome;
}

// Ends the usage errors, those with exit status 2. This string and the next three are built at
// start-up and used to build kCases, so they must stay above it: within one source file, such
// objects are initialised in order of definition.
const std::string kTryHelp = "Try 'tarvelo-calc --help' for more information.\n";
const std::string kDiskFull = "tarvelo-calc: write error: No space left on device\n";
const std::string kNotOpen = "tarvelo-calc: write error: Bad file descriptor\n";
// Two batch lines of 11 fields that differ in the second, the spoke count. The 0 makes the second
// wheel fail, so one input shows a result, an error and the exit status 1 that a single failed
// line causes.
const std::string kTwoWheels =
    "575;36;36;36;37;37;2,4;3;3;12;12\n575;0;36;36;37;37;2,4;3;3;12;12\n";

// One row of the table. The streams come last and have a default, so a row that uses plain files
// can leave them out.
struct Case {
    const char* name;
    std::vector<std::string> arguments;
    std::string input;
    Outcome outcome;
    Streams streams = Streams::Files;
    friend void PrintTo(const Case& row, std::ostream* os) { *os << row.name; }
};

class TarveloCalc : public testing::TestWithParam<Case> {};

// Compares the whole Outcome at once, so a row must also state what stays empty: text on a stream
// where none is expected fails the case.
TEST_P(TarveloCalc, PrintsAndExits) {
    EXPECT_EQ(RunCalc(GetParam().arguments, GetParam().input, GetParam().streams),
              GetParam().outcome);
}

// Exit status 0 is success, 1 a wheel, read or write that failed, and 2 a command line that was
// refused. In batch mode the error of a line goes to standard output in place of its result, and
// standard error stays empty. Lengths are cut to one decimal, not rounded, and lose a trailing
// zero: 279,577 prints as 279,5 and 280,089 as 280. The distances and angles of the report are
// rounded: 281,026 prints as 281,03.
const Case kCases[] = {
    {"Version", {"--version"}, "", {0, "tarvelo-calc " TARVELO_VERSION "\n", ""}},
    {"Help", {"--help"}, "", {0, cli::UsageText(), ""}},
    {"DefaultWheel", {}, "", {0, "279,8 279,8\n", ""}},
    {"RoadRim",
     {"--erd", "603", "--spokes", "32", "--flange-left", "35", "--flange-right", "20",
      "--circle-left", "58"},
     "",
     {0, "292,5 291,1\n", ""}},
    {"BadText", {"--erd", "36a"}, "", {1, "", "'36a' is not a valid floating point value.\n"}},
    {"ComputationFails", {"--spokes", "0"}, "", {1, "", "Floating point division by zero.\n"}},
    {"Batch",
     {"--batch"},
     kTwoWheels,
     {1, "279,8;279,8\nerror: Floating point division by zero.\n", ""}},
    {"EmptyBatch", {"--batch"}, "", {0, "", ""}},
    {"UnknownOption", {"--foo"}, "", {2, "", "tarvelo-calc: unknown option '--foo'\n" + kTryHelp}},
    {"MissingValue",
     {"--erd"},
     "",
     {2, "", "tarvelo-calc: option '--erd' needs a value\n" + kTryHelp}},
    {"Argument", {"575"}, "", {2, "", "tarvelo-calc: unexpected argument '575'\n" + kTryHelp}},
    {"ModeAndWheel",
     {"--batch", "--erd", "5"},
     "",
     {2, "", "tarvelo-calc: option '--erd' cannot be combined with '--batch'\n" + kTryHelp}},
    // An argument is never a format: it is printed as it is.
    {"PercentInOption",
     {"--%s%n"},
     "",
     {2, "", "tarvelo-calc: unknown option '--%s%n'\n" + kTryHelp}},
    // Output that cannot be written is a failure, reported once, whatever the mode.
    {"WheelToFullDisk", {}, "", {1, "", kDiskFull}, Streams::FullDisk},
    {"BatchToFullDisk", {"--batch"}, kTwoWheels, {1, "", kDiskFull}, Streams::FullDisk},
    {"LongBatchToFullDisk",
     {"--batch"},
     [] {
         // At 12 bytes a result, 100000 lines make 1,2 MB of output, far more than a stream
         // usually buffers. Writing therefore starts to fail in the middle of the run and not just
         // at the final flush, and the message must still appear once.
         std::string lines;
         for (int i = 0; i < 100000; ++i) lines += "575;36;36;36;37;37;2,4;3;3;12;12\n";
         return lines;
     }(),
     {1, "", kDiskFull},
     Streams::FullDisk},
    {"HelpToFullDisk", {"--help"}, "", {1, "", kDiskFull}, Streams::FullDisk},
    {"VersionToFullDisk", {"--version"}, "", {1, "", kDiskFull}, Streams::FullDisk},
    {"WheelToClosedOutput", {}, "", {1, "", kNotOpen}, Streams::ClosedOutput},
    {"BatchToClosedOutput", {"--batch"}, kTwoWheels, {1, "", kNotOpen}, Streams::ClosedOutput},
    {"HelpToClosedOutput", {"--help"}, "", {1, "", kNotOpen}, Streams::ClosedOutput},
    // Nothing to write is nothing lost.
    {"EmptyBatchToClosedOutput", {"--batch"}, "", {0, "", ""}, Streams::ClosedOutput},
    // The error box's message goes to standard error, which still works.
    {"BadTextToFullDisk",
     {"--erd", "36a"},
     "",
     {1, "", "'36a' is not a valid floating point value.\n"},
     Streams::FullDisk},
    {"UsageErrorToFullDisk",
     {"--foo"},
     "",
     {2, "", "tarvelo-calc: unknown option '--foo'\n" + kTryHelp},
     Streams::FullDisk},
    // Beside the lengths. Hand-worked values: D = sqrt(78975,75) = 281,03 mm,
    // asin(36 / 281,03) = 7,36 deg, atan(16,0215 / 278,25) = 3,30 deg.
    {"Report",
     {"--report"},
     "",
     {0,
      "                       left      right\n"
      "length                279,8      279,8 mm\n"
      "distance             281,03     281,03 mm\n"
      "bracing angle          7,36       7,36 \u00b0\n"
      "tension balance       100,0      100,0 %\n"
      "rim angle              3,30       3,30 \u00b0\n",
      ""}},
    // The dished rear wheel: left 689,0 N = 1200 N * (20 / 292,32) / (35 / 293,73),
    // 70,3 kgf; stretch 689,0 * 292,5 / (193000 * pi) = 0,332 mm and
    // 1200 * 291,1 / (193000 * pi) = 0,576 mm; 1200 N = 122,4 kgf.
    {"ReportWithTension",
     {"--erd", "603", "--spokes", "32", "--flange-left", "35", "--flange-right", "20",
      "--circle-left", "58", "--report", "--tension", "1200"},
     "",
     {0,
      "                       left      right\n"
      "length                292,5      291,1 mm\n"
      "distance             293,73     292,32 mm\n"
      "bracing angle          6,84       3,92 \u00b0\n"
      "tension balance        57,4      100,0 %\n"
      "tension                 689       1200 N\n"
      "tension                70,3      122,4 kgf\n"
      "stretch               0,332      0,576 mm\n"
      "rim angle              5,27       5,27 \u00b0\n",
      ""}},
    // Warnings leave the result and the exit status alone.
    {"ReportWithWarnings",
     {"--spokes", "37", "--crosses-left", "5", "--crosses-right", "-1", "--flange-right", "0",
      "--report", "--tension", "100kgf"},
     "",
     {0,
      "                       left      right\n"
      "length                292,2      268,9 mm\n"
      "distance             293,50     270,19 mm\n"
      "bracing angle          7,05       0,00 \u00b0\n"
      "tension balance cannot be given: a flange lies on or beyond the rim's centre plane\n"
      "rim angle              3,59       1,34 \u00b0\n"
      "warning: The spoke count 37 is odd: the flanges cannot carry equal halves.\n"
      "warning: The left crossing count 5 does not fit the hub: the spoke would run back "
      "across the flange.\n"
      "warning: The right crossing count -1 is negative.\n"
      "warning: The right flange lies 0 mm from the rim's centre plane: no bracing, no lateral "
      "stiffness, no tension balance.\n",
      ""}},
    // W 34 / 38: sqrt(78835,75) - 1,2 = 279,577 and sqrt(79123,75) - 1,2 = 280,089.
    {"RimOffset", {"--rim-offset", "2"}, "", {0, "279,5 280\n", ""}},
    {"RimOffsetZero", {"--rim-offset", "0"}, "", {0, "279,8 279,8\n", ""}},
    // Any hub and lacing option takes even the plain lengths through the
    // model: 2:1 on 24, the 8 at 3 * 45 deg, sqrt(84294,5 - 10637,5 cos
    // 135) - 1,2 = 301,812 mm; the 16 at 3 * 22,5 + 3,75 deg (its rim pairs'
    // spokes apart) = 71,25 deg, 283,186 mm.
    {"SpokesPerSide", {"--spokes", "24", "--spokes-left", "8"}, "", {0, "301,8 283,1\n", ""}},
    {"PairTooWide",
     {"--pair-left", "21"},
     "",
     {1, "",
      "The left flange's pairs cannot be 21 degrees apart: its holes are 20 degrees apart when "
      "evenly spaced.\n"}},
    {"BatchCountsDoNotAddUp",
     {"--batch", "--spokes-left", "8", "--spokes-right", "16"},
     // 1-cross: 45 deg, 275,879 mm; 22,5 + 3,75 deg, 272,212 mm.
     "575;24;36;36;37;37;2,4;1;1;12;12\n575;36;36;36;37;37;2,4;1;1;12;12\n",
     {1,
      "275,8;272,2\nerror: The spokes per side, 8 and 16, add up to 24, not to the spoke count "
      "36.\n",
      ""}},
    {"BatchRimOffset",
     {"--batch", "--rim-offset", "-2"},
     kTwoWheels,
     {1, "280;279,5\nerror: Floating point division by zero.\n", ""}},
    {"BatchReport",
     {"--batch", "--report"},
     kTwoWheels,
     {1,
      "                       left      right\n"
      "length                279,8      279,8 mm\n"
      "distance             281,03     281,03 mm\n"
      "bracing angle          7,36       7,36 \u00b0\n"
      "tension balance       100,0      100,0 %\n"
      "rim angle              3,30       3,30 \u00b0\n"
      "\n"
      "error: Floating point division by zero.\n"
      "\n",
      ""}},
    {"BatchJsonErrors",
     {"--batch", "--json"},
     "575;0;36;36;37;37;2,4;3;3;12;12\n575;36\n575;36;36;36;37;37;2,4;3;3;12;12a\n",
     {1,
      "{\"error\": \"Floating point division by zero.\"}\n"
      "{\"error\": \"line 2: expected 11 fields separated by ';', found 2\"}\n"
      "{\"error\": \"'12a' is not a valid integer value.\"}\n",
      ""}},
    // The report's errors are those of the wheel.
    {"ReportBadText",
     {"--report", "--erd", "36a"},
     "",
     {1, "", "'36a' is not a valid floating point value.\n"}},
    {"BadTension",
     {"--tension", "12O0"},
     "",
     {2, "",
      "tarvelo-calc: option '--tension' needs a tension greater than 0 in N, or in kgf with the "
      "suffix kgf, not '12O0'\n" +
          kTryHelp}},
    {"ZeroTension",
     {"--json", "--tension", "0kgf"},
     "",
     {2, "",
      "tarvelo-calc: option '--tension' needs a tension greater than 0 in N, or in kgf with the "
      "suffix kgf, not '0kgf'\n" +
          kTryHelp}},
    {"BadGauge",
     {"--gauge", "-2"},
     "",
     {2, "",
      "tarvelo-calc: option '--gauge' needs a diameter greater than 0 in mm, not '-2'\n" +
          kTryHelp}},
    {"BadModulus",
     {"--modulus", "1E400"},
     "",
     {2, "",
      "tarvelo-calc: option '--modulus' needs a modulus greater than 0 in GPa, not '1E400'\n" +
          kTryHelp}},
    // The point is no decimal separator here, as in the window.
    {"BadRimOffset",
     {"--rim-offset", "1.5"},
     "",
     {2, "", "tarvelo-calc: option '--rim-offset' needs a distance in mm, not '1.5'\n" + kTryHelp}},
    {"ReportAndJson",
     {"--report", "--json"},
     "",
     {2, "", "tarvelo-calc: option '--json' cannot be combined with '--report'\n" + kTryHelp}},
    {"DrawingOfABatch",
     {"--batch", "--svg", "wheel.svg"},
     "",
     {2, "", "tarvelo-calc: option '--svg' cannot be combined with '--batch'\n" + kTryHelp}},
    {"HelpAndReport",
     {"--report", "--help"},
     "",
     {2, "", "tarvelo-calc: option '--report' cannot be combined with '--help'\n" + kTryHelp}},
    {"SvgWithoutName",
     {"--svg", ""},
     "",
     {2, "", "tarvelo-calc: option '--svg' needs a file name\n" + kTryHelp}},
    {"SvgWithoutValue",
     {"--svg"},
     "",
     {2, "", "tarvelo-calc: option '--svg' needs a value\n" + kTryHelp}},
    {"SvgIntoMissingFolder",
     {"--svg", "/nonexistent/wheel.svg", "--report"},
     "",
     {1, "", "tarvelo-calc: write error: /nonexistent/wheel.svg: No such file or directory\n"}},
    {"TooManySpokesToDraw",
     {"--svg", "/nonexistent/wheel.svg", "--spokes", "1002"},
     "",
     {1, "", "tarvelo-calc: cannot draw 1002 spokes: the drawing shows at most 1000\n"}},
    {"JsonToFullDisk", {"--json"}, "", {1, "", kDiskFull}, Streams::FullDisk},
    {"BatchFromFolder",
     {"--batch"},
     "",
     {1, "", "tarvelo-calc: read error: Is a directory\n"},
     Streams::DirectoryInput},
};

// The row's name becomes the end of the test's name, as in
// Table/TarveloCalc.PrintsAndExits/Version. GoogleTest requires these names to be unique and free
// of spaces and punctuation, so a new row needs a name of its own made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Table, TarveloCalc, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The JSON numbers read back as the hand-worked values: D = sqrt(78975,75) =
// 281,026244 mm, asin(36 / D) = 7,359923 deg, atan(16,021470 / 278,25) =
// 3,295418 deg; 1200 N = 122,365946 kgf; 1200 * 279,8 / (193000 * pi) = 0,553760 mm.
TEST(TarveloCalcJson, GivesEveryFieldOfEachSide) {
    // The tension is what brings in the last three fields checked below: tension_n, tension_kgf
    // and stretch_mm.
    const Outcome outcome = RunCalc({"--json", "--tension", "1200"}, "", Streams::Files);
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    // The first line break must be the last character. For empty output both sides are npos, and
    // the check of the beginning that follows is the one to reject it.
    ASSERT_EQ(outcome.out.find('\n'), outcome.out.size() - 1) << "one line";
    const std::string& json = outcome.out;
    // Searching backwards from position 0 can match only at the start, so this tests for a prefix.
    // The length is a string with a decimal comma, as in the plain output, while distance_mm is a
    // JSON number with a point.
    ASSERT_EQ(json.rfind("{\"left\": {\"length\": \"279,8\", \"distance_mm\": ", 0), 0u) << json;
    // The position is kept as the place from which the right side's fields are searched.
    const std::size_t right = json.find("\"right\": {\"length\": \"279,8\", ");
    ASSERT_NE(right, std::string::npos) << json;
    // The expected ending is 19 characters long. The prefix found above is longer than that, so
    // the subtraction cannot wrap below zero.
    EXPECT_EQ(json.substr(json.size() - 19), "}, \"warnings\": []}\n");
    // One list serves both sides because the default wheel is symmetrical: equal flanges and
    // crossings give equal values left and right.
    const std::pair<const char*, double> fields[] = {
        {"distance_mm", 281.026244}, {"bracing_angle_deg", 7.359923},
        {"tension_percent", 100},    {"rim_angle_deg", 3.295418},
        {"tension_n", 1200},         {"tension_kgf", 122.365946},
        {"stretch_mm", 0.553760},
    };
    // A search from 0 meets the left side's field first, and one from the right object's start can
    // find only what follows it. The zero is spelled as std::size_t because the list needs one
    // common type.
    for (const std::size_t side : {std::size_t{0}, right}) {
        for (const auto& [name, expected] : fields) {
            // The key includes its quotes and the colon, so a name cannot match inside a longer
            // one, and the number starts directly after it.
            std::string key = "\"";
            key.append(name).append("\": ");
            const std::size_t at = json.find(key, side);
            ASSERT_NE(at, std::string::npos) << name;
            // strtod stops at the comma or brace after the number. The tolerance of 1e-6 fits the
            // six decimals of the hand-worked values, while the program prints up to 17
            // significant digits.
            EXPECT_NEAR(std::strtod(json.c_str() + at + key.size(), nullptr), expected, 1e-6)
                << name;
        }
    }
}

// A left flange at -1 mm lies beyond the rim's centre plane, so no tension balance exists. The
// fields that depend on it must be null even though a tension was given, the rim angle is still
// there, and the exit status stays 0 because this is a warning.
TEST(TarveloCalcJson, WithoutBalanceGivesNull) {
    const Outcome outcome =
        RunCalc({"--json", "--tension", "1200", "--flange-left", "-1", "--flange-right", "36"}, "",
                Streams::Files);
    EXPECT_EQ(outcome.status, 0);
    EXPECT_NE(outcome.out.find("\"tension_percent\": null, \"rim_angle_deg\": "),
              std::string::npos);
    // The closing brace in the text shows that these three fields are the last of their side.
    EXPECT_NE(outcome.out.find("\"tension_n\": null, \"tension_kgf\": null, \"stretch_mm\": null}"),
              std::string::npos);
    EXPECT_NE(outcome.out.find("\"warnings\": [\"The left flange lies -1 mm from the rim's centre "
                               "plane: no bracing, no lateral stiffness, no tension balance.\"]"),
              std::string::npos);
}

// The drawing's file is whole or not there: it is written beside its name
// and renamed, and nothing else is left in the folder.
class TarveloCalcDrawing : public testing::Test {
  protected:
    void SetUp() override {
        // Clears what an interrupted process with the same id may have left, since Names would
        // list it. Removing a folder that is not there is no error.
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
    }
    // GoogleTest calls this after a failed ASSERT too, so the folder goes away whatever the
    // result.
    void TearDown() override { std::filesystem::remove_all(folder_); }

    // Lists the folder's direct entries, files and folders alike, without going into subfolders. A
    // temporary file that the program left beside the drawing would show up here.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder_)) {
            names.push_back(entry.path().filename().string());
        }
        // The order of a directory_iterator is unspecified; sorting lets the result be compared
        // with a fixed list.
        std::sort(names.begin(), names.end());
        return names;
    }

    // Each test gets a new fixture object but the same path within one process, which works
    // because SetUp empties the folder first.
    const std::filesystem::path folder_ = std::filesystem::path(testing::TempDir()) /
                                          ("tarvelo-calc-drawing-" + std::to_string(getpid()));
};

TEST_F(TarveloCalcDrawing, ReplacesTheFileWhole) {
    const std::string svg = (folder_ / "wheel.svg").string();
    // The parentheses around the Outcome are needed: the macro would take the commas inside the
    // braces as separators between its own arguments.
    ASSERT_EQ(RunCalc({"--svg", svg}, "", Streams::Files), (Outcome{0, "279,8 279,8\n", ""}));
    const std::string first = ReadFile(svg);
    EXPECT_EQ(first.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg ", 0), 0u);
    // The last 7 characters are the closing tag and its line break. Together with the check of the
    // beginning, this shows that the file was not cut short.
    EXPECT_EQ(first.substr(first.size() - 7), "</svg>\n");
    // The same path again, now with a file in place: the run must replace it and not refuse. The
    // length has no decimal here because a trailing zero is dropped.
    ASSERT_EQ(RunCalc({"--svg", svg, "--spokes", "32"}, "", Streams::Files),
              (Outcome{0, "282 282\n", ""}));
    const std::string second = ReadFile(svg);
    EXPECT_NE(second, first);
    EXPECT_NE(second.find(">ERD 575 mm, 32 spokes<"), std::string::npos);
    // One name after two runs means that neither of them left its temporary file behind.
    EXPECT_EQ(Names(), (std::vector<std::string>{"wheel.svg"}));
}

TEST_F(TarveloCalcDrawing, ThatCannotBeWrittenLeavesNothing) {
    // A folder that already has the drawing's name: renaming a file onto it fails with EISDIR, the
    // error whose text ends the expected message.
    std::filesystem::create_directory(folder_ / "wheel.svg");
    const std::string svg = (folder_ / "wheel.svg").string();
    // Standard output must stay empty although a report was asked for: when the drawing fails, the
    // results are not printed either.
    EXPECT_EQ(RunCalc({"--svg", svg, "--report"}, "", Streams::Files),
              (Outcome{1, "", "tarvelo-calc: write error: " + svg + ": Is a directory\n"}));
    EXPECT_EQ(Names(), (std::vector<std::string>{"wheel.svg"}));
    // The folder in the way must be neither replaced nor written into.
    EXPECT_TRUE(std::filesystem::is_empty(folder_ / "wheel.svg"));
}

// A round of readings from its files, as MeasureRound's test works it by
// hand: left 100, 100, 100, 140 kgf (mean 110, spoke 4 27,3 % over, 30 kgf
// and 2 quarter turns to loosen), right 50 kgf and 490,3325 N: 45,45 %.
TEST_F(TarveloCalcDrawing, MeasuresARoundOfReadings) {
    const std::string tensions = (folder_ / "round.txt").string();
    {
        // The enclosing braces end the stream's life, which flushes and closes the file before the
        // program reads it.
        std::ofstream out(tensions, std::ios::binary);
        // The lines mix what the reader must accept: a CRLF ending, an empty line, a bare number,
        // the suffix kgf and a value in N after which a space is allowed. A bare number counts as
        // kgf here, whereas --tension takes it as N. 490,3325 N / 9,80665 is 50 kgf, so both right
        // spokes read the same.
        out << "left;1;100\nleft;2;100\r\n\nleft;3;100\nleft;4;140kgf\nright;1;50\nright;2;490."
               "3325 N\n";
    }
    const Outcome json = RunCalc({"--tensions", tensions, "--json"}, "", Streams::Files);
    EXPECT_EQ(json.status, 0) << json.err;
    // The left deviations are -10, -10, -10 and 30 kgf. Their squares add up to 1200, and the
    // deviation divides by the 4 spokes, not by 3: sqrt(300) = 17,32. The balance is the ratio of
    // the two means, 50 / 110 = 45,45 %.
    for (const char* words :
         {"\"measured\": {\"mean_kgf\": 110, \"standard_deviation_kgf\": 17.320508075688775",
          "{\"spoke\": 4, \"kgf\": 140, \"deviation_percent\": 27.27272727272727, \"outside\": "
          "true, \"change_kgf\": -30, \"quarter_turns\": 2}",
          "\"measured_balance_percent\": 45.45454545454545}"}) {
        EXPECT_NE(json.out.find(words), std::string::npos) << words << "\n" << json.out;
    }
    const Outcome words = RunCalc({"--tensions", tensions, "--report"}, "", Streams::Files);
    EXPECT_NE(words.out.find("  left spoke 4: 140,0 kgf, +27,3 % from the mean; loosen by 30,0 "
                             "kgf, at least 2 quarter turns"),
              std::string::npos)
        << words.out;
    EXPECT_NE(words.out.find("measured left: mean 110,0 kgf, standard deviation 17,3 kgf, 4 spokes "
                             "read\n"),
              std::string::npos)
        << words.out;
    // A tolerance of 30 % marks none.
    EXPECT_EQ(RunCalc({"--tensions", tensions, "--json", "--tolerance", "30"}, "", Streams::Files)
                  .out.find("\"outside\": true"),
              std::string::npos);
    // Spoke 4's stretch of 0,13576 mm in quarters of a 0,2 mm pitch: 2,72, at
    // least 3; half the pitch, twice as many: 5,43, at least 6.
    for (const auto& [pitch, turns] : {std::pair{"0,2", "3"}, {"0.1", "6"}}) {
        // The turns are rounded up to whole quarters. The two pitches also show that this option
        // takes a comma or a point, while --rim-offset refuses the point.
        const Outcome finer = RunCalc({"--tensions", tensions, "--json", "--thread-pitch", pitch},
                                      "", Streams::Files);
        EXPECT_NE(
            finer.out.find(std::string("\"change_kgf\": -30, \"quarter_turns\": ") + turns + "}"),
            std::string::npos)
            << pitch << "\n"
            << finer.out;
    }
    // A 1 mm pitch: 0,54 quarter turns, at least one, said so.
    const Outcome coarse =
        RunCalc({"--tensions", tensions, "--report", "--thread-pitch", "1"}, "", Streams::Files);
    // The open bracket directly after "turn" makes sure that a count of one is given in the
    // singular.
    EXPECT_NE(coarse.out.find("at least 1 quarter turn (the rim"), std::string::npos) << coarse.out;
}

TEST_F(TarveloCalcDrawing, RefusesARoundWithTheLineNamedAndPrintsNothing) {
    // Writes a file into the test's folder and returns its path. The stream is a temporary, closed
    // at the end of its statement, so the file is complete when the program starts.
    const auto file = [this](const char* name, const std::string& text) {
        const std::string path = (folder_ / name).string();
        std::ofstream(path, std::ios::binary) << text;
        return path;
    };
    // The third line repeats the reading 20. The readings must increase strictly, so an equal one
    // is refused like a smaller one.
    const std::string chart = file("chart.txt", "10;50\n20;100\n20;110\n");
    // Without --spokes each side has 18 spokes, so 19 is the first number out of range. The first
    // line is valid, which shows that the message counts to the line at fault.
    const std::string round = file("round.txt", "left;1;15\nright;19;12\n");
    // One byte more than the limit, made of line breaks alone. Empty lines are skipped in a round,
    // so the size is what gets this file refused.
    const std::string big = file("big.txt", std::string(cli::kMostFileBytes + 1, '\n'));
    // Hides the table's Case inside this test: these rows differ only in arguments and message,
    // and share the exit status 1 and the empty output.
    struct Case {
        std::vector<std::string> arguments;
        std::string err;
    };
    // In the first row both files are faulty and the chart's error is the one expected, so the
    // chart is reported ahead of the round.
    const Case cases[] = {
        {{"--tensions", round, "--chart", chart},
         "tarvelo-calc: " + chart + ": line 3: the readings must increase, and '20' does not\n"},
        {{"--tensions", round},
         "tarvelo-calc: " + round +
             ": line 2: '19' is not a spoke of the right side, numbered 1 "
             "to 18\n"},
        {{"--tensions", big}, "tarvelo-calc: read error: " + big + ": File too large\n"},
    };
    for (const Case& c : cases) {
        // A copy, because the rows are const and --json has to be added to each.
        std::vector<std::string> arguments = c.arguments;
        arguments.push_back("--json");
        EXPECT_EQ(RunCalc(arguments, "", Streams::Files), (Outcome{1, "", c.err}));
    }
}

}  // namespace
