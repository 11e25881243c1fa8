// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
#include "platform/rtl/extended_math.h"

#include <gtest/gtest.h>

#include <cstring>

#include "platform/rtl/exceptions.h"

namespace {

using rtl::ExtendedSinCos;
using rtl::RoundToDouble;
using rtl::SineCosine;
using rtl::TruncateToInt64;

#ifdef TARVELO_X87
long double Fsin(long double x) {
    asm("fsin" : "+t"(x));
    return x;
}
long double Fcos(long double x) {
    asm("fcos" : "+t"(x));
    return x;
}
bool SameBits(long double a, long double b) { return std::memcmp(&a, &b, 10) == 0; }

// The calculation takes both from one instruction; it must give what the two
// separate instructions give, to the last bit, for every angle a wheel can have.
TEST(ExtendedSinCos, MatchesTheSeparateInstructions) {
    for (int crosses = -12; crosses <= 12; ++crosses) {
        for (int spokesPerFlange = -40; spokesPerFlange <= 40; ++spokesPerFlange) {
            if (spokesPerFlange == 0) continue;
            const double a = static_cast<double>(static_cast<long double>(crosses) * 6.2831852 /
                                                 spokesPerFlange);
            const SineCosine both = ExtendedSinCos(a);
            EXPECT_TRUE(SameBits(both.sine, Fsin(a))) << a;
            EXPECT_TRUE(SameBits(both.cosine, Fcos(a))) << a;
        }
    }
    for (double a : {1e10, -1.4e10, 3.0e-300, 7.0}) {
        EXPECT_TRUE(SameBits(ExtendedSinCos(a).sine, Fsin(a))) << a;
        EXPECT_TRUE(SameBits(ExtendedSinCos(a).cosine, Fcos(a))) << a;
    }
}
#endif

// Each result below is the exact one rounded once to a 64-bit significand,
// worked out with exact rational arithmetic; the x87 unit gives it, and so
// must the portable path. For each, the exact result lies just beside a
// midpoint between neighbouring extended values, so near that binary128
// rounds it onto the midpoint, and rounding that again to 64 bits (ties to
// even) would give the other neighbour.
struct Operation {
    const char* name;
    long double (*apply)(long double, long double);
    long double a;
    long double b;
    long double exact;
    friend void PrintTo(const Operation& row, std::ostream* os) { *os << row.name; }
};

class ExtendedRoundingTest : public testing::TestWithParam<Operation> {};

TEST_P(ExtendedRoundingTest, RoundsTheExactResultOnce) {
    const Operation& row = GetParam();
    rtl::ExtendedPrecisionScope extended;
    EXPECT_EQ(row.apply(row.a, row.b), row.exact);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ExtendedRoundingTest,
    testing::Values(
        // 1 + 2^-64 + 2^-120, above the midpoint 1 + 2^-64.
        Operation{"AddAboveMidpoint", rtl::ExtendedAdd, 0x8000000000000000p-63L,
                  0x8000000000000080p-127L, 0x8000000000000001p-63L},
        // 1 + 3 * 2^-64 - 2^-120, below the midpoint 1 + 3 * 2^-64.
        Operation{"SubtractBelowMidpoint", rtl::ExtendedSub, 0x8000000000000002p-63L,
                  0x8000000000000080p-127L, 0x8000000000000001p-63L},
        Operation{"MultiplyBelowMidpoint", rtl::ExtendedMul, 0xffffff21aa05e11bp-63L,
                  0xf53e9b502b3c2327p-63L, 0xf53e9a7b2c940d53p-62L},
        Operation{"MultiplyAboveMidpoint", rtl::ExtendedMul, 0xffffff2fd70820ffp-63L,
                  0xb79b23adb28e8d8ap-63L, 0xb79b2318671f8c36p-62L},
        // (1 + 2^-32)^2 = 1 + 2^-31 + 2^-64 is a tie: to the even neighbour.
        Operation{"MultiplyTieToEven", rtl::ExtendedMul, 0x8000000080000000p-63L,
                  0x8000000080000000p-63L, 0x8000000100000000p-63L},
        Operation{"DivideBelowMidpoint", rtl::ExtendedDiv, 0xa9f02c44950b3c63p+0L,
                  0xf403e430ec66a787p+0L, 0xb248e10b813c6f79p-64L},
        Operation{"DivideAboveMidpoint", rtl::ExtendedDiv, 0xc72c7d44fb5949f2p+0L,
                  0xd051c1ccd17f9acbp+0L, 0xf4c2db799c18e829p-64L},
        Operation{"DivideByNegative", rtl::ExtendedDiv, 0xc72c7d44fb5949f2p+0L,
                  -0xd051c1ccd17f9acbp+0L, -0xf4c2db799c18e829p-64L}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ExtendedSqrt, RoundsTheExactRootOnce) {
    // sqrt(1 + 3 * 2^-63) lies 2^-129 below the midpoint 1 + 3 * 2^-64.
    EXPECT_EQ(rtl::ExtendedSqrt(0x8000000000000003p-63L), 0x8000000000000001p-63L);
    EXPECT_EQ(rtl::ExtendedSqrt(2.25L), 1.5L);
    EXPECT_EQ(rtl::ExtendedSqrt(2.0L), 0xb504f333f9de6484p-63L);
}

// A length that lies on a whole tenth: 3035 - 0.1 - 2 + 12 mm, the 0.1 being
// the double nearest to it. Rounded at each step to 64 bits, the tenths come
// to 30449 exactly; kept in binary128 they stay just below, and the cut would
// show a tenth less.
TEST(ExtendedArithmetic, RoundsEveryStepAsTheLengthDoes) {
    rtl::ExtendedPrecisionScope extended;
    const long double bare = rtl::ExtendedSub(3035, 0.2 * 0.5L);
    EXPECT_EQ(bare, 0xbdae666666666666p-52L);
    const long double tenths =
        rtl::ExtendedMul(rtl::ExtendedAdd(rtl::ExtendedSub(bare, 2), 12), 10);
    EXPECT_EQ(TruncateToInt64(tenths), 30449);
}

// What fsin and fcos give for some angles (read from an x86 processor), which
// the portable path must give too: a wheel's angle, one just below pi/2, and
// large ones where the 66-bit pi of the reduction moves the results far from
// the true sine and cosine (-2093180.3 rad, 333140 crossings of a
// two-spoke wheel: the true sine is 0,0356...).
TEST(ExtendedSinCos, GivesTheInstructionsResults) {
    struct Angle {
        double angle;
        long double sine;
        long double cosine;
    };
    for (const Angle& row : {
             Angle{0x1.0c1523361e587p+0, 0xd.db3d71c65f65586p-4L, 0x8.0000042717d5233p-4L},
             Angle{0x1.921fb4d12d84ap+0, 0xf.fffffffffffe622p-4L, 0xe.62a99c8d2fff83fp-29L},
             Angle{7.0, 0xa.83046136850421ep-4L, 0xc.0ffbcf6c900babp-4L},
             Angle{-0x1.ff07c514983d8p+20, 0x9.2384c34f2eb64fap-8L, 0xf.fd63a75e9c21098p-4L},
             Angle{1e10, -0xf.99a63c49c6f2b1ap-5L, 0xd.f84c480eb7f65b5p-4L},
             Angle{-1.4e10, -0xf.948da8b0b7d4a8bp-4L, -0xe.9012c025d930bdp-6L},
         }) {
        const SineCosine both = ExtendedSinCos(row.angle);
        EXPECT_EQ(both.sine, row.sine) << row.angle;
        EXPECT_EQ(both.cosine, row.cosine) << row.angle;
    }
}

TEST(RoundToDouble, OverflowOnlyBeyondTheDoubleRange) {
    EXPECT_EQ(RoundToDouble(1.5L), 1.5);
    EXPECT_THROW(RoundToDouble(1e309L), EOverflow);
    EXPECT_THROW(RoundToDouble(-1e309L), EOverflow);
    EXPECT_EQ(RoundToDouble(1e-4000L), 0.0);  // underflow is silent
}

struct Cut {
    long double value;
    int64_t whole;
    friend void PrintTo(const Cut& row, std::ostream* os) { *os << static_cast<double>(row.value); }
};

class TruncateTest : public testing::TestWithParam<Cut> {};

TEST_P(TruncateTest, CutsTowardZero) {
    EXPECT_EQ(TruncateToInt64(GetParam().value), GetParam().whole);
}

INSTANTIATE_TEST_SUITE_P(Table, TruncateTest,
                         testing::Values(Cut{2800.89L, 2800}, Cut{2679.0L - 1e-12L, 2678},
                                         Cut{-1.74L, -1}, Cut{-0.5L, 0}, Cut{0.5L, 0}, Cut{2.5L, 2},
                                         Cut{-2.5L, -2}, Cut{2147483647.99L, 2147483647},
                                         Cut{0, 0}));

}  // namespace
