// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
#include "report/json_writer.h"

#include "report/number_text.h"

namespace report {

namespace {

// The length of the well-formed UTF-8 sequence at the start of text, or 0.
std::size_t Utf8Length(std::string_view text) {
    const auto byte = [&text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char first = byte(0);
    std::size_t length;
    unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
    if (first < 0x80) return 1;
    if (first >= 0xC2 && first <= 0xDF) {
        length = 2;
    } else if (first >= 0xE0 && first <= 0xEF) {
        length = 3;
        if (first == 0xE0) low = 0xA0;
        if (first == 0xED) high = 0x9F;  // no surrogates
    } else if (first >= 0xF0 && first <= 0xF4) {
        length = 4;
        if (first == 0xF0) low = 0x90;
        if (first == 0xF4) high = 0x8F;  // nothing beyond U+10FFFF
    } else {
        return 0;
    }
    if (text.size() < length || byte(1) < low || byte(1) > high) return 0;
    for (std::size_t i = 2; i < length; ++i) {
        if (byte(i) < 0x80 || byte(i) > 0xBF) return 0;
    }
    return length;
}

// Opens the next item of an object or an array.
void Next(std::string& text) {
    if (text.size() > 1) text += ", ";
}

}  // namespace

std::string JsonString(std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out = "\"";
    while (!text.empty()) {
        const auto c = static_cast<unsigned char>(text[0]);
        const std::size_t length = Utf8Length(text);
        if (length == 0) {
            out += "\\ufffd";
            text.remove_prefix(1);
            continue;
        }
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20 || c == 0x7F) {
            out += "\\u00";
            out += kHex[c >> 4];
            out += kHex[c & 0xF];
        } else {
            out.append(text.substr(0, length));
        }
        text.remove_prefix(length);
    }
    return out + '"';
}

std::string JsonNumber(std::optional<double> value) {
    return value ? ShortestNumber(*value) : "null";
}

JsonObject& JsonObject::Raw(std::string_view key, std::string_view json) {
    Next(text_);
    text_.append("\"").append(key).append("\": ").append(json);
    return *this;
}

JsonObject& JsonObject::String(std::string_view key, std::string_view text) {
    return Raw(key, JsonString(text));
}

JsonObject& JsonObject::Number(std::string_view key, std::optional<double> value) {
    return Raw(key, JsonNumber(value));
}

JsonObject& JsonObject::Bool(std::string_view key, bool value) {
    return Raw(key, value ? "true" : "false");
}

std::string JsonObject::Close() { return std::move(text_) + '}'; }

JsonArray& JsonArray::Raw(std::string_view json) {
    Next(text_);
    text_.append(json);
    return *this;
}

std::string JsonArray::Close() { return std::move(text_) + ']'; }

}  // namespace report
