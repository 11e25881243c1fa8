// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
#include "platform/vcl/title.h"

#include <gtest/gtest.h>

namespace {

struct Title {
    const char* path;
    const char* title;
    // GoogleTest finds this by argument-dependent lookup and names a failing row by its path;
    // without it the row would print as raw bytes.
    friend void PrintTo(const Title& row, std::ostream* os) { *os << row.path; }
};

class TitleTest : public testing::TestWithParam<Title> {};

TEST_P(TitleTest, FromExecutableName) {
    EXPECT_EQ(TitleFromExecutablePath(GetParam().path), GetParam().title);
}

// Together the rows pin the rule: drop the directory, cut the name at its first dot, keep the
// first letter and lowercase the rest, accented letters too. WHEEL.TOOL.EXE becomes WHEEL, then
// Wheel; tARVELO keeps its small t; .hidden leaves an empty title.
INSTANTIATE_TEST_SUITE_P(
    Table, TitleTest,
    testing::Values(Title{"/usr/bin/Tarvelo", "Tarvelo"},
                    Title{"C:\\Programs\\Tarvelo.exe", "Tarvelo"},
                    Title{"/opt/WHEEL.TOOL.EXE", "Wheel"}, Title{"/home/u/spokes.exe", "spokes"},
                    Title{"/home/u/spokes", "spokes"}, Title{"/x/TARVELO", "Tarvelo"},
                    Title{"relative/tARVELO", "tarvelo"}, Title{"/a.b/ÉKÜLLŐ", "Éküllő"},
                    Title{"/x/.hidden", ""}, Title{"/x/A", "A"}, Title{"noslash", "noslash"},
                    Title{"/dir/with.dot/Name", "Name"}));

}  // namespace
