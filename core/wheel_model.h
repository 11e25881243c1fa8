// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
// The wheel as its holes and the lacing between them: the rim's holes, each
// flange's holes, and which rim hole each flange hole's spoke runs to. Each
// spoke's turn angle (its flange hole against its rim hole, seen along the
// axle) follows from its own two holes, and its length from that angle.
// The classic wheel (docs/wheel-model.md) is the case whose holes are all
// evenly spaced: every spoke of a side then has the very angle that the
// window computes, to the bit.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/hub_lacing.h"
#include "core/wheel_parameters.h"
#include "platform/rtl/exceptions.h"

namespace core {

struct ModelSpoke {
    int32_t flangeHole;  // into its side's flange holes
    int32_t rimHole;     // into the rim's holes
    // 1: the rim hole lies clockwise (seen from the left) of the flange
    // hole, -1 the other way, 0 for a radial spoke.
    int32_t lean;
    int32_t turn;  // into its side's turns
};

struct ModelSide {
    // The spokes on the flange; for the classic wheel the spoke count halved
    // as the window halves it, so it may be negative or 0.
    int32_t spokes;
    int32_t crosses;
    // The side's different turn angles, radians, increasing; the classic
    // wheel has one. Angles are measured as the window measures them: a
    // whole turn is the window's constant K, not 2 pi.
    std::vector<double> turns;
    std::vector<int32_t> spokesOfTurn;  // how many spokes take each turn
    // Laid out spoke by spoke (ModelDetail::Spokes, or where the holes are
    // not evenly spaced): each flange hole's place, a fraction of a turn
    // clockwise from the top, and its spoke, in flange hole order.
    std::vector<double> flangeHoles;
    std::vector<ModelSpoke> laced;
    // Crossed with an odd number of spokes, which cannot alternate: all lean
    // one way, the left side's clockwise and the right side's against it.
    bool leansOneWay = false;
};

struct WheelModel {
    // The rim's holes, evenly spaced, hole 0 at the top; with an odd spoke
    // count and no counts per side, the last stays empty and the angles are
    // those of a rim with one hole fewer, as the window computes them.
    int32_t rimHoles;
    ModelSide left;
    ModelSide right;
};

enum class ModelDetail {
    Turns,   // the turns; spoke by spoke only where the holes require it
    Spokes,  // every spoke laid out, for a drawing (at most kMostSpokesPerSide a side)
};

// Why a lacing cannot be, with the numbers its words need: tarvelo-calc says
// Message(), and the build sheet words it in its language.
class ELacingRefused : public Exception {
  public:
    enum class Reason : uint8_t {
        CountsDoNotAdd,             // spokes and otherSpokes (left, right) and count
        FlangeWithoutSpokes,        // left
        OddPairs,                   // left, spokes
        PairGapTooWide,             // left, gapDegrees, spacingDegrees
        ExitOffsetNotStraightPull,  // left
        TooManyToLayOut,            // left, spokes, count: the most a side
    };
    struct Details {
        Reason reason;
        bool left = true;  // the flange refused, where one is
        int64_t spokes = 0;
        int64_t otherSpokes = 0;
        int64_t count = 0;
        double gapDegrees = 0;
        double spacingDegrees = 0;
    };
    ELacingRefused(const Details& details, std::string message)
        : Exception(std::move(message)), details_(details) {}
    const Details& Refusal() const { return details_; }

  private:
    Details details_;
};

// The wheel's holes and lacing. Raises, for the classic wheel, what the
// window's computation raises for its angles (EZeroDivide, EInvalidOp), the
// left side's first; and ELacingRefused with a builder's words where the
// lacing cannot be: counts per side that do not add up to the spoke count or leave
// a side without spokes, more than kMostSpokesPerSide spokes a side to lay
// out, pairs on a flange with an odd count, a pair's gap wider than the
// flange's even spacing, an exit offset on a flange that is not straight-pull.
WheelModel ModelWheel(const WheelParameters& wheel, const HubLacing& lacing, ModelDetail detail);

}  // namespace core
