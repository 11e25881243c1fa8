// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
#include "sheet/plain_words.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "core/wheel_model.h"
#include "core/wheel_report.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/str_to_float.h"
#include "report/refusal_words.h"

namespace sheet {

namespace {

using report::Language;
using report::Pick;
using report::Words;

// The field as a builder names it.
Words FieldName(core::Member member) {
    using core::Member;
    switch (member) {
        case Member::Erd:
            return {"ERD", "ERD"};
        case Member::SpokeCount:
            return {"Spokes", "Küllők száma"};
        case Member::FlangeDistLeft:
            return {"Left flange distance", "Bal karima távolsága"};
        case Member::FlangeDistRight:
            return {"Right flange distance", "Jobb karima távolsága"};
        case Member::HoleCircleLeft:
            return {"Left hole circle", "Bal küllőlyuk-kör"};
        case Member::HoleCircleRight:
            return {"Right hole circle", "Jobb küllőlyuk-kör"};
        case Member::SpokeHole:
            return {"Spoke hole", "Küllőlyuk"};
        case Member::CrossesLeft:
            return {"Left crossings", "Bal oldali keresztezések"};
        case Member::CrossesRight:
            return {"Right crossings", "Jobb oldali keresztezések"};
        case Member::NippleLeft:
            return {"Left nipple length", "Bal oldali nipple hossz"};
        case Member::NippleRight:
            return {"Right nipple length", "Jobb oldali nipple hossz"};
    }
    return {"", ""};
}

// Whether text is a whole number too large for 32 bits, which the whole
// numbers' converter refuses in the words of a text that is no number.
bool WholeButTooLarge(std::string_view text) {
    try {
        const long double value = StrToFloat(text, ',');
        return value == std::trunc(value) && std::fabs(value) > std::numeric_limits<int32_t>::max();
    } catch (const Exception&) {
        return false;
    }
}

// Appended: GCC 12 warns falsely of "'" + std::string (-Wrestrict).
std::string Quoted(std::string_view text) {
    std::string quoted(1, '\'');
    quoted.append(text);
    quoted += '\'';
    return quoted;
}

// The text of the error being handled: in English the window's (Out of
// memory., ...); in Hungarian the same for the errors that reach the sheet,
// the window's for any other.
std::string ErrorText(Language language) {
    std::string text;
    WithCurrentError([&text, language](const Exception& error) {
        text = ReportText(error.Message());
        if (language == Language::English) return;
        if (dynamic_cast<const EZeroDivide*>(&error)) {
            text = "Lebegőpontos osztás nullával.";
        } else if (dynamic_cast<const EInvalidOp*>(&error)) {
            text = "Érvénytelen lebegőpontos művelet.";
        } else if (dynamic_cast<const EOutOfMemory*>(&error)) {
            text = "Elfogyott a memória.";
        }
    });
    return text;
}

}  // namespace

std::string TextNotRead(core::Member member, std::string_view text, Language language) {
    const std::string name = std::string(FieldName(member).In(language)) + ": ";
    const std::string quoted = Quoted(text);
    const bool whole = core::IsWholeNumber(member);
    try {
        throw;
    } catch (const EConvertError&) {
        if (text.find_first_not_of(" \t") == std::string_view::npos) {
            return name +
                   Pick(language,
                        whole ? "empty; it needs a whole number." : "empty; it needs a number.",
                        whole ? "üres; egész számot vár." : "üres; számot vár.");
        }
        if (whole && WholeButTooLarge(text)) {
            return name + Pick(language, quoted + " is too large: at most 2147483647.",
                               quoted + " túl nagy: legfeljebb 2147483647.");
        }
        return name + Pick(language,
                           quoted + (whole ? " is not a whole number." : " is not a number."),
                           quoted + (whole ? " nem egész szám." : " nem szám."));
    } catch (const EOverflow&) {
        return name +
               Pick(language, quoted + " is too large a number.", quoted + " túl nagy szám.");
    } catch (...) {
        return name + ErrorText(language);
    }
}

std::string WheelNotComputed(const core::WheelParameters& wheel, Language language) {
    // Half the spoke count is the spokes of a flange, by which the turn of
    // the lacing is divided.
    if (core::SpokesPerFlange(wheel.SpokeCount) == 0) {
        return std::string(
            Words{"A wheel needs at least 2 spokes.", "Egy kerékhez legalább 2 küllő kell."}.In(
                language));
    }
    const std::string cannot(
        Words{"This wheel cannot be computed: ", "Ez a kerék nem számolható ki: "}.In(language));
    try {
        throw;
    } catch (const EOverflow&) {
        return std::string(
            Words{"These sizes are too large to compute: a spoke's length would be "
                  "beyond any number the sheet holds.",
                  "Ezek a méretek túl nagyok a számoláshoz: a küllő hossza "
                  "meghaladna minden számot, amelyet a lap kezelni tud."}
                .In(language));
    } catch (const core::ELacingRefused& refused) {
        return cannot + ReportText(report::RefusalWords(refused).In(language));
    } catch (...) {
        return cannot + ErrorText(language);
    }
}

}  // namespace sheet
