// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
#include "report/warning_words.h"

#include "core/stock_length.h"
#include "platform/rtl/float_to_str.h"

namespace report {

WarningWords WordWarning(const core::Warning& warning, char separator) {
    const std::string count = std::to_string(warning.count);
    const bool left = warning.side == core::Side::Left;
    const std::string side = left ? "left" : "right";
    const std::string oldal = left ? "bal" : "jobb";  // the side in Hungarian
    // Every kind has a case: a new kind without its words does not compile.
    switch (warning.kind) {
        case core::WarningKind::OddSpokes:
            return {"odd-spokes",
                    "The spoke count " + count + " is odd: the flanges cannot carry equal halves.",
                    {"An odd number of spokes (" + count +
                         ") cannot be shared equally between the two flanges.",
                     "Páratlan számú küllő (" + count +
                         ") nem osztható el egyenlően a két karima között."}};
        case core::WarningKind::FewSpokes: {
            const std::string fewest = std::to_string(core::kFewestSpokes);
            return {"few-spokes",
                    "The spoke count " + count + " is less than " + fewest +
                        ", the fewest a wheel can have.",
                    {"A wheel needs at least " + fewest + " spokes; this one has " + count + ".",
                     "Egy kerékhez legalább " + fewest + " küllő kell; ennek " + count + " van."}};
        }
        case core::WarningKind::NegativeCrossings:
            return {"negative-crossings",
                    "The " + side + " crossing count " + count + " is negative.",
                    {"The " + side + " crossing count is below zero (" + count + ").",
                     "A " + oldal + " oldal keresztezésszáma nulla alatti (" + count + ")."}};
        case core::WarningKind::CrossingsDoNotFit:
            return {"crossings-do-not-fit",
                    "The " + side + " crossing count " + count +
                        " does not fit the hub: the spoke would run back across the flange.",
                    {"The " + side + " side\u2019s " + count +
                         " crossings do not fit this hub: each spoke would run back across its "
                         "flange. Lace it with fewer crossings.",
                     "A " + oldal + " oldal " + count +
                         " keresztezése nem fér el ezen az agyon: minden küllő visszafutna a "
                         "karimáján át. Fűzze kevesebb keresztezéssel."}};
        case core::WarningKind::OddSpokesPerFlange: {
            const std::string flangeSpokes = std::to_string(warning.flangeSpokes);
            const std::string spokes =
                flangeSpokes + (warning.flangeSpokes == 1 ? " spoke" : " spokes");
            return {"odd-spokes-per-flange",
                    "The " + side + " crossing count " + count + " cannot be laced on " + spokes +
                        " a flange: an odd number cannot alternate leading and trailing spokes.",
                    {"The " + side + " side\u2019s " + count +
                         " crossings cannot be laced as a cross: round a flange of " + spokes +
                         ", an odd number, leading and trailing spokes cannot alternate. The "
                         "drawing leans every " +
                         side +
                         " spoke the same way. Lace it radially, or with an even number of "
                         "spokes a flange.",
                     "A " + oldal + " oldal " + count +
                         " keresztezése nem fűzhető keresztbe: egy " + flangeSpokes +
                         " küllős karimán, páratlan számnál, a húzó és a toló küllők nem "
                         "váltakozhatnak. A rajz minden " +
                         oldal +
                         " oldali küllőt egy irányba dönt. Fűzze radiálisan, vagy karimánként "
                         "páros számú küllővel."}};
        }
        case core::WarningKind::FlangeOnCentrePlane: {
            const std::string distance = FloatToStr(warning.flangeDistance, separator);
            return {"flange-on-centre-plane",
                    "The " + side + " flange lies " + distance +
                        " mm from the rim's centre plane: no bracing, no lateral stiffness, "
                        "no tension balance.",
                    {"The " + side + " flange lies " + distance +
                         " mm from the rim\u2019s centre plane (rim offset included): its spokes "
                         "do not brace the rim sideways, and no tension balance can be given.",
                     "A " + oldal + " karima " + distance +
                         " mm-re van a felni középsíkjától (a felni eltolásával együtt): küllői "
                         "nem merevítik oldalirányban a felnit, és feszességarány nem adható "
                         "meg."}};
        }
        case core::WarningKind::OrderMissesLength: {
            const auto mm = [separator](int64_t tenths) {
                return FloatToStr(static_cast<double>(tenths) / 10, separator) + " mm";
            };
            const std::string order = mm(warning.orderTenths);
            const bool shorter = warning.orderDifferenceTenths < 0;
            const std::string miss =
                mm(shorter ? -warning.orderDifferenceTenths : warning.orderDifferenceTenths);
            const std::string way = shorter ? "shorter" : "longer";
            const std::string takeUp = mm(core::kNippleTakeUpTenths);
            return {"order-misses-length",
                    "The " + side + " stock length " + order + " is " + miss + " " + way +
                        " than the length: more than the " + takeUp +
                        " either way that a nipple's thread takes up.",
                    {"The " + side + " spokes to order, " + order + ", are " + miss + " " + way +
                         " than computed: more than the " + takeUp +
                         " a nipple\u2019s thread takes up either way. Round to the nearest "
                         "step, or order in 1 mm steps.",
                     "A " + oldal + " oldalra rendelendő küllők (" + order + ") " + miss + "-rel " +
                         (shorter ? "rövidebbek" : "hosszabbak") +
                         " a számoltnál: ez több, mint amennyit a nipple menete bármelyik irányban "
                         "felvesz (" +
                         takeUp +
                         "). Kerekítsen a legközelebbi lépésre, vagy rendeljen 1 mm-es "
                         "lépésekben."}};
        }
        case core::WarningKind::PairSpokesCross:
            return {"pair-spokes-cross",
                    "The two " + side +
                        " spokes of each pair of holes run together: they cross "
                        "next to their holes and rub there.",
                    {"The " + side +
                         " side\u2019s paired holes are laced with the two spokes of "
                         "each pair running together: they cross right beside their holes, where "
                         "they rub and wear. Lace the pairs apart.",
                     "A " + oldal +
                         " oldal páros furatainál minden pár két küllője együtt fut: közvetlenül "
                         "a furataik mellett keresztezik egymást, ott dörzsölődnek és kopnak. "
                         "Fűzze a párokat széttartóan."}};
        case core::WarningKind::ErdNotPositive: {
            const std::string erd = FloatToStr(warning.erdMm, separator);
            return {"erd-not-positive",
                    "The ERD " + erd + " mm is not greater than 0: no rim has it.",
                    {"The ERD is " + erd +
                         " mm: no rim has an ERD of 0 or less. Check the effective rim diameter.",
                     "Az ERD " + erd +
                         " mm: egyetlen felni ERD-je sem 0 vagy kisebb. Ellenőrizze a felni "
                         "belső (effektív) átmérőjét."}};
        }
        case core::WarningKind::ErdWithinHoleCircle: {
            const std::string erd = FloatToStr(warning.erdMm, separator);
            const std::string circle = FloatToStr(warning.sizeMm, separator);
            return {
                "erd-within-hole-circle",
                "The ERD " + erd + " mm is smaller than the " + side + " hole circle " + circle +
                    " mm: the rim would lie inside the flange.",
                {"The ERD (" + erd + " mm) is smaller than the " + side +
                     " flange\u2019s hole circle (" + circle +
                     " mm): the rim would lie inside the flange. Check both.",
                 "Az ERD (" + erd + " mm) kisebb, mint a " + oldal + " karima küllőlyuk-köre (" +
                     circle + " mm): a felni a karimán belül lenne. Ellenőrizze mindkettőt."}};
        }
        case core::WarningKind::NegativeSpokeHole: {
            const std::string hole = FloatToStr(warning.sizeMm, separator);
            return {"negative-spoke-hole",
                    "The spoke hole " + hole + " mm is negative.",
                    {"The spoke holes\u2019 diameter is below zero (" + hole + " mm).",
                     "A küllőlyukak átmérője nulla alatti (" + hole + " mm)."}};
        }
        case core::WarningKind::FlangeBeyondRim: {
            const std::string distance = FloatToStr(warning.flangeDistance, separator);
            const std::string erd = FloatToStr(warning.erdMm, separator);
            return {"flange-beyond-rim",
                    "The " + side + " flange lies " + distance +
                        " mm from the rim's centre plane, farther than half the ERD " + erd +
                        " mm.",
                    {"The " + side + " flange lies " + distance +
                         " mm from the rim\u2019s centre plane, farther out than the rim\u2019s "
                         "radius (half the ERD of " +
                         erd + " mm). Check the flange distance.",
                     "A " + oldal + " karima " + distance +
                         " mm-re van a felni középsíkjától, messzebb, mint a felni sugara (az "
                         "ERD, " +
                         erd + " mm, fele). Ellenőrizze a karima távolságát."}};
        }
    }
    return {{}, {}, {{}, {}}};
}

}  // namespace report
