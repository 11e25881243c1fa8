// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
// Compares WriteLengthText with the general format (FloatToStr of the double
// nearest to tenths * 0.1) for every count of tenths from 0 to 2^31 - 1, the
// whole range a length can have. The suite checks millions of counts; this
// checks them all, in minutes rather than seconds, so it is run by hand:
//   cmake --build build --target length_text_exhaustive
//   build/bench/length_text_exhaustive [threads]
// Prints the first differences, if any, and exits with 1 when there was one.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "core/spoke_lengths.h"
#include "platform/rtl/decimal_separator.h"
#include "tests/support/general_length_text.h"

namespace {

constexpr int64_t kCounts = int64_t{1} << 31;
constexpr int64_t kBlock = int64_t{1} << 20;  // counts a thread takes at a time
constexpr int kShownDifferences = 10;

struct Shared {
    std::atomic<int64_t> next{0};
    std::atomic<int64_t> differences{0};
    std::mutex printing;
};

void CheckBlocks(Shared& shared) {
    char text[16];
    for (int64_t start; (start = shared.next.fetch_add(kBlock)) < kCounts;) {
        const int64_t end = std::min(start + kBlock, kCounts);
        for (int64_t k = start; k < end; ++k) {
            const auto tenths = static_cast<int32_t>(k);
            const std::string written(text, core::WriteLengthText(tenths, DecimalSeparator, text));
            const std::string general = test_support::GeneralLengthText(tenths);
            if (written == general) continue;
            if (shared.differences.fetch_add(1) < kShownDifferences) {
                const std::lock_guard<std::mutex> lock(shared.printing);
                std::printf("%lld: written '%s', general '%s'\n", static_cast<long long>(k),
                            written.c_str(), general.c_str());
            }
        }
        if (end % (kCounts / 8) == 0) {
            const std::lock_guard<std::mutex> lock(shared.printing);
            std::printf("... %lld/8 of the counts handed out\n",
                        static_cast<long long>(end / (kCounts / 8)));
            std::fflush(stdout);
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    const unsigned threads =
        argc > 1 ? static_cast<unsigned>(std::atoi(argv[1])) : std::thread::hardware_concurrency();
    if (argc > 2 || threads == 0) {
        std::fprintf(stderr, "usage: length_text_exhaustive [threads]\n");
        return 2;
    }
    DecimalSeparator = ',';
    std::printf("checking %lld counts on %u threads\n", static_cast<long long>(kCounts), threads);
    std::fflush(stdout);
    const auto begin = std::chrono::steady_clock::now();
    const std::clock_t processorBegin = std::clock();
    Shared shared;
    std::vector<std::thread> workers;
    for (unsigned i = 0; i < threads; ++i) workers.emplace_back(CheckBlocks, std::ref(shared));
    for (std::thread& worker : workers) worker.join();
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - begin;
    // Processor time of all threads, which a busy machine disturbs less than the clock.
    const double processor = static_cast<double>(std::clock() - processorBegin) / CLOCKS_PER_SEC;
    const long long differences = shared.differences.load();
    std::printf("%lld counts in %.0f s (%.0f s of processor time): %lld differences\n",
                static_cast<long long>(kCounts), took.count(), processor, differences);
    return differences == 0 ? 0 : 1;
}
