// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
// tarvelo-calc: the spoke length calculator for scripts and batches.
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "cli/batch.h"
#include "cli/checked_stream.h"
#include "cli/command_line.h"
#include "cli/console.h"
#include "cli/wheel_calculation.h"
#include "platform/rtl/decimal_separator.h"
#include "platform/rtl/exceptions.h"

namespace {

constexpr int kFailureStatus = 1;
constexpr int kUsageStatus = 2;

// Both lengths, or nothing after the error's report on standard error.
std::optional<cli::SpokeLengthTexts> Compute(const cli::CommandLine& commandLine) {
    cli::WheelTexts texts;
    for (std::size_t i = 0; i < texts.size(); ++i) texts[i] = commandLine.texts[i];
    try {
        return cli::CalculateFromTexts(texts);
    } catch (...) {
        WithCurrentError([](const Exception& error) {
            std::fprintf(stderr, "%s\n", ReportText(error.Message()).c_str());
        });
        return std::nullopt;
    }
}

// Writes what the command line asks for to standard output; returns the exit status.
int Run(const cli::CommandLine& commandLine) {
    switch (commandLine.mode) {
        case cli::Mode::Help:
            cli::WriteAll(stdout, cli::kUsage);
            return 0;
        case cli::Mode::Version:
            cli::WriteAll(stdout, cli::kVersionText);
            return 0;
        case cli::Mode::Batch:
            return cli::RunBatch(stdin, stdout) ? 0 : kFailureStatus;
        case cli::Mode::Single:
            if (const auto lengths = Compute(commandLine)) {
                cli::WriteAll(stdout, lengths->left + ' ' + lengths->right + '\n');
                return 0;
            }
            return kFailureStatus;
    }
    return kUsageStatus;
}

}  // namespace

int main(int argc, char** argv) {
    const std::optional<std::vector<std::string>> texts = cli::StartConsoleProgram(argc, argv);
    if (!texts) {
        std::fprintf(stderr, "tarvelo-calc: the command line could not be read\n");
        return kFailureStatus;
    }
    const std::vector<std::string_view> arguments(texts->begin(), texts->end());
    const auto parsed = cli::ParseCommandLine(arguments);
    if (const auto* error = std::get_if<cli::UsageError>(&parsed)) {
        std::fprintf(stderr, "tarvelo-calc: %s\nTry 'tarvelo-calc --help' for more information.\n",
                     error->what.c_str());
        return kUsageStatus;
    }
    // Texts use the window's decimal comma.
    DecimalSeparator = ',';
    try {
        const int status = Run(std::get<cli::CommandLine>(parsed));
        // Results still in the buffer are lost unless this succeeds.
        cli::CloseOutput(stdout);
        return status;
    } catch (const cli::StreamError& error) {
        std::fprintf(stderr, "tarvelo-calc: %s\n", error.what());
        return kFailureStatus;
    }
}
