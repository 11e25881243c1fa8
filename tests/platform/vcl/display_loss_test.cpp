// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
#include "platform/vcl/qt/display_loss.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    // Becomes the last part of the test's name, so it must be unique in the table and made of
    // letters and digits.
    const char* name;
    int status;
    int connectionError;
    int exitStatus;
};

class ExitStatusOnDisplayLossTest : public testing::TestWithParam<Case> {};

TEST_P(ExitStatusOnDisplayLossTest, KeepsEveryFailureButTheEndOfTheSession) {
    EXPECT_EQ(ExitStatusOnDisplayLoss(GetParam().status, GetParam().connectionError),
              GetParam().exitStatus);
}

// One pair is changed: status 1 with XCB_CONN_ERROR becomes 0. Status 3 with the same error stays
// 3, and status 1 stays 1 without an error or with one of the other connection errors listed here.
const Case kCases[] = {
    {"ServerGone", 1, XCB_CONN_ERROR, 0},
    {"OtherExitWhileServerGone", 3, XCB_CONN_ERROR, 3},
    {"ZeroWhileServerGone", 0, XCB_CONN_ERROR, 0},
    {"FailureWithoutError", 1, 0, 1},
    {"OutOfMemory", 1, XCB_CONN_CLOSED_MEM_INSUFFICIENT, 1},
    {"RequestTooLong", 1, XCB_CONN_CLOSED_REQ_LEN_EXCEED, 1},
    {"ExtensionMissing", 1, XCB_CONN_CLOSED_EXT_NOTSUPPORTED, 1},
    {"ParseError", 1, XCB_CONN_CLOSED_PARSE_ERR, 1},
    {"InvalidScreen", 1, XCB_CONN_CLOSED_INVALID_SCREEN, 1},
    {"DescriptorPassingFailed", 1, XCB_CONN_CLOSED_FDPASSING_FAILED, 1},
    {"OtherExitOutOfMemory", 255, XCB_CONN_CLOSED_MEM_INSUFFICIENT, 255},
};

INSTANTIATE_TEST_SUITE_P(Table, ExitStatusOnDisplayLossTest, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
