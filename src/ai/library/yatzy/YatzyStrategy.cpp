/*
 * Turns a throw in Yatzy into dice to keep or a row to enter. The lower rows are scored once into
 * a Turn, which the cascades then read. A Yatzy that can be registered is settled first; after
 * that, the state of the upper section picks the cascades, and the number of the roll picks one
 * among them. NollaNere is where they end when a row must be given up.
 */
#include "ai/library/yatzy/YatzyStrategy.h"

namespace Yatzy_AI::Yatzy2 {
namespace {

ScoreItem yatzyScore2(const Bridge& bridge) {
    if (!YatzyFace(bridge))
        return Absent(yatzy);
    // Five 6s give 50 + 30 = 80 with AddDiceToYatzy, and 50 without it.
    return Present(bridge, yatzy, 50 + (bridge.AddDiceToYatzy ? Sum(bridge.Dice) : 0), bridge.Dice);
}

bool doWeHaveYatzy(const Turn& turn) {
    return turn.CanRegister(yatzy);
}

}  // namespace

AIResult AI::evaluateThrow(const Bridge& bridge) {
    const Turn turn(bridge,
                    evalScores(bridge, {ThreeOfAKindScore2, FourOfAKindScore2, smallStraightScore2, largeStraightScore2,
                                        fullHouseScore2, chanceScore2, yatzyScore2, pairScore2, twoPairScore2}));
    if (doWeHaveYatzy(turn))
        return turn.Register(yatzy);
    return turn.isUpperSectionFilled() ? TargetLowerSection::play(turn) : TargetUpperSection::play(turn);
}

AIResult TargetUpperSection::play(const Turn& turn) {
    if (turn.IsLastRoll())
        return throw3plus(turn);
    return turn.Roll() == 1 ? getValuesToKeep1(turn) : getValuesToKeep2(turn);
}

AIResult TargetLowerSection::play(const Turn& turn) {
    // Asked before the roll is looked at, so a good house is entered even with rolls left.
    if (doWeHaveGoodHouse(turn, goodHouse))
        return turn.Register(fullHouse);
    return turn.IsLastRoll() ? throw3plus(turn) : getValuesToKeep(turn);
}

AIResult Nolla::NollaNere(const Turn& turn) {
    // The order is the order of sacrifice: the small straight goes first and the pair last.
    static constexpr std::array nollaNereYatzy = {smallStraight, largeStraight, fullHouse, fourOfAKind,
                                                  threeOfAKind,  twoPair,       yatzy,     pair};
    return ScratchFirstFree(turn, nollaNereYatzy);
}

}  // namespace Yatzy_AI::Yatzy2
