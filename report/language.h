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

// A fixed text in each language, for a table's row.
class Words {
  public:
    constexpr Words(std::string_view english, std::string_view hungarian)
        : english_(english), hungarian_(hungarian) {}
    constexpr std::string_view In(Language language) const {
        switch (language) {
            case Language::English:
                return english_;
            case Language::Hungarian:
                return hungarian_;
        }
        return english_;
    }

  private:
    std::string_view english_;
    std::string_view hungarian_;
};

// A composed text in each language, each in its own word order.
class Sentence {
  public:
    Sentence(std::string english, std::string hungarian)
        : english_(std::move(english)), hungarian_(std::move(hungarian)) {}
    const std::string& In(Language language) const {
        switch (language) {
            case Language::English:
                return english_;
            case Language::Hungarian:
                return hungarian_;
        }
        return english_;
    }

  private:
    std::string english_;
    std::string hungarian_;
};

// One of two composed texts, each written in its language's word order.
inline std::string Pick(Language language, std::string english, std::string hungarian) {
    return Sentence(std::move(english), std::move(hungarian)).In(language);
}

}  // namespace report
