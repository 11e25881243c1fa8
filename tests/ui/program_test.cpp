// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
// The built program as a process: options it is given are ignored, and the
// end of the session ends it with exit code 0.
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

// Whether the process has its handler for the signal in place.
bool Catches(pid_t pid, int signal) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("SigCgt:", 0) == 0) {
            return (std::stoull(line.substr(7), nullptr, 16) >> (signal - 1)) & 1;
        }
    }
    return false;
}

pid_t Start(std::vector<std::string> arguments) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    arguments.insert(arguments.begin(), TARVELO_EXECUTABLE);
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    EXPECT_EQ(posix_spawn(&pid, TARVELO_EXECUTABLE, nullptr, nullptr, argv.data(), environ), 0);
    // Wait for the event loop's signal handling rather than for a fixed time.
    while (!Catches(pid, SIGTERM)) std::this_thread::yield();
    return pid;
}

int ExitStatus(pid_t pid) {
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

struct Ending {
    const char* name;
    int signal;
    std::vector<std::string> arguments;
    friend void PrintTo(const Ending& row, std::ostream* os) { *os << row.name; }
};

class ProgramTest : public testing::TestWithParam<Ending> {};

TEST_P(ProgramTest, EndsWithExitCodeZero) {
    const pid_t pid = Start(GetParam().arguments);
    kill(pid, GetParam().signal);
    EXPECT_EQ(ExitStatus(pid), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ProgramTest,
    testing::Values(
        Ending{"Terminated", SIGTERM, {}}, Ending{"HungUp", SIGHUP, {}},
        // Qt's own options would change the look or the platform; they do nothing.
        Ending{"QtOptionsIgnored", SIGTERM, {"-reverse", "-style", "fusion", "-platform", "xcb"}},
        Ending{"UnknownOptionsIgnored", SIGTERM, {"--help", "x"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
