// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
// The sheet's WebAssembly module: the page takes its layout once, hands over
// its texts one by one and takes all results at once as JSON text (see
// sheet_results.h).
#include <emscripten/emscripten.h>

#include <new>
#include <string>

#include "platform/rtl/decimal_separator.h"
#include "report/language.h"
#include "sheet/sheet_results.h"

namespace {

// Texts read as tarvelo-calc reads them, whatever the browser's language:
// set once, before anything is read, as the window's constructor sets it.
[[maybe_unused]] const char kSeparatorSet = DecimalSeparator = ',';

sheet::SheetTexts texts;
std::string results;

// The page's language: 1 Hungarian, anything else English.
report::Language LanguageOf(int language) {
    return language == 1 ? report::Language::Hungarian : report::Language::English;
}

}  // namespace

extern "C" {

// The page's fields and rows (SheetLayout) in the language (0 English, 1
// Hungarian), as a NUL-terminated UTF-8 JSON text that stays valid until the
// next call. The page calls it first, and again for another language.
EMSCRIPTEN_KEEPALIVE const char* SheetLayout(int language) {
    results = sheet::SheetLayout(LanguageOf(language));
    return results.c_str();
}

// Field `field`'s text: `length` bytes of UTF-8 at `text`. False where
// there is no memory for it: the field keeps its text before, which
// SheetCompute must not be asked to read.
EMSCRIPTEN_KEEPALIVE bool SheetSetText(int field, const char* text, int length) {
    if (field >= 0 && static_cast<std::size_t>(field) < texts.size()) {
        try {
            texts[static_cast<std::size_t>(field)].assign(text, static_cast<std::size_t>(length));
        } catch (const std::bad_alloc&) {
            return false;
        }
    }
    return true;
}

// The results of the texts set, their words in the language (as for
// SheetLayout), as a NUL-terminated UTF-8 JSON text that stays valid until
// the next call; null where there is no memory for them.
EMSCRIPTEN_KEEPALIVE const char* SheetCompute(int language) {
    try {
        results = sheet::SheetResults(texts, LanguageOf(language));
    } catch (const std::bad_alloc&) {
        results = std::string();  // the last results' memory back too
        return nullptr;
    }
    return results.c_str();
}

}  // extern "C"
