// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
// tarvelo-calc: the spoke length calculator for scripts and batches.
#include <cstdio>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "cli/batch.h"
#include "cli/command_line.h"
#include "cli/console.h"
#include "cli/wheel_calculation.h"
#include "platform/rtl/decimal_separator.h"
#include "platform/rtl/exceptions.h"

namespace {

constexpr int kUsageStatus = 2;

int Compute(const cli::CommandLine& commandLine) {
    cli::WheelTexts texts;
    for (std::size_t i = 0; i < texts.size(); ++i) texts[i] = commandLine.texts[i];
    try {
        const cli::SpokeLengthTexts lengths = cli::CalculateFromTexts(texts);
        std::printf("%s %s\n", lengths.left.c_str(), lengths.right.c_str());
        return 0;
    } catch (...) {
        WithCurrentError([](const Exception& error) {
            std::fprintf(stderr, "%s\n", ReportText(error.Message()).c_str());
        });
        return 1;
    }
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> texts = cli::StartConsoleProgram(argc, argv);
    const std::vector<std::string_view> arguments(texts.begin(), texts.end());
    const auto parsed = cli::ParseCommandLine(arguments);
    if (const auto* error = std::get_if<cli::UsageError>(&parsed)) {
        std::fprintf(stderr, "tarvelo-calc: %s\nTry 'tarvelo-calc --help' for more information.\n",
                     error->what.c_str());
        return kUsageStatus;
    }
    const auto& commandLine = std::get<cli::CommandLine>(parsed);
    // Texts use the window's decimal comma.
    DecimalSeparator = ',';
    switch (commandLine.mode) {
        case cli::Mode::Help:
            std::fputs(cli::kUsage, stdout);
            return 0;
        case cli::Mode::Version:
            std::fputs(cli::kVersionText, stdout);
            return 0;
        case cli::Mode::Batch:
            return cli::RunBatch(stdin, stdout) ? 0 : 1;
        case cli::Mode::Single:
            return Compute(commandLine);
    }
    return kUsageStatus;
}
