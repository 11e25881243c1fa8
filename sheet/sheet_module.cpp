// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
// The sheet's WebAssembly module: the page hands over its texts one by one
// and takes all results at once as JSON text (see sheet_results.h).
#include <emscripten/emscripten.h>

#include <string>

#include "cli/json_report.h"
#include "platform/rtl/decimal_separator.h"
#include "sheet/sheet_results.h"

namespace {

sheet::SheetTexts texts;
std::string results;

}  // namespace

extern "C" {

// Field `field`'s text: `length` bytes of UTF-8 at `text`.
EMSCRIPTEN_KEEPALIVE void SheetSetText(int field, const char* text, int length) {
    if (field >= 0 && static_cast<std::size_t>(field) < texts.size()) {
        texts[static_cast<std::size_t>(field)].assign(text, static_cast<std::size_t>(length));
    }
}

// Each field's starting text and whether it takes whole numbers only, as a
// NUL-terminated UTF-8 JSON text, [{"text": "575", "wholeNumber": false},
// ...], that stays valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* SheetFieldStarts() {
    DecimalSeparator = ',';
    results = "[";
    for (const sheet::FieldStart& start : sheet::FieldStarts()) {
        if (results.size() > 1) results += ", ";
        results += "{\"text\": " + cli::JsonString(start.text) +
                   ", \"wholeNumber\": " + (start.wholeNumber ? "true" : "false") + '}';
    }
    results += ']';
    return results.c_str();
}

// The results of the texts set, as a NUL-terminated UTF-8 JSON text that
// stays valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* SheetCompute() {
    // Texts as tarvelo-calc reads them, whatever the browser's language.
    DecimalSeparator = ',';
    results = sheet::SheetResults(texts);
    return results.c_str();
}

}  // extern "C"
