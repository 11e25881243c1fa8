// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
#include "report/json_writer.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>

namespace {

TEST(JsonString, EscapesAndKeepsItValid) {
    EXPECT_EQ(report::JsonString("279,8"), "\"279,8\"");
    // Only the quote and the backslash get a backslash before them; the comma above passes through
    // as it is.
    EXPECT_EQ(report::JsonString("a\"b\\c"), "\"a\\\"b\\\\c\"");
    EXPECT_EQ(report::JsonString("tab\there\nnew\x7f"), "\"tab\\u0009here\\u000anew\\u007f\"");
    // Every control character, the last of them and the first too.
    EXPECT_EQ(report::JsonString(std::string("\x1f\x00\x20", 3)), "\"\\u001f\\u0000 \"");
    EXPECT_EQ(report::JsonString("kerék \xE2\x80\x94 \xF0\x9F\x9A\xB2"),
              "\"kerék \xE2\x80\x94 \xF0\x9F\x9A\xB2\"");
    // A lone byte, a cut sequence, an overlong form, a surrogate: each byte U+FFFD.
    EXPECT_EQ(report::JsonString("\xE9t\xE2\x80"), "\"\\ufffdt\\ufffd\\ufffd\"");
    // Decoded leniently, these two bytes would give 0x2F, a slash.
    EXPECT_EQ(report::JsonString("\xC0\xAF"), "\"\\ufffd\\ufffd\"");
    // The three bytes would decode to U+D800, half of a surrogate pair.
    EXPECT_EQ(report::JsonString("\xED\xA0\x80"), "\"\\ufffd\\ufffd\\ufffd\"");
}

TEST(JsonObject, LaysOutItsItemsOnOneLine) {
    EXPECT_EQ(report::JsonObject().Close(), "{}");
    EXPECT_EQ(report::JsonArray().Close(), "[]");
    // Raw adds its text unquoted, so the closed array can be nested as a value below.
    const std::string array = report::JsonArray().String("a").Raw("1").Close();
    EXPECT_EQ(array, "[\"a\", 1]");
    // A missing number and an infinite one, which JSON cannot express, both keep their key and
    // become null.
    EXPECT_EQ(report::JsonObject()
                  .String("text", "x\"")
                  .Number("number", -100)
                  .Number("none", std::nullopt)
                  .Number("infinite", std::numeric_limits<double>::infinity())
                  .Bool("given", false)
                  .Raw("list", array)
                  .Close(),
              "{\"text\": \"x\\\"\", \"number\": -100, \"none\": null, \"infinite\": null, "
              "\"given\": false, \"list\": [\"a\", 1]}");
}

}  // namespace
