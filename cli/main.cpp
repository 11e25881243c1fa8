// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
// tarvelo-calc: the spoke length calculator for scripts and batches.
#include <cstdio>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "cli/batch.h"
#include "cli/checked_stream.h"
#include "cli/command_line.h"
#include "cli/console.h"
#include "cli/read_file.h"
#include "cli/replaced_file.h"
#include "core/tension_round.h"
#include "core/wheel_report.h"
#include "platform/rtl/decimal_separator.h"
#include "platform/rtl/exceptions.h"
#include "report/lacing_svg.h"
#include "report/report_output.h"
#include "report/tension_lines.h"

namespace {

constexpr int kFailureStatus = 1;
constexpr int kUsageStatus = 2;

// What calculate(texts) returns for the command line's wheel, or nothing after
// the error's report on standard error.
template <class Calculation>
auto Compute(const cli::CommandLine& commandLine, Calculation&& calculate)
    -> std::optional<decltype(calculate(core::WheelTexts{}))> {
    core::WheelTexts texts;
    for (std::size_t i = 0; i < texts.size(); ++i) texts[i] = commandLine.texts[i];
    try {
        return calculate(texts);
    } catch (...) {
        WithCurrentError([](const Exception& error) {
            std::fprintf(stderr, "%s\n", ReportText(error.Message()).c_str());
        });
        return std::nullopt;
    }
}

// Anything beyond the two lengths of the window's wheel as given.
bool WantsReport(const cli::CommandLine& commandLine) {
    return commandLine.output != report::Output::Lengths || !commandLine.svgFile.empty() ||
           commandLine.options.rimOffset != 0 || commandLine.options.lacing != core::HubLacing{} ||
           !commandLine.tensionsFile.empty();
}

// Reads the round of readings (and the chart) and measures it on the
// report's wheel; false after a message naming the file and its line.
bool MeasureRound(const cli::CommandLine& commandLine, core::WheelReport& report) {
    std::vector<core::ChartPair> chart;
    std::vector<core::Reading> readings;
    const bool withChart = !commandLine.chartFile.empty();
    std::optional<std::string> error;
    std::string file = commandLine.chartFile;
    if (withChart) error = report::ReadChart(cli::ReadWholeFile(file), chart);
    if (!error) {
        file = commandLine.tensionsFile;
        error = report::ReadTensions(cli::ReadWholeFile(file), withChart, report, readings);
    }
    if (error) {
        std::fprintf(stderr, "tarvelo-calc: %s: %s\n", file.c_str(), error->c_str());
        return false;
    }
    report.measured = core::MeasureRound(report, readings, chart, commandLine.round);
    return true;
}

// The wheel's drawing and output; returns the exit status.
int RunReport(const cli::CommandLine& commandLine) {
    auto report = Compute(commandLine, [&commandLine](const core::WheelTexts& texts) {
        return core::ReportWheel(texts, commandLine.options);
    });
    if (!report) return kFailureStatus;
    if (!commandLine.tensionsFile.empty() && !MeasureRound(commandLine, *report)) {
        return kFailureStatus;
    }
    // The drawing first: a drawing that fails leaves no result on standard output.
    if (!commandLine.svgFile.empty()) {
        const core::LacingLayout drawing = report::LacingToDraw(*report, DecimalSeparator);
        cli::WriteReplacingFile(
            commandLine.svgFile,
            report::LacingSvg(*report, drawing, DecimalSeparator, report::Language::English));
    }
    cli::WriteAll(stdout, report::WheelOutput(*report, commandLine.output, DecimalSeparator));
    return 0;
}

// Writes what the command line asks for to standard output; returns the exit status.
int Run(const cli::CommandLine& commandLine) {
    switch (commandLine.mode) {
        case cli::Mode::Help:
            cli::WriteAll(stdout, cli::UsageText());
            return 0;
        case cli::Mode::Version:
            cli::WriteAll(stdout, cli::kVersionText);
            return 0;
        case cli::Mode::Batch:
            if (WantsReport(commandLine)) {
                return cli::RunReportBatch(stdin, stdout, commandLine.output, commandLine.options)
                           ? 0
                           : kFailureStatus;
            }
            return cli::RunBatch(stdin, stdout) ? 0 : kFailureStatus;
        case cli::Mode::Single:
            if (WantsReport(commandLine)) return RunReport(commandLine);
            if (const auto lengths = Compute(commandLine, report::CalculateFromTexts)) {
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
    } catch (const std::runtime_error& error) {  // a StreamError or a DrawingError
        std::fprintf(stderr, "tarvelo-calc: %s\n", error.what());
        return kFailureStatus;
    }
}
