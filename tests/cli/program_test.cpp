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

Outcome RunCalc(const std::vector<std::string>& arguments, const std::string& input) {
    const std::filesystem::path folder = testing::TempDir();
    const std::filesystem::path in = folder / "tarvelo-calc-in", out = folder / "tarvelo-calc-out",
                                err = folder / "tarvelo-calc-err";
    std::ofstream(in, std::ios::binary) << input;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, in.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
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

struct Case {
    const char* name;
    std::vector<std::string> arguments;
    std::string input;
    Outcome outcome;
    friend void PrintTo(const Case& row, std::ostream* os) { *os << row.name; }
};

class TarveloCalc : public testing::TestWithParam<Case> {};

TEST_P(TarveloCalc, PrintsAndExits) {
    EXPECT_EQ(RunCalc(GetParam().arguments, GetParam().input), GetParam().outcome);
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
     "575;36;36;36;37;37;2,4;3;3;12;12\n575;0;36;36;37;37;2,4;3;3;12;12\n",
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
};

INSTANTIATE_TEST_SUITE_P(Table, TarveloCalc, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
