// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
// The built program as a process: options it is given are ignored, and the
// end of the session ends it with exit code 0.
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

// A field of the process's /proc status ("SigCgt", "State"), empty once it is gone.
std::string StatusField(pid_t pid, const std::string& name) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind(name + ":", 0) == 0) return line.substr(name.size() + 1);
    }
    return "";
}

// Whether the process has its handler for the signal in place.
bool Catches(pid_t pid, int signal) {
    const std::string caught = StatusField(pid, "SigCgt");
    return !caught.empty() && (std::stoull(caught, nullptr, 16) >> (signal - 1)) & 1;
}

// Whether the child has ended: a zombie not yet waited for, or gone.
bool Exited(pid_t pid) {
    const std::string state = StatusField(pid, "State");
    return state.empty() || state.find('Z') != std::string::npos;
}

pid_t Start(std::vector<std::string> arguments) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    arguments.insert(arguments.begin(), TARVELO_EXECUTABLE);
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    EXPECT_EQ(posix_spawn(&pid, TARVELO_EXECUTABLE, nullptr, nullptr, argv.data(), environ), 0);
    // Wait for the event loop's signal handling rather than for a fixed time,
    // up to a deadline long enough for a busy machine.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!Catches(pid, SIGTERM)) {
        const bool ended = Exited(pid);
        if (ended || std::chrono::steady_clock::now() > deadline) {
            ADD_FAILURE() << "Tarvelo (pid " << pid << ") "
                          << (ended ? "ended before it caught SIGTERM"
                                    : "had no SIGTERM handler after 30 s");
            kill(pid, SIGKILL);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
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
