/*
 * Turns the dice of a request into one candidate per row. `evalScores` runs the upper rows and
 * then the scorers it is given, and these build their results through `Absent` and `Present`, so
 * that a candidate's score and its two lists of dice agree. Whether a row is already filled plays
 * no part here.
 */
#include "ai/library/common/Scorers.h"

#include <utility>

#include "ai/library/Extensions.h"

namespace Yatzy_AI {

using namespace CellType;

namespace {

// The couple must differ from the triple, or five equal dice would serve as both; they count as a
// house only through the branch for duplicate pairs. 3 3 5 5 5 comes back as 5 5 5 3 3, triple
// first.
Faces FullHouseDice(const Bridge& bridge) {
    const int triple = LowestFace([&](int face) { return CountOf(bridge, face) >= 3; });
    const int couple = LowestFace([&](int face) { return face != triple && CountOf(bridge, face) >= 2; });
    if (triple && couple)
        return {triple, triple, triple, couple, couple};
    if (const int face = HighestOfAKind(bridge, 5); face && bridge.DuplicatePairsAllowed)
        return Faces(5, face);
    return {};
}

}  // namespace

// The position in the result is the row's index, so `lowerRows` must follow the order of the `Row`
// values, without gaps.
std::vector<ScoreItem> evalScores(const Bridge& bridge, std::initializer_list<Scorer> lowerRows) {
    std::vector<ScoreItem> tempScore;
    tempScore.reserve(upperRows.size() + lowerRows.size());
    for (const Row row : upperRows)
        tempScore.push_back(UpperSectionScore2(bridge, FaceOf(row)));
    for (const Scorer scorer : lowerRows)
        tempScore.push_back(scorer(bridge));
    return tempScore;
}

// A face that no die shows still gives a present candidate, with score 0 and no dice, unlike a
// missing combination.
ScoreItem UpperSectionScore2(const Bridge& bridge, int diceValue) {
    const int count = CountOf(bridge, diceValue);
    return Present(bridge, UpperRowOf(diceValue), diceValue * count, Faces(count, diceValue));
}

ScoreItem ThreeOfAKindScore2(const Bridge& bridge) {
    return OfAKind(bridge, threeOfAKind, 3);
}

ScoreItem FourOfAKindScore2(const Bridge& bridge) {
    return OfAKind(bridge, fourOfAKind, 4);
}

ScoreItem fullHouseScore2(const Bridge& bridge) {
    const Faces house = FullHouseDice(bridge);
    return house.empty() ? Absent(fullHouse) : Present(bridge, fullHouse, FullHouseValue(bridge, house), house);
}

ScoreItem chanceScore2(const Bridge& bridge) {
    return Present(bridge, chance, Sum(bridge.Dice), bridge.Dice);
}

ScoreItem Absent(Row row) {
    ScoreItem candidate;
    candidate.CellType = row;
    return candidate;
}

ScoreItem Present(const Bridge& bridge, Row row, int score, Faces combination) {
    ScoreItem candidate = Absent(row);
    candidate.Score = score;
    // The remaining dice must be worked out before `combination` is moved from on the next line.
    candidate.DiceNotInCombination = Extensions::ExceptItems(bridge.Dice, combination);
    candidate.DiceInCombination = std::move(combination);
    return candidate;
}

// 5 5 5 2 6 with a count of 3 scores 15, or 23 when all dice count. The combination lists just the
// three 5s either way.
ScoreItem OfAKind(const Bridge& bridge, Row row, int count) {
    const int face = HighestOfAKind(bridge, count);
    if (!face)
        return Absent(row);
    return Present(bridge, row, bridge.CountAllDiceInMultiples ? Sum(bridge.Dice) : count * face, Faces(count, face));
}

// The order of `runs` is the order of preference. Only one die per face goes into the combination.
ScoreItem Straight(const Bridge& bridge, Row row, int score, std::initializer_list<Run> runs) {
    for (const Run run : runs) {
        if (MissingOf(bridge, run) == 0)
            return Present(bridge, row, score, ShownOf(bridge, run));
    }
    return Absent(row);
}

}  // namespace Yatzy_AI
