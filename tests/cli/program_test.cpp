// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
// The built tarvelo-calc as a process: what it prints on which stream, and its
// exit status.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "cli/command_line.h"

extern char** environ;

namespace {

struct Outcome {
    int status;
    std::string out;
    std::string err;
    bool operator==(const Outcome&) const = default;
    friend void PrintTo(const Outcome& o, std::ostream* os) {
        *os << "status " << o.status << ", out '" << o.out << "', err '" << o.err << "'";
    }
};

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

// Where the program's standard streams lead: files of the test's, or a
// failing end.
enum class Streams {
    Files,
    FullDisk,        // standard output is /dev/full
    ClosedOutput,    // standard output is not open, as after >&-
    DirectoryInput,  // standard input is the root folder, which cannot be read
};

Outcome RunCalc(const std::vector<std::string>& arguments, const std::string& input,
                Streams streams) {
    const std::filesystem::path folder = testing::TempDir();
    const std::filesystem::path in = folder / "tarvelo-calc-in", out = folder / "tarvelo-calc-out",
                                err = folder / "tarvelo-calc-err";
    std::filesystem::remove(out);
    std::ofstream(in, std::ios::binary) << input;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(
        &actions, 0, streams == Streams::DirectoryInput ? "/" : in.c_str(), O_RDONLY, 0);
    if (streams == Streams::ClosedOutput) {
        posix_spawn_file_actions_addclose(&actions, 1);
    } else {
        posix_spawn_file_actions_addopen(&actions, 1,
                                         streams == Streams::FullDisk ? "/dev/full" : out.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0600);
    }
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    std::vector<char*> argv{const_cast<char*>(TARVELO_CALC)};
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    pid_t pid;
    const int spawned = posix_spawn(&pid, TARVELO_CALC, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return {-1, "", "cannot start " + std::string(TARVELO_CALC)};
    int status = 0;
    waitpid(pid, &status, 0);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadFile(out), ReadFile(err)};
}

const std::string kTryHelp = "Try 'tarvelo-calc --help' for more information.\n";
const std::string kDiskFull = "tarvelo-calc: write error: No space left on device\n";
const std::string kNotOpen = "tarvelo-calc: write error: Bad file descriptor\n";
const std::string kTwoWheels =
    "575;36;36;36;37;37;2,4;3;3;12;12\n575;0;36;36;37;37;2,4;3;3;12;12\n";

struct Case {
    const char* name;
    std::vector<std::string> arguments;
    std::string input;
    Outcome outcome;
    Streams streams = Streams::Files;
    friend void PrintTo(const Case& row, std::ostream* os) { *os << row.name; }
};

class TarveloCalc : public testing::TestWithParam<Case> {};

TEST_P(TarveloCalc, PrintsAndExits) {
    EXPECT_EQ(RunCalc(GetParam().arguments, GetParam().input, GetParam().streams),
              GetParam().outcome);
}

const Case kCases[] = {
    {"Version", {"--version"}, "", {0, "tarvelo-calc 0.1c\n", ""}},
    {"Help", {"--help"}, "", {0, cli::kUsage, ""}},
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
    {"BatchFromFolder",
     {"--batch"},
     "",
     {1, "", "tarvelo-calc: read error: Is a directory\n"},
     Streams::DirectoryInput},
};

INSTANTIATE_TEST_SUITE_P(Table, TarveloCalc, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
