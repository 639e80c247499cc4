/*
 * Scores the dice for the Yahtzee lower rows and sends the Turn to the right set of rules. Five
 * equal dice are handled first, on any roll, with the bonus and the joker placement that go with a
 * filled Yahtzee row. Other dice go to the upper section rules until that section is full, then to
 * the lower section rules, and each side separates the last roll from the earlier ones.
 */
#include "ai/library/yahtzee/YahtzeeStrategy.h"

#include "ai/library/common/Scorers.h"

namespace Yatzy_AI::Yahtzee {
namespace {

constexpr int firstYahtzee = 50;
constexpr int furtherYahtzee = 100;

ScoreItem smallStraightScore2(const Bridge& bridge) {
    return Straight(bridge, smallStraight, bridge.SmallStraightScore,
                    {yahtzeeSmallStraight1Values, yahtzeeSmallStraight2Values, yahtzeeSmallStraight3Values});
}

ScoreItem largeStraightScore2(const Bridge& bridge) {
    return Straight(bridge, largeStraight, bridge.LargeStraightScore, {largeStraightValues, smallStraightValues});
}

/// What the dice add to the Yahtzee row. A scratched row takes nothing.
ScoreItem yatzyScore2(const Bridge& bridge) {
    const ScoreItem& row = bridge.ScoreItems[yatzy];
    // A stored score of 0 is read as scratched. A free row must therefore hold some other value,
    // or the first Yahtzee would count as absent.
    if (!YatzyFace(bridge) || row.Score == 0)
        return Absent(yatzy);
    const int fixedScore = row.IsFree() ? firstYahtzee : furtherYahtzee;
    // Five 4s in a free row make 50, or 50 + 20 = 70 where the dice are added.
    return Present(bridge, yatzy, fixedScore + (bridge.AddDiceToYatzy ? Sum(bridge.Dice) : 0), bridge.Dice);
}

bool doWeHaveYatzy(const Turn& turn) {
    // Looks at the dice and not at the score, so it also holds when the Yahtzee row is scratched
    // and yatzyScore2 answers with an absent item.
    return YatzyFace(turn.Request()) != noFace;
}

/// With the Yahtzee row filled, a Yahtzee stands in for any lower combination.
AIResult PlaceJoker(const Turn& turn) {
    const Bridge& bridge = turn.Request();
    // The upper row of the face itself comes before any lower row.
    if (const Row ownRow = UpperRowOf(YatzyFace(bridge)); turn.Free(ownRow))
        return turn.Register(ownRow);
    // Five equal dice form no straight, so the scorer has nothing for these rows and the score is
    // passed in directly.
    if (turn.Free(largeStraight))
        return Registration(largeStraight, bridge.LargeStraightScore);
    if (turn.Free(smallStraight))
        return Registration(smallStraight, bridge.SmallStraightScore);
    if (turn.Free(fullHouse))
        return Registration(fullHouse, FullHouseValue(bridge, bridge.Dice));
    for (const Row row : {fourOfAKind, threeOfAKind, chance}) {
        if (turn.Free(row))
            return turn.Register(row);
    }
    // With the lower rows and the matching upper row filled, the first free upper row is
    // scratched.
    return ScratchFirstFree(turn, upperRows);
}

AIResult RegisterYahtzee(const Turn& turn) {
    if (turn.Free(yatzy))
        return turn.Register(yatzy);

    const AIResult joker = PlaceJoker(turn);
    // The score is absent when the row was scratched, so the joker is placed but no bonus is
    // added.
    if (!turn.Has(yatzy))
        return joker;
    // The result carries the new total of the Yahtzee row: a stored 50 and a further 100 give 150.
    // The row that the joker fills travels in the two bonus fields, so both must be set for the
    // turn to use up a row.
    AIResult withBonus = Registration(yatzy, turn.Request().ScoreItems[yatzy].Score + turn.Score(yatzy));
    withBonus.ResultTypeBonus = joker.ResultType;
    withBonus.DiceSumBonus = joker.DiceSum;
    return withBonus;
}

}  // namespace

AIResult AI::evaluateThrow(const Bridge& bridge) {
    const Turn turn(bridge, evalScores(bridge, {ThreeOfAKindScore2, FourOfAKindScore2, smallStraightScore2,
                                                largeStraightScore2, fullHouseScore2, chanceScore2, yatzyScore2}));
    // This must come before the choice of section, since neither set of rules knows about the
    // bonus or the joker.
    if (doWeHaveYatzy(turn))
        return RegisterYahtzee(turn);
    return turn.isUpperSectionFilled() ? TargetLowerSection::play(turn) : TargetUpperSection::play(turn);
}

AIResult TargetUpperSection::play(const Turn& turn) {
    if (turn.IsLastRoll())
        return throw3plus(turn);
    // The upper section has separate rules for the first and the second roll, while the lower
    // section uses one set for both.
    return turn.Roll() == 1 ? getValuesToKeep1(turn) : getValuesToKeep2(turn);
}

AIResult TargetLowerSection::play(const Turn& turn) {
    return turn.IsLastRoll() ? throw3plus(turn) : getValuesToKeep(turn);
}

AIResult Nolla::NollaNere(const Turn& turn) {
    // The Yahtzee row is scratched last, because a 0 there also ends the hope of later bonuses.
    // Chance is missing from the list, as the rules for the last roll register it.
    static constexpr std::array nollaNereYahtzee = {fullHouse,     fourOfAKind,   threeOfAKind,
                                                    smallStraight, largeStraight, yatzy};
    return ScratchFirstFree(turn, nollaNereYahtzee);
}

}  // namespace Yatzy_AI::Yahtzee
