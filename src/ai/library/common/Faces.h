#pragma once

// Questions about the dice alone.

#include <array>
#include <span>
#include <vector>

#include "ai/library/Bridge.h"

namespace Yatzy_AI {

/// Dice by their faces, as a multiset.
using Faces = std::vector<int>;

/// The faces of a straight, ascending.
using Run = std::span<const int>;

inline constexpr int diceMaxValue = 6;
inline constexpr std::array smallStraightValues = {1, 2, 3, 4, 5};
inline constexpr std::array largeStraightValues = {2, 3, 4, 5, 6};

/// What a search for a face finds when there is none. It tests false, and lies below every face.
inline constexpr int noFace = 0;

int HighestFace(auto qualifies) {
    for (int face = diceMaxValue; face >= 1; --face) {
        if (qualifies(face))
            return face;
    }
    return noFace;
}

int LowestFace(auto qualifies) {
    for (int face = 1; face <= diceMaxValue; ++face) {
        if (qualifies(face))
            return face;
    }
    return noFace;
}

inline int CountOf(const Bridge& bridge, int face) {
    return bridge.CountedDice[face - 1];
}

/// The highest face that shows on `count` dice or more.
int HighestOfAKind(const Bridge& bridge, int count);

/// How many faces show on exactly `count` dice.
int GroupsOf(const Bridge& bridge, int count);

/// The faces of a run that the dice show, once each.
Faces ShownOf(const Bridge& bridge, Run run);
int MissingOf(const Bridge& bridge, Run run);

Faces FivesAndSixes(Faces dice);
int Sum(const Faces& dice);

}  // namespace Yatzy_AI
