// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
#include "report/lacing_words.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "core/spoke_numbers.h"

namespace report {

namespace {

// "3 other spokes", "1 other spoke", or "2 to 3 other spokes" where the
// flange's spokes differ (crossings that do not fit); in Hungarian as the
// object of "keresztez".
std::string Crossed(const core::DrawnFlange& flange, Language language) {
    const std::string fewest = std::to_string(flange.fewestCrossings);
    if (flange.fewestCrossings != flange.mostCrossings) {
        const std::string most = std::to_string(flange.mostCrossings);
        return Pick(language, fewest + " to " + most + " other spokes",
                    fewest + "\u2013" + most + " másik küllőt");
    }
    return Pick(language, fewest + (flange.fewestCrossings == 1 ? " other spoke" : " other spokes"),
                fewest + " másik küllőt");
}

// ": rim hole 17 stays empty", ": rim holes 3 and 9 stay empty", ": 5 rim
// holes stay empty" (more than two), or "" where every rim hole has its spoke.
std::string EmptyRimHoles(const core::LacingLayout& drawing, const core::SpokeNumbers& numbers,
                          Language language) {
    std::vector<bool> taken(drawing.rimHoles.size(), false);
    for (const core::DrawnSpoke& spoke : drawing.spokes) {
        if (spoke.rimHole >= 0 && static_cast<std::size_t>(spoke.rimHole) < taken.size()) {
            taken[static_cast<std::size_t>(spoke.rimHole)] = true;
        }
    }
    std::vector<std::string> empty;
    for (std::size_t j = 0; j < taken.size(); ++j) {
        if (!taken[j]) empty.push_back(std::to_string(numbers.rimHole[j]));
    }
    if (empty.empty()) return "";
    if (empty.size() == 1) {
        return Pick(language, ": rim hole " + empty[0] + " stays empty",
                    ": a felni " + empty[0] + ". lyuka üresen marad");
    }
    if (empty.size() == 2) {
        return Pick(language, ": rim holes " + empty[0] + " and " + empty[1] + " stay empty",
                    ": a felni " + empty[0] + ". és " + empty[1] + ". lyuka üresen marad");
    }
    const std::string count = std::to_string(empty.size());
    return Pick(language, ": " + count + " rim holes stay empty",
                ": " + count + " felnilyuk üresen marad");
}

}  // namespace

std::string_view SideLetter(core::Side side, Language language) {
    return side == core::Side::Left ? Words{"L", "B"}.In(language) : Words{"R", "J"}.In(language);
}

std::string OneWayWords(const core::LacingLayout& drawing, Language language) {
    const bool left = drawing.left.leansOneWay, right = drawing.right.leansOneWay;
    if (!left && !right) return "";
    const std::string count =
        std::to_string(left ? drawing.left.holes.size() : drawing.right.holes.size());
    const Words where = left && right ? Words{"each flange", "Mindkét karimán"}
                        : left        ? Words{"the left flange", "A bal karimán"}
                                      : Words{"the right flange", "A jobb karimán"};
    return Pick(language,
                "On " + std::string(where.In(Language::English)) +
                    " all spokes lean one way: " + count + " a flange cannot alternate.",
                std::string(where.In(Language::Hungarian)) +
                    " minden küllő egy irányba dől: karimánként " + count +
                    " küllővel nem lehet váltakozva fűzni.");
}

std::string LacedWords(const core::LacingLayout& drawing, Language language) {
    const std::string spokes = std::to_string(drawing.spokes.size());
    const std::string left = std::to_string(drawing.left.holes.size());
    const std::string right = std::to_string(drawing.right.holes.size());
    const bool even = drawing.left.holes.size() == drawing.right.holes.size();
    std::string out =
        Pick(language,
             spokes + " spokes, " +
                 (even ? left + " on each flange"
                       : left + " on the left flange and " + right + " on the right"),
             spokes + " küllő, " +
                 (even ? "karimánként " + left : "a bal karimán " + left + ", a jobbon " + right));
    if (drawing.rimHoles.size() != drawing.spokes.size()) {
        const std::string holes = std::to_string(drawing.rimHoles.size());
        out +=
            Pick(language, ", in a rim of " + holes + " holes", ", " + holes + " lyukú felniben");
    }
    return out + EmptyRimHoles(drawing, core::NumberSpokes(drawing), language);
}

std::string SheetCaption(const core::LacingLayout& drawing, Language language) {
    const core::SpokeNumbers numbers = core::NumberSpokes(drawing);
    const bool pulls = std::any_of(numbers.pull.begin(), numbers.pull.end(),
                                   [](core::Pull pull) { return pull != core::Pull::Radial; });
    const std::string oneWay = OneWayWords(drawing, language);
    const std::string laced = LacedWords(drawing, language);
    const std::string left = Crossed(drawing.left, language);
    const std::string right = Crossed(drawing.right, language);
    return Pick(
               language,
               "The lacing seen along the axle from the left, the valve hole at the top: " + laced +
                   ". The rim holes are numbered from the valve clockwise, and so are each "
                   "side's spokes, from 1 (L1, R1), at their rim holes and at their flange "
                   "holes. Each left spoke (solid line) crosses " +
                   left + " of its side, each right spoke (dashed line) " + right +
                   " of its side." +
                   (pulls ? " Trailing spokes, which the hub pulls when pedalled, are thick "
                            "lines; leading spokes thin."
                          : ""),
               "A fűzés balról, a tengely irányából nézve, a szeleplyuk felül: " + laced +
                   ". A felnilyukak a szeleptől az óramutató járása szerint számozottak, és így "
                   "az oldalak küllői is, 1-től (B1, J1), a felnilyukaknál és a "
                   "karimalyukaknál. Minden bal küllő (folytonos vonal) a saját oldalán " +
                   left + " keresztez, minden jobb küllő (szaggatott vonal) " + right + "." +
                   (pulls ? " A húzó küllők, amelyeket pedálozáskor az agy húz, vastag vonalak; "
                            "a toló küllők vékonyak."
                          : "")) +
           (oneWay.empty() ? "" : " " + oneWay);
}

}  // namespace report
