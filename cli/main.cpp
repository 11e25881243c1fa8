// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
// tarvelo-calc: the spoke length calculator for scripts and batches.
#include <cstdio>
#include <string_view>
#include <vector>

#include "cli/batch.h"
#include "cli/command_line.h"
#include "cli/wheel_calculation.h"
#include "platform/rtl/decimal_separator.h"
#include "platform/rtl/exceptions.h"

int main(int argc, char** argv) {
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    const auto commandLine = cli::ParseCommandLine(arguments);
    if (!commandLine) {
        std::fputs(cli::kUsage, stderr);
        return 2;
    }
    // Texts use the window's decimal comma.
    DecimalSeparator = ',';
    switch (commandLine->mode) {
        case cli::Mode::Help:
            std::fputs(cli::kUsage, stdout);
            return 0;
        case cli::Mode::Batch:
            return cli::RunBatch(stdin, stdout) ? 0 : 1;
        case cli::Mode::Single:
            break;
    }
    cli::WheelTexts texts;
    for (std::size_t i = 0; i < texts.size(); ++i) texts[i] = commandLine->texts[i];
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
