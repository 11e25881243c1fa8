// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
#include "sheet/sheet_inputs.h"

#include <algorithm>

#include "core/read_member.h"
#include "platform/rtl/exceptions.h"
#include "report/spoke_count.h"
#include "sheet/plain_words.h"

namespace sheet {

namespace {

using report::Language;
using report::Pick;

constexpr char kComma = ',';

std::string WithCommas(std::string text) {
    std::replace(text.begin(), text.end(), '.', kComma);
    return text;
}

// Replaces text by the form of it that the member reads, or returns the
// message for the text as typed.
std::optional<std::string> ReadMemberText(core::Member member, std::string& text,
                                          Language language) {
    std::optional<std::string> message;
    for (const std::string& candidate : {text, WithCommas(text)}) {
        core::WheelParameters scratch;
        try {
            core::ReadMember(scratch, member, candidate);
            text = candidate;
            return std::nullopt;
        } catch (...) {
            if (!message) message = TextNotRead(member, text, language);
        }
    }
    return message;
}

// Stores the option's value from text, as it stands or with commas; returns
// whether either reads.
bool ReadValue(const report::ValueOption& option, const std::string& text,
               core::ReportOptions& options) {
    return option.store(text, kComma, options) || option.store(WithCommas(text), kComma, options);
}

// The rim offset moves the rim, and the hub's drilling and lacing place
// the holes: the whole wheel depends on them.
bool ShapesTheWheel(const report::ValueOption& option) {
    return option.id == report::ValueOptionId::RimOffset ||
           option.section == report::OptionSection::HubAndLacing;
}

report::Words SectionTitle(report::OptionSection section) {
    switch (section) {
        case report::OptionSection::Report:
            return {"", ""};
        case report::OptionSection::HubAndLacing:
            return {"Hub and lacing", "Agy és fűzés"};
    }
    return {"", ""};
}

std::size_t FieldOf(report::ValueOptionId id) {
    for (std::size_t i = 0; i < report::kValueOptions.size(); ++i) {
        if (report::kValueOptions[i].id == id) return core::kMemberCount + i;
    }
    return kFieldCount;
}

constexpr auto kSpokeCount = static_cast<std::size_t>(core::Member::SpokeCount);

// What an empty count field stands for: a flange without its count takes the
// rest of the spokes beside the other's, or half of them, as the window halves
// them; an empty spoke count the flanges' spokes added.
void SpokePlaceholders(const SheetTexts& texts, Language language, InputReading& read) {
    const core::HubLacing& lacing = read.options.lacing;
    const std::size_t left = FieldOf(report::ValueOptionId::SpokesLeft);
    const std::size_t right = FieldOf(report::ValueOptionId::SpokesRight);
    const std::optional<int32_t> count = report::SpokeCountValue(read.wheelTexts[kSpokeCount]);
    const auto flange = [&](std::size_t field, const std::optional<int32_t>& other) {
        if (!texts[field].empty()) return;
        if (!count) {
            read.placeholders[field] = Pick(language, "half the spokes", "a küllők fele");
        } else if (other) {
            const std::string rest = std::to_string(static_cast<int64_t>(*count) - *other);
            read.placeholders[field] =
                Pick(language, rest + ", the rest of the spokes", rest + ", a maradék küllő");
        } else {
            const std::string half = std::to_string(*count / 2);
            read.placeholders[field] =
                Pick(language, half + ", half the spokes", half + ", a küllők fele");
        }
    };
    flange(left, lacing.right.spokes);
    flange(right, lacing.left.spokes);
    // Empty without both flanges' counts, it has no fallback: nothing to say.
    if (texts[kSpokeCount].empty()) {
        const std::string& sum = read.wheelTexts[kSpokeCount];
        read.placeholders[kSpokeCount] = lacing.left.spokes && lacing.right.spokes
                                             ? Pick(language, sum + ", the flanges\u2019 spokes",
                                                    sum + ", a karimák küllői együtt")
                                             : "";
    }
}

}  // namespace

std::array<Field, kFieldCount> Fields() {
    std::array<Field, kFieldCount> fields;
    for (std::size_t i = 0; i < core::kMemberCount; ++i) {
        const report::WheelOption& option = report::kWheelOptions[i];
        const bool right = core::IsRightPartner(option.member);
        fields[i] = {report::LinkKey(option.name),
                     option.label,
                     option.unit,
                     right ? "" : std::string(core::DefaultText(option.member)),
                     core::IsWholeNumber(option.member),
                     std::nullopt,
                     std::nullopt,
                     {},
                     {},
                     false,
                     {"", ""}};
    }
    for (const core::MirrorPair& pair : core::kMirrorPairs) {
        fields[static_cast<std::size_t>(pair.right)].partner = static_cast<std::size_t>(pair.left);
    }
    for (std::size_t i = 0; i < report::kValueOptions.size(); ++i) {
        const report::ValueOption& option = report::kValueOptions[i];
        fields[core::kMemberCount + i] = {report::LinkKey(option.name),
                                          option.label,
                                          option.unit,
                                          report::DefaultText(option, kComma),
                                          option.wholeNumber,
                                          std::nullopt,
                                          option.id,
                                          option.choices,
                                          option.choiceWords,
                                          option.flag,
                                          SectionTitle(option.section)};
    }
    return fields;
}

InputReading ReadSheetInputs(const SheetTexts& texts, Language language) {
    InputReading read;
    read.wheelRead = true;
    for (std::size_t i = 0; i < report::kValueOptions.size(); ++i) {
        const report::ValueOption& option = report::kValueOptions[i];
        const std::string& text = texts[core::kMemberCount + i];
        if (text.empty() || ReadValue(option, text, read.options)) continue;
        const std::string needs(option.sheetNeeds.In(language));
        read.errors[core::kMemberCount + i] =
            option.choices.empty() ? needs : needs + report::ChoiceList(option, language) + '.';
        if (ShapesTheWheel(option)) read.wheelRead = false;
    }
    std::copy(texts.begin(), texts.begin() + core::kMemberCount, read.wheelTexts.begin());
    if (const auto error =
            report::SettleSpokeCount(read.options.lacing, !texts[kSpokeCount].empty(), false,
                                     read.wheelTexts[kSpokeCount])) {
        // Beside the right flange's count where both are given, the last of
        // the three fields; else beside the one given.
        read.errors[FieldOf(read.options.lacing.right.spokes ? report::ValueOptionId::SpokesRight
                                                             : report::ValueOptionId::SpokesLeft)] =
            error->sheet.In(language);
        read.wheelRead = false;
    }
    for (const core::MirrorPair& pair : core::kMirrorPairs) {
        auto& right = read.wheelTexts[static_cast<std::size_t>(pair.right)];
        if (right.empty()) right = read.wheelTexts[static_cast<std::size_t>(pair.left)];
    }
    for (std::size_t i = 0; i < core::kMemberCount; ++i) {
        const auto member = static_cast<core::Member>(i);
        const auto message = ReadMemberText(member, read.wheelTexts[i], language);
        if (!message) continue;
        read.wheelRead = false;
        // A right-side text taken from its partner fails with the partner,
        // whose field says so.
        if (!texts[i].empty() || !core::IsRightPartner(member)) read.errors[i] = message;
    }
    SpokePlaceholders(texts, language, read);
    read.allRead =
        read.wheelRead && std::none_of(read.errors.begin(), read.errors.end(),
                                       [](const auto& error) { return error.has_value(); });
    return read;
}

core::WheelReport ReportOf(const InputReading& read) {
    core::WheelTexts texts;
    for (std::size_t i = 0; i < texts.size(); ++i) texts[i] = read.wheelTexts[i];
    return core::ReportWheel(texts, read.options);
}

}  // namespace sheet
