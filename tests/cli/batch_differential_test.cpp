// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
// The batch reads plain short texts quickly and writes lengths from their
// tenths; the general path converts every text in full and formats with
// FloatToStr. Both must give the same output line, byte for byte, for the
// fuzz corpus and for a million seeded random lines.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "cli/batch.h"
#include "core/spoke_lengths.h"
#include "core/wheel_parameters.h"
#include "tests/support/general_batch_line.h"
#include "tests/support/scoped_decimal_separator.h"

namespace {

using core::Member;

class BatchQuickPath : public testing::Test {
  protected:
    test_support::ScopedDecimalSeparator comma_{','};
    // One memory across lines, as in a batch, so that remembered turns are
    // put to the test by the lines that follow.
    core::LacingMemory memory_;

    testing::AssertionResult SameAsGeneral(const std::string& line) {
        std::string quick;
        cli::AppendBatchLine(line, 1, quick, memory_);
        const std::string general = test_support::GeneralBatchLine(line, 1);
        if (quick == general) return testing::AssertionSuccess();
        return testing::AssertionFailure() << "line '" << line.substr(0, 300) << "': quick '"
                                           << quick << "', general '" << general << "'";
    }
};

std::string DefaultLineWith(Member member, const std::string& text) {
    std::string line;
    for (std::size_t i = 0; i < core::kMemberCount; ++i) {
        if (i > 0) line += ';';
        line += i == static_cast<std::size_t>(member) ? text
                                                      : std::string(core::DefaultText(Member(i)));
    }
    return line;
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

// Every batch input line of the corpus, and every conversion input in the
// place of every member.
TEST_F(BatchQuickPath, AgreesOnTheFuzzCorpus) {
    const std::filesystem::path corpus = TARVELO_FUZZ_CORPUS;
    std::size_t compared = 0;
    for (const auto& entry : std::filesystem::directory_iterator(corpus / "batch")) {
        const std::string data = ReadFile(entry.path());
        for (std::size_t start = 0; start < data.size();) {
            const std::size_t end = std::min(data.find('\n', start), data.size());
            ASSERT_TRUE(SameAsGeneral(data.substr(start, end - start))) << entry.path();
            ++compared;
            start = end + 1;
        }
    }
    for (const char* kind : {"integer", "real"}) {
        for (const auto& entry : std::filesystem::directory_iterator(corpus / kind)) {
            const std::string text = ReadFile(entry.path());
            for (std::size_t i = 0; i < core::kMemberCount; ++i, ++compared) {
                ASSERT_TRUE(SameAsGeneral(DefaultLineWith(Member(i), text))) << entry.path();
            }
        }
    }
    EXPECT_GT(compared, 500u);
}

// Texts near the edges of the quick path: digit counts around 19, the
// separator anywhere, zeros, and what the quick path declines.
class RandomLines {
  public:
    explicit RandomLines(unsigned seed) : random_(seed) {}

    std::string Line() {
        const int fields = Chance(50) ? Pick(9, 13) : 11;
        std::string line;
        for (int i = 0; i < fields; ++i) {
            if (i > 0) line += ';';
            const bool integer = i == 1 || i == 7 || i == 8 || i == 9 || i == 10;
            line += Chance(20) ? Odd() : integer ? Integer() : Real();
        }
        if (Chance(50)) line += '\r';
        return line;
    }

  private:
    int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
    bool Chance(int inThousand) { return Pick(0, 999) < inThousand; }
    std::string Digits(int count) {
        std::string digits;
        for (int i = 0; i < count; ++i) digits += static_cast<char>('0' + Pick(0, 9));
        return digits;
    }

    std::string Integer() {
        switch (Pick(0, 5)) {
            case 0:
                return std::to_string(Pick(-3, 3));
            case 1:
                return Digits(Pick(1, 11));
            case 2:
                return std::string(Pick(1, 3), '0') + Digits(Pick(1, 8));
            default:
                return std::to_string(Pick(0, 40));
        }
    }

    // Built without a + "," + b or inserting a string, on which GCC 12 warns
    // falsely (-Wrestrict).
    std::string Real() {
        std::string text;
        switch (Pick(0, 4)) {
            case 0:  // around the quick path's 19 digits, the separator anywhere
                text = Digits(Pick(1, 22));
                if (Chance(700))
                    text.insert(text.begin() + Pick(0, static_cast<int>(text.size())), ',');
                return text;
            case 1:
                text = std::to_string(Pick(0, 700));
                text += ',';
                text += Digits(Pick(0, 3));
                return text;
            case 2:
                text = Digits(Pick(0, 3));
                text += ',';
                text += std::string(Pick(0, 25), '0');
                text += Digits(Pick(0, 2));
                return text;
            default:
                text = std::to_string(Pick(20, 620));
                if (Chance(300)) {
                    text += ',';
                    text += Digits(1);
                }
                return text;
        }
    }

    // Texts that only the general path reads, and texts that no path accepts.
    std::string Odd() {
        static const char* const kOdd[] = {
            "",         ",",          "-,",          " 36",   "36 ",
            "+2,4",     "-2,4",       "2,4E1",       "1E400", "1E-400",
            "3E8",      "1E155",      "$24",         "0x10",  "2.4",
            "1,0,5",    "abc",        "-0",          "-1",    "0",
            "1",        "2147483648", "-2147483648", "12,5",  "9999999999999999999",
            "4,9E-324",
        };
        return kOdd[Pick(0, std::size(kOdd) - 1)];
    }

    std::mt19937 random_;
};

TEST_F(BatchQuickPath, AgreesOnAMillionRandomLines) {
    constexpr unsigned kSeed = 20261216;
    std::printf("random lines from seed %u\n", kSeed);
    RandomLines lines(kSeed);
    for (int i = 0; i < 1000000; ++i) {
        const std::string line = lines.Line();
        ASSERT_TRUE(SameAsGeneral(line)) << "seed " << kSeed << ", line " << i;
    }
}

}  // namespace
