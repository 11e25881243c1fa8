// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
// A cursor over a text for the number conversions. Peeking past the end gives
// '\0', which no syntax rule accepts, so a NUL inside a text never matches
// either; AtEnd() looks at the position, not at the character.
#pragma once

#include <cstddef>
#include <string_view>

namespace rtl::detail {

inline bool IsDigit(char c) { return c >= '0' && c <= '9'; }

class TextScan {
  public:
    explicit TextScan(std::string_view text) : text_(text) {}

    char Peek(std::size_t ahead = 0) const {
        return pos_ + ahead < text_.size() ? text_[pos_ + ahead] : '\0';
    }
    bool AtEnd() const { return pos_ == text_.size(); }
    void Skip(std::size_t count) { pos_ += count; }
    bool Take(char c) {
        if (AtEnd() || text_[pos_] != c) return false;
        ++pos_;
        return true;
    }
    // Blanks are the space character only: tabs and other white space are text.
    void SkipBlanks() {
        while (Take(' ')) {
        }
    }
    std::size_t Position() const { return pos_; }

  private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

}  // namespace rtl::detail
