// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
// ExpectTranslated(english, hungarian, where): a text of the build sheet has
// its Hungarian: present, not the English left in place, about as long, and
// naming every number the English names, as often.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>
#include <string_view>

#include "report/language.h"

namespace test_support {

using report::Language;

// The texts that are the same in both languages: no text, the units, and the
// rim's ERD, which Hungarian builders call so too.
inline const std::set<std::string_view> kSameInBoth = {"", "mm", "\u00b0", "GPa", "ERD"};

// The numbers a text names: each run of digits with its decimal separator
// (a point read as the comma) and its minus sign.
inline std::multiset<std::string> Numbers(std::string_view text) {
    std::multiset<std::string> numbers;
    const auto digit = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; };
    for (std::size_t i = 0; i < text.size();) {
        if (!digit(text[i])) {
            ++i;
            continue;
        }
        std::string number = i > 0 && text[i - 1] == '-' ? "-" : "";
        while (i < text.size() &&
               (digit(text[i]) || ((text[i] == ',' || text[i] == '.') && i + 1 < text.size() &&
                                   digit(text[i + 1]) && digit(text[i - 1])))) {
            number += text[i] == '.' ? ',' : text[i];
            ++i;
        }
        numbers.insert(number);
    }
    return numbers;
}

inline void ExpectTranslated(std::string_view english, std::string_view hungarian,
                             const std::string& where) {
    if (kSameInBoth.count(english) != 0) {
        EXPECT_EQ(hungarian, english) << where;
        return;
    }
    EXPECT_FALSE(hungarian.empty()) << where << ": " << english;
    EXPECT_NE(hungarian, english) << where;
    // Hungarian says as much as the English in about as many letters: a text
    // cut short is no translation.
    EXPECT_GE(4 * hungarian.size(), 3 * english.size()) << where << ": " << hungarian;
    // As often as the English names each.
    const std::multiset<std::string> given = Numbers(hungarian), named = Numbers(english);
    for (const std::string& number : named) {
        EXPECT_GE(given.count(number), named.count(number))
            << where << ": " << number << " missing from \"" << hungarian << "\"";
    }
}

inline void ExpectTranslated(const report::Words& words, const std::string& where) {
    ExpectTranslated(words.In(Language::English), words.In(Language::Hungarian), where);
}

inline void ExpectTranslated(const report::Sentence& sentence, const std::string& where) {
    ExpectTranslated(sentence.In(Language::English), sentence.In(Language::Hungarian), where);
}

}  // namespace test_support
