// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
// The sheet's texts as a test types them, and the parts of the module's JSON
// that a test reads.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "sheet/sheet_inputs.h"

namespace sheet_test {

// The sheet's texts as the page starts: each field's starting text.
inline sheet::SheetTexts StartingTexts() {
    sheet::SheetTexts texts;
    const auto fields = sheet::Fields();
    for (std::size_t i = 0; i < fields.size(); ++i) texts[i] = fields[i].start;
    return texts;
}

inline std::size_t FieldNamed(std::string_view key) {
    const auto fields = sheet::Fields();
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (fields[i].key == key) return i;
    }
    ADD_FAILURE() << "no field " << key;
    return 0;
}

inline sheet::SheetTexts TextsWith(
    const std::vector<std::pair<std::string_view, std::string>>& typed) {
    sheet::SheetTexts texts = StartingTexts();
    for (const auto& [key, text] : typed) texts[FieldNamed(key)] = text;
    return texts;
}

// The JSON text with every string's content taken out: its shape.
inline std::string Shape(std::string_view json) {
    std::string shape;
    bool inside = false;
    for (std::size_t i = 0; i < json.size(); ++i) {
        if (inside && json[i] == '\\') {
            ++i;
        } else if (json[i] == '"') {
            inside = !inside;
            shape += '"';
        } else if (!inside) {
            shape += json[i];
        }
    }
    return shape;
}

// Every value of "name": ... that is a string, as written in the JSON.
inline std::vector<std::string> Strings(std::string_view json, std::string_view name) {
    std::vector<std::string> values;
    // Appended: GCC 12 warns falsely of "\"" + std::string (-Wrestrict).
    std::string marker(1, '"');
    marker.append(name).append("\": \"");
    for (std::size_t at = json.find(marker); at != std::string_view::npos;
         at = json.find(marker, at + 1)) {
        std::size_t end = at + marker.size();
        while (json[end] != '"') end += json[end] == '\\' ? 2 : 1;
        values.emplace_back(json.substr(at + marker.size(), end - at - marker.size()));
    }
    return values;
}

// The length of the JSON value at the start of json: a string, an object or
// an array whole, or a number, true, false or null.
inline std::size_t ValueLength(std::string_view json) {
    int depth = 0;
    bool inside = false;
    for (std::size_t i = 0; i < json.size(); ++i) {
        const char c = json[i];
        if (inside) {
            if (c == '\\') {
                ++i;
            } else if (c == '"') {
                inside = false;
                if (depth == 0) return i + 1;
            }
        } else if (c == '"') {
            inside = true;
        } else if (c == '{' || c == '[') {
            ++depth;
        } else if (c == '}' || c == ']') {
            if (depth == 0) return i;
            if (--depth == 0) return i + 1;
        } else if (c == ',' && depth == 0) {
            return i;
        }
    }
    return json.size();
}

// The value of the first "key": in the JSON, as written; empty for none.
inline std::string Value(std::string_view json, std::string_view key) {
    std::string marker(1, '"');
    marker.append(key).append("\": ");
    const std::size_t at = json.find(marker);
    if (at == std::string_view::npos) return {};
    const std::string_view rest = json.substr(at + marker.size());
    return std::string(rest.substr(0, ValueLength(rest)));
}

// The items of a JSON array, each as written.
inline std::vector<std::string> Items(std::string_view array) {
    std::vector<std::string> items;
    if (array.size() < 2 || array.front() != '[') return items;
    std::string_view rest = array.substr(1, array.size() - 2);
    while (!rest.empty()) {
        while (!rest.empty() && (rest.front() == ' ' || rest.front() == ',')) rest.remove_prefix(1);
        if (rest.empty()) break;
        const std::size_t length = ValueLength(rest);
        items.emplace_back(rest.substr(0, length));
        rest.remove_prefix(length);
    }
    return items;
}

}  // namespace sheet_test
