// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
#include "cli/batch.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "tests/support/scoped_decimal_separator.h"

namespace {

class BatchTest : public testing::Test {
  protected:
    test_support::ScopedDecimalSeparator comma_{','};

    // Runs a whole batch through real streams.
    static std::pair<bool, std::string> Run(const std::string& input) {
        std::FILE* in = tmpfile();
        std::FILE* out = tmpfile();
        std::fwrite(input.data(), 1, input.size(), in);
        std::rewind(in);
        const bool ok = cli::RunBatch(in, out);
        std::rewind(out);
        std::string text;
        for (int c; (c = std::fgetc(out)) != EOF;) text += static_cast<char>(c);
        std::fclose(in);
        std::fclose(out);
        return {ok, text};
    }
};

constexpr const char* kDefaultWheel = "575;36;36;36;37;37;2,4;3;3;12;12";

struct Line {
    const char* name;
    std::string input;
    std::string output;
    bool computed;
    friend void PrintTo(const Line& row, std::ostream* os) { *os << row.name; }
};

class BatchLineTest : public BatchTest, public testing::WithParamInterface<Line> {};

TEST_P(BatchLineTest, GivesLengthsOrError) {
    std::string output;
    core::LacingMemory memory;
    EXPECT_EQ(cli::AppendBatchLine(GetParam().input, 7, output, memory), GetParam().computed);
    EXPECT_EQ(output, GetParam().output);
}

const Line kLines[] = {
    {"Default", kDefaultWheel, "279,8;279,8", true},
    {"TrailingCrIgnored", std::string(kDefaultWheel) + "\r", "279,8;279,8", true},
    {"RoadRim", "603;32;35;20;58;58;2,4;3;3;12;12", "292,5;291,1", true},
    {"Asymmetric", "575;36;17,5;33,2;44;58;2,4;3;3;12;12", "276,5;274,9", true},
    {"BadText", "575;36;36a;36;37;37;2,4;3;3;12;12",
     "error: '36a' is not a valid floating point value.", false},
    // The window reads SpokeCount first, so its error wins over Erd's.
    {"WindowReadingOrder", "x;y;36;36;37;37;2,4;3;3;12;12",
     "error: 'y' is not a valid integer value.", false},
    {"ComputationFails", "575;0;36;36;37;37;2,4;3;3;12;12",
     "error: Floating point division by zero.", false},
    {"Overflow", "1E400;36;36;36;37;37;2,4;3;3;12;12", "error: Floating point overflow.", false},
    {"EmptyFieldIsInvalid", "575;36;;36;37;37;2,4;3;3;12;12",
     "error: '' is not a valid floating point value.", false},
    {"TooFewFields", "575;36;36", "error: line 7: expected 11 fields separated by ';', found 3",
     false},
    {"TooManyFields", std::string(kDefaultWheel) + ";1",
     "error: line 7: expected 11 fields separated by ';', found 12", false},
    {"EmptyLine", "", "error: line 7: expected 11 fields separated by ';', found 1", false},
    {"BlanksAreText", "575;36 ;36;36;37;37;2,4;3;3;12;12",
     "error: '36 ' is not a valid integer value.", false},
};

INSTANTIATE_TEST_SUITE_P(Table, BatchLineTest, testing::ValuesIn(kLines),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BatchTest, OneOutputLinePerInputLineAndLastLineWithoutNewline) {
    const auto [ok, output] =
        Run(std::string(kDefaultWheel) + "\r\n1;2\n\n" + "603;32;35;20;58;58;2,4;3;3;12;12");
    EXPECT_FALSE(ok);
    EXPECT_EQ(output,
              "279,8;279,8\n"
              "error: line 2: expected 11 fields separated by ';', found 2\n"
              "error: line 3: expected 11 fields separated by ';', found 1\n"
              "292,5;291,1\n");
}

TEST_F(BatchTest, AllComputedMeansSuccess) {
    EXPECT_EQ(Run(std::string(kDefaultWheel) + "\n"),
              std::make_pair(true, std::string("279,8;279,8\n")));
    EXPECT_EQ(Run(""), std::make_pair(true, std::string()));
}

// Lines longer than the read buffer are put together across reads.
TEST_F(BatchTest, LongLinesSpanReads) {
    std::string input;
    std::string expected;
    for (int i = 0; i < 3; ++i) {
        input += std::string(100000, ' ') + "575;36;36;36;37;37;2,4;3;3;12;12\n";
        expected += "279,8;279,8\n";
    }
    for (int i = 0; i < 20000; ++i) {
        input += std::string(kDefaultWheel) + "\n";
        expected += "279,8;279,8\n";
    }
    EXPECT_EQ(Run(input), std::make_pair(true, expected));
}

}  // namespace
