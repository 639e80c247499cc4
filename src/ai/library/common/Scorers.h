#pragma once

// What the dice would give in each row. A scorer returns its row's candidate, which has no score when the dice lack
// the combination.

#include <initializer_list>

#include "ai/library/common/Faces.h"

namespace Yatzy_AI {

using Scorer = ScoreItem (*)(const Bridge&);

/// The candidates of a rule set, indexed by row: the upper section, then its lower rows as they are listed.
std::vector<ScoreItem> evalScores(const Bridge& bridge, std::initializer_list<Scorer> lowerRows);

ScoreItem UpperSectionScore2(const Bridge& bridge, int diceValue);
ScoreItem ThreeOfAKindScore2(const Bridge& bridge);
ScoreItem FourOfAKindScore2(const Bridge& bridge);
ScoreItem fullHouseScore2(const Bridge& bridge);
ScoreItem chanceScore2(const Bridge& bridge);

// The parts from which a rule set makes its own scorers.

ScoreItem Absent(CellType::Row row);
ScoreItem Present(const Bridge& bridge, CellType::Row row, int score, Faces combination);
ScoreItem OfAKind(const Bridge& bridge, CellType::Row row, int count);

/// The first of the runs that the dice show in full.
ScoreItem Straight(const Bridge& bridge, CellType::Row row, int score, std::initializer_list<Run> runs);

inline bool FullHouseIsFixed(const Bridge& bridge) {
    return bridge.FullHouseScore > 0;
}

inline int FullHouseValue(const Bridge& bridge, const Faces& house) {
    return FullHouseIsFixed(bridge) ? bridge.FullHouseScore : Sum(house);
}

/// The face that every die shows, if there is one.
inline int YatzyFace(const Bridge& bridge) {
    return HighestOfAKind(bridge, bridge.NumberOfDice());
}

}  // namespace Yatzy_AI
