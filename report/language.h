// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
// The languages the build sheet speaks, and texts written in each of them
// side by side: a text cannot be written without its Hungarian.
// tarvelo-calc speaks English only.
#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace report {

enum class Language { English, Hungarian };

// A text in each language, side by side.
template <class Text>
class InEachLanguage {
  public:
    constexpr InEachLanguage(Text english, Text hungarian)
        : english_(std::move(english)), hungarian_(std::move(hungarian)) {}
    constexpr const Text& In(Language language) const {
        switch (language) {
            case Language::English:
                return english_;
            case Language::Hungarian:
                return hungarian_;
        }
        return english_;
    }

  private:
    Text english_;
    Text hungarian_;
};

// A fixed text, for a table's row.
using Words = InEachLanguage<std::string_view>;
// A composed text, each language in its own word order.
using Sentence = InEachLanguage<std::string>;

// One of two composed texts, each written in its language's word order.
inline std::string Pick(Language language, std::string english, std::string hungarian) {
    return Sentence(std::move(english), std::move(hungarian)).In(language);
}

}  // namespace report
