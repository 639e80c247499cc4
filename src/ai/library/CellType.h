#pragma once

#include <array>
#include <string_view>

namespace Yatzy_AI::CellType {

/// The library's own row numbers. Yahtzee ends at `yatzy`, Yatzy at `twoPair` and Maxi Yatzy at `fiveOfAKind`.
enum Row : int {
    ones,
    twos,
    threes,
    fours,
    fives,
    sixes,
    threeOfAKind,
    fourOfAKind,
    smallStraight,
    largeStraight,
    fullHouse,
    chance,
    yatzy,
    pair,
    twoPair,
    threepair,
    villa,
    tower,
    fullStraight,
    fiveOfAKind,
    None,
};

/// The rows as the log prints them.
inline constexpr std::array<std::string_view, None + 1> Names = {
    "Ettor",   "Tvåor",       "Treor",      "Fyror", "Femmor",     "Sexor",  "Tretal",
    "Fyrtal",  "Liten stege", "Stor stege", "Kåk",   "Chance",     "Yatzy",  "Ett par",
    "Två par", "Tre par",     "Villa",      "Tower", "Full stege", "Femtal", "Ingen"};

inline constexpr std::array upperRows = {ones, twos, threes, fours, fives, sixes};

constexpr Row UpperRowOf(int face) {
    return static_cast<Row>(face - 1);
}

constexpr int FaceOf(Row upperRow) {
    return upperRow + 1;
}

}  // namespace Yatzy_AI::CellType
