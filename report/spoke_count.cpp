// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
#include "report/spoke_count.h"

#include "core/read_member.h"
#include "platform/rtl/exceptions.h"

namespace report {

std::optional<int32_t> SpokeCountValue(const std::string& count) {
    core::WheelParameters scratch;
    try {
        core::ReadMember(scratch, core::Member::SpokeCount, count);
    } catch (const Exception&) {
        return std::nullopt;
    }
    return scratch.SpokeCount;
}

std::optional<SpokeCountError> SettleSpokeCount(const core::HubLacing& lacing, bool countGiven,
                                                bool countLater, std::string& count) {
    const auto& left = lacing.left.spokes;
    const auto& right = lacing.right.spokes;
    if (!left && !right) return std::nullopt;
    if (left && right) {
        const int64_t sum = static_cast<int64_t>(*left) + *right;
        if (!countGiven) {
            count = std::to_string(sum);
            return std::nullopt;
        }
        const auto value = SpokeCountValue(count);
        if (!value || *value == sum) return std::nullopt;
        const std::string total = std::to_string(sum);
        const std::string l = std::to_string(*left), r = std::to_string(*right);
        return SpokeCountError{
            "options '--spokes-left' and '--spokes-right' add up to " + total +
                ", not to '--spokes' " + count,
            {"The spokes on the left and the right flange, " + l + " and " + r + ", add up to " +
                 total + ", not to the number of spokes, " + count + ".",
             "A bal és a jobb karima küllői (" + l + " és " + r + ") összesen " + total +
                 ", ez nem egyezik a küllők számával (" + count + ")."}};
    }
    if (countGiven || countLater) return std::nullopt;
    const std::string given = left ? "left" : "right";
    const std::string other = left ? "right" : "left";
    return SpokeCountError{
        "option '--spokes-" + given + "' needs '--spokes-" + other + "' or '--spokes' beside it",
        {"The spokes on the " + given + " flange need those on the " + other +
             " flange or the number of spokes beside them.",
         std::string(left ? "A bal karima küllőinek száma mellé a jobb karimáé"
                          : "A jobb karima küllőinek száma mellé a bal karimáé") +
             " vagy a küllők száma is kell."}};
}

}  // namespace report
