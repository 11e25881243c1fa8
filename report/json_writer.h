// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
// JSON text on one line, as every writer of the report lays it out: ", "
// between items and ": " after a key.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace report {

// Takes any bytes; returns them as a JSON string, quotes included. Bytes that
// are not UTF-8 become U+FFFD, so that the output is always valid JSON.
std::string JsonString(std::string_view text);

// A number as ShortestNumber writes it; null for none, an infinity or a NaN.
std::string JsonNumber(std::optional<double> value);

// Builds one object: {"key": value, ...}, the keys in the order added. A key
// is the program's own text, written as it stands.
class JsonObject {
  public:
    // A value that is JSON text already.
    JsonObject& Raw(std::string_view key, std::string_view json);
    JsonObject& String(std::string_view key, std::string_view text);
    JsonObject& Number(std::string_view key, std::optional<double> value);
    JsonObject& Bool(std::string_view key, bool value);
    // The object, closed. The builder is spent.
    std::string Close();

  private:
    std::string text_ = "{";
};

// Builds one array: [item, ...].
class JsonArray {
  public:
    // An item that is JSON text already.
    JsonArray& Raw(std::string_view json);
    JsonArray& String(std::string_view text) { return Raw(JsonString(text)); }
    // The array, closed. The builder is spent.
    std::string Close();

  private:
    std::string text_ = "[";
};

}  // namespace report
