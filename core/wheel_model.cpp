// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
//
// Angles here are measured in the window's measure, a whole turn being
// kTurn. A side with h spokes on its flange would have its flange holes
// and its rim holes evenly spaced, a step of kTurn / h apart; each hole's
// deviation from that even place is what makes its spoke's angle differ
// from the window's a = c * kTurn / h. For spoke k, leaning s (+1 or -1),
// running from flange hole k to the side's rim hole r = k + s c:
//   a_k = c * kTurn / h + s * (rim_r - flange_k - phase)
// where rim_r and flange_k are the holes' deviations and phase is how far
// the hub turns until the leading and the trailing spokes take the same
// mean angle. Where every hole lies in its even place every deviation is 0
// and a_k is the window's angle to the bit.
#include "core/wheel_model.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>

#include "core/spoke_line.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/extended_math.h"
#include "platform/rtl/float_to_str.h"

namespace core {

namespace {

using rtl::ExtendedAdd;
using rtl::ExtendedDiv;
using rtl::ExtendedMul;
using rtl::ExtendedSub;

std::string Count(int64_t n) { return std::to_string(n); }

using Reason = ELacingRefused::Reason;

// One side as the model lays it out.
struct SideInput {
    const char* name;  // "left" or "right", for messages
    int32_t spokes;    // h, as the window halves it for the classic wheel
    int32_t crosses;   // c
    int32_t lean;      // +1 for the left side, -1 for the right: how one-way spokes lean
    std::optional<double> pairGapDegrees;
    bool Left() const { return lean > 0; }
};

int32_t Magnitude(int32_t spokes) {
    return static_cast<int32_t>(std::llabs(static_cast<int64_t>(spokes)));
}

// The rim holes of each side, increasing: the side with fewer spokes takes
// its holes spread as evenly as the counts allow (hole j where j * m mod n
// < m: every other hole for equal counts, every third for 2:1), beginning
// with hole 0; the left side where the counts are equal.
struct RimShare {
    std::vector<int32_t> left;
    std::vector<int32_t> right;
};

RimShare ShareRim(int32_t left, int32_t right) {
    const int64_t n = static_cast<int64_t>(left) + right;
    const int64_t fewer = std::min(left, right);
    const bool leftHasFewer = left <= right;
    RimShare share;
    for (int64_t j = 0; j < n; ++j) {
        const bool toFewer = j * fewer % n < fewer;
        (toFewer == leftHasFewer ? share.left : share.right).push_back(static_cast<int32_t>(j));
    }
    return share;
}

// One way of lacing a side: which way its first spoke leans, and which
// holes of the flange make a pair (0 and 1, or 1 and 2).
struct Lacing {
    int32_t firstLean;
    int32_t pairPhase;
};

struct LacedSide {
    std::vector<double> turnOf;  // spoke by spoke, in flange hole order
    std::vector<ModelSpoke> spokes;
    std::vector<double> flangeHoles;
    long double sum = 0;  // of the turns
};

LacedSide Lace(const SideInput& side, const std::vector<int32_t>& rim, int32_t rimHoles,
               double base, bool alternate, const Lacing& lacing) {
    const int32_t h = static_cast<int32_t>(rim.size());
    const int64_t n = rimHoles;
    const long double step = ExtendedDiv(kTurn, h);
    // A rim hole's deviation, in units of kTurn / (n h): exact integers, so
    // that evenly spaced holes deviate by exactly 0.
    const long double unit = ExtendedDiv(kTurn, static_cast<long double>(n) * h);
    const auto rimDeviation = [&](int32_t r) {
        const int64_t units =
            static_cast<int64_t>(rim[r] - rim[0]) * h - static_cast<int64_t>(r) * n;
        return ExtendedMul(static_cast<long double>(units), unit);
    };
    // Each hole of a pair lies half of what the pair's gap lacks of the
    // even step nearer to its partner.
    long double pairShift = 0;
    if (side.pairGapDegrees) {
        const long double gap = ExtendedDiv(ExtendedMul(*side.pairGapDegrees, kTurn), 360);
        pairShift = ExtendedMul(ExtendedSub(step, gap), 0.5L);
    }
    const auto flangeDeviation = [&](int32_t k) -> long double {
        if (!side.pairGapDegrees) return 0;
        return (k - lacing.pairPhase + 2) % 2 == 0 ? pairShift : -pairShift;
    };
    LacedSide laced;
    std::vector<int32_t> rimOf(h);
    std::vector<int32_t> leanOf(h);
    std::vector<long double> deviation(h);
    long double sums[2] = {0, 0};
    int64_t counts[2] = {0, 0};
    for (int32_t k = 0; k < h; ++k) {
        const int32_t lean = side.crosses == 0 ? 0
                             : alternate       ? (k % 2 == 0 ? lacing.firstLean : -lacing.firstLean)
                                               : side.lean;
        const int64_t r = ((k + static_cast<int64_t>(lean) * side.crosses) % h + h) % h;
        rimOf[k] = static_cast<int32_t>(r);
        leanOf[k] = lean;
        deviation[k] = ExtendedSub(rimDeviation(static_cast<int32_t>(r)), flangeDeviation(k));
        sums[lean < 0] = ExtendedAdd(sums[lean < 0], deviation[k]);
        ++counts[lean < 0];
    }
    // The hub turns until the leading and the trailing spokes lean by the
    // same mean angle; spokes of one lean take the mean of all.
    const auto mean = [&](int i) {
        return counts[i] == 0 ? 0.0L : ExtendedDiv(sums[i], counts[i]);
    };
    const long double phase = counts[0] > 0 && counts[1] > 0
                                  ? ExtendedMul(ExtendedAdd(mean(0), mean(1)), 0.5L)
                                  : mean(counts[0] > 0 ? 0 : 1);
    for (int32_t k = 0; k < h; ++k) {
        const long double off = ExtendedSub(deviation[k], phase);
        const double turn = rtl::RoundToDouble(ExtendedAdd(base, leanOf[k] < 0 ? -off : off));
        laced.turnOf.push_back(turn);
        laced.sum = ExtendedAdd(laced.sum, turn);
        laced.spokes.push_back({k, rim[rimOf[k]], leanOf[k], 0});
        const long double place = ExtendedAdd(
            ExtendedAdd(ExtendedDiv(rim[0], static_cast<long double>(n)), ExtendedDiv(k, h)),
            ExtendedDiv(ExtendedAdd(flangeDeviation(k), phase), kTurn));
        laced.flangeHoles.push_back(static_cast<double>(place));
    }
    return laced;
}

// The side laid out spoke by spoke, laced so that its pairs run apart (the
// largest mean turn) or together (the smallest); of equal lacings the first.
ModelSide LaySide(const SideInput& side, const std::vector<int32_t>& rim, int32_t rimHoles,
                  double base, PairLacing pairs) {
    const int32_t h = static_cast<int32_t>(rim.size());
    const bool alternate = h % 2 == 0;
    std::vector<Lacing> lacings;
    for (int32_t lean : {1, -1}) {
        for (int32_t phase : {0, 1}) {
            if (phase == 1 && !side.pairGapDegrees) continue;
            if (lean == -1 && !(alternate && side.crosses != 0)) continue;
            lacings.push_back({lean, phase});
        }
    }
    std::optional<LacedSide> best;
    for (const Lacing& lacing : lacings) {
        LacedSide laced = Lace(side, rim, rimHoles, base, alternate, lacing);
        // Compared by magnitude: a negative crossing count turns the other way.
        const long double score = side.crosses < 0 ? -laced.sum : laced.sum;
        const long double bestScore = !best ? 0 : side.crosses < 0 ? -best->sum : best->sum;
        const bool better = pairs == PairLacing::Apart ? score > bestScore : score < bestScore;
        if (!best || better) best = std::move(laced);
    }
    ModelSide model{side.spokes, side.crosses, {}, {}, std::move(best->flangeHoles), {}, false};
    model.leansOneWay = !alternate && side.crosses != 0;
    model.turns = best->turnOf;
    std::sort(model.turns.begin(), model.turns.end());
    model.turns.erase(std::unique(model.turns.begin(), model.turns.end()), model.turns.end());
    model.spokesOfTurn.assign(model.turns.size(), 0);
    for (std::size_t k = 0; k < best->spokes.size(); ++k) {
        ModelSpoke spoke = best->spokes[k];
        spoke.turn = static_cast<int32_t>(
            std::lower_bound(model.turns.begin(), model.turns.end(), best->turnOf[k]) -
            model.turns.begin());
        ++model.spokesOfTurn[static_cast<std::size_t>(spoke.turn)];
        model.laced.push_back(spoke);
    }
    return model;
}

// Every spoke of an evenly drilled side takes the window's angle.
ModelSide EvenSide(const SideInput& side, double base) {
    return {side.spokes, side.crosses, {base}, {Magnitude(side.spokes)}, {}, {}, false};
}

void CheckCount(const SideInput& side) {
    if (side.spokes < 1) {
        throw ELacingRefused({Reason::FlangeWithoutSpokes, side.Left()},
                             "The " + std::string(side.name) +
                                 " flange has no spokes: the spokes per side must add up to the "
                                 "spoke count with at least 1 on each.");
    }
}

// Whether the flange can be drilled as given, with h spokes.
void CheckDrilling(const SideInput& side, const FlangeLacing& flange, int32_t h) {
    const std::string name = side.name;
    if (flange.pairGapDegrees) {
        if (h % 2 != 0) {
            throw ELacingRefused({Reason::OddPairs, side.Left(), h},
                                 "The " + name + " flange's holes cannot come in pairs: it has " +
                                     Count(h) + " spokes, an odd number.");
        }
        if (*flange.pairGapDegrees > 360.0 / h) {
            ELacingRefused::Details details{Reason::PairGapTooWide, side.Left()};
            details.gapDegrees = *flange.pairGapDegrees;
            details.spacingDegrees = 360.0 / h;
            throw ELacingRefused(details, "The " + name + " flange's pairs cannot be " +
                                              FloatToStr(details.gapDegrees, '.') +
                                              " degrees apart: its holes are " +
                                              FloatToStr(details.spacingDegrees, '.') +
                                              " degrees apart when evenly spaced.");
        }
    }
    if (flange.exitOffset != 0 && !flange.straightPull) {
        throw ELacingRefused(
            {Reason::ExitOffsetNotStraightPull, side.Left()},
            "The " + name + " flange has an exit offset but is not straight-pull.");
    }
}

void CheckLaidOut(const SideInput& side, int32_t h) {
    if (h > kMostSpokesPerSide) {
        throw ELacingRefused({Reason::TooManyToLayOut, side.Left(), h, 0, kMostSpokesPerSide},
                             "The " + std::string(side.name) + " flange has " + Count(h) +
                                 " spokes; Tarvelo laces at most " + Count(kMostSpokesPerSide) +
                                 " a side hole by hole.");
    }
}

}  // namespace

WheelModel ModelWheel(const WheelParameters& wheel, const HubLacing& lacing, ModelDetail detail) {
    rtl::ExtendedPrecisionScope extended;
    const bool evenCounts = !lacing.left.spokes && !lacing.right.spokes;
    int32_t left = wheel.SpokeCount / 2;
    int32_t right = left;
    if (!evenCounts) {
        const int64_t total = wheel.SpokeCount;
        const int64_t l = lacing.left.spokes ? *lacing.left.spokes : total - *lacing.right.spokes;
        const int64_t r = lacing.right.spokes ? *lacing.right.spokes : total - *lacing.left.spokes;
        if (l + r != total) {
            throw ELacingRefused({Reason::CountsDoNotAdd, true, l, r, total},
                                 "The spokes per side, " + Count(l) + " and " + Count(r) +
                                     ", add up to " + Count(l + r) + ", not to the spoke count " +
                                     Count(total) + ".");
        }
        left = static_cast<int32_t>(std::clamp<int64_t>(l, -1, kMostSpokesPerSide + 1));
        right = static_cast<int32_t>(std::clamp<int64_t>(r, -1, kMostSpokesPerSide + 1));
    }
    const SideInput leftInput{"left", left, wheel.CrossesLeft, 1, lacing.left.pairGapDegrees};
    const SideInput rightInput{"right", right, wheel.CrossesRight, -1, lacing.right.pairGapDegrees};
    if (!evenCounts) {
        CheckCount(leftInput);
        CheckCount(rightInput);
    }
    // The window's angles, the left side's first: for the classic wheel they
    // raise as the window does.
    const double leftBase = TurnAngle(wheel.CrossesLeft, left);
    const double rightBase = TurnAngle(wheel.CrossesRight, right);
    const int32_t leftSpokes = Magnitude(left);
    const int32_t rightSpokes = Magnitude(right);
    CheckDrilling(leftInput, lacing.left, leftSpokes);
    CheckDrilling(rightInput, lacing.right, rightSpokes);
    const bool evenHoles =
        evenCounts && !lacing.left.pairGapDegrees && !lacing.right.pairGapDegrees;
    WheelModel model{};
    model.rimHoles = evenCounts ? Magnitude(wheel.SpokeCount) : left + right;
    if (evenHoles && detail == ModelDetail::Turns) {
        model.left = EvenSide(leftInput, leftBase);
        model.right = EvenSide(rightInput, rightBase);
        return model;
    }
    CheckLaidOut(leftInput, leftSpokes);
    CheckLaidOut(rightInput, rightSpokes);
    const RimShare share = ShareRim(leftSpokes, rightSpokes);
    const int32_t spoked = leftSpokes + rightSpokes;
    model.left = LaySide(leftInput, share.left, spoked, leftBase, lacing.pairs);
    model.right = LaySide(rightInput, share.right, spoked, rightBase, lacing.pairs);
    return model;
}

}  // namespace core
