// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
// The sheet's WebAssembly module: the page takes its layout once, hands over
// its texts one by one and takes all results at once as JSON text (see
// sheet_results.h); a tension round's texts likewise (sheet_round.h).
#include <emscripten/emscripten.h>

#include <new>
#include <string>

#include "platform/rtl/decimal_separator.h"
#include "report/language.h"
#include "sheet/sheet_results.h"
#include "sheet/sheet_round.h"

namespace {

// Texts read as tarvelo-calc reads them, whatever the browser's language:
// set once, before anything is read, as the window's constructor sets it.
[[maybe_unused]] const char kSeparatorSet = DecimalSeparator = ',';

sheet::SheetTexts texts;
sheet::RoundTexts roundTexts;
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

// A tension round's text `which` (0 the chart, 1 the tolerance, 2 the
// thread's pitch): `length` bytes of UTF-8 at `text`. False where there is
// no memory for it, as for SheetSetText.
EMSCRIPTEN_KEEPALIVE bool SheetSetRoundText(int which, const char* text, int length) {
    std::string* const fields[] = {&roundTexts.chart, &roundTexts.tolerance, &roundTexts.pitch};
    if (which >= 0 && which < 3) {
        try {
            fields[which]->assign(text, static_cast<std::size_t>(length));
        } catch (const std::bad_alloc&) {
            return false;
        }
    }
    return true;
}

// The reading of spoke `spoke` (from 1) of side `side` (0 left, 1 right) as
// typed, empty for none; a spoke beyond sheet::kMostReadSpokes is no
// wheel's. False where there is no memory for it, as for SheetSetText.
EMSCRIPTEN_KEEPALIVE bool SheetSetReading(int side, int spoke, const char* text, int length) {
    if (side < 0 || side > 1 || spoke < 1 ||
        static_cast<std::size_t>(spoke) > sheet::kMostReadSpokes) {
        return true;
    }
    auto& readings = roundTexts.readings[static_cast<std::size_t>(side)];
    const auto index = static_cast<std::size_t>(spoke - 1);
    try {
        if (readings.size() <= index) readings.resize(index + 1);
        readings[index].assign(text, static_cast<std::size_t>(length));
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

// Every reading empty, before a round's readings are set.
EMSCRIPTEN_KEEPALIVE void SheetClearReadings() {
    for (auto& readings : roundTexts.readings) readings = {};
}

// The round measured on the wheel of the texts set (sheet::SheetMeasure), in
// the language (as for SheetLayout), as a NUL-terminated UTF-8 JSON text
// that stays valid until the next call; null where there is no memory for it.
EMSCRIPTEN_KEEPALIVE const char* SheetMeasure(int language) {
    try {
        results = sheet::SheetMeasure(texts, roundTexts, LanguageOf(language));
    } catch (const std::bad_alloc&) {
        results = std::string();
        return nullptr;
    }
    return results.c_str();
}

}  // extern "C"
