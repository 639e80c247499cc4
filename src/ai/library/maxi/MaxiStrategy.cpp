/*
 * Scores the dice for the rows below the upper section, wraps the result in a Turn and decides the
 * play for it. A full straight or a yatzy is registered at once; otherwise the last roll goes to
 * the registration rules and an earlier one to the rules for keeping dice. The helpers at the end
 * serve both sets of rules, which share their view of the bonus, of villas and towers, and of the
 * rule labels.
 */
#include "ai/library/maxi/MaxiStrategy.h"

namespace Yatzy_AI::MaxiYatzy {
namespace {

ScoreItem yatzyScore2(const Bridge& bridge) {
    const int face = YatzyFace(bridge);
    if (!face)
        return Absent(yatzy);
    return Present(bridge, yatzy, 100 + (bridge.AddDiceToYatzy ? face : 0), bridge.Dice);
}

/// A row that takes all six dice. Where groups may share a face, six equal dice have every such shape.
ScoreItem AllSixDice(const Bridge& bridge, Row row, bool hasShape) {
    if (hasShape || (bridge.DuplicatePairsAllowed && YatzyFace(bridge)))
        return Present(bridge, row, Sum(bridge.Dice), bridge.Dice);
    return Absent(row);
}

bool IsFourAndTwo(const Bridge& bridge) {
    // A tower such as 5 5 5 5 2 2 has one group of each size.
    return GroupsOf(bridge, 4) == 1 && GroupsOf(bridge, 2) == 1;
}

ScoreItem threePairScore2(const Bridge& bridge) {
    // Where pairs may repeat, 5 5 5 5 2 2 is read as two pairs of 5s and one of 2s, and scores its
    // sum of 24.
    const bool threePairs = GroupsOf(bridge, 2) == 3 || (bridge.DuplicatePairsAllowed && IsFourAndTwo(bridge));
    return AllSixDice(bridge, threepair, threePairs);
}

ScoreItem villaScore2(const Bridge& bridge) {
    return AllSixDice(bridge, villa, GroupsOf(bridge, 3) == 2);
}

ScoreItem towerScore2(const Bridge& bridge) {
    return AllSixDice(bridge, tower, IsFourAndTwo(bridge));
}

ScoreItem fullStraightScore2(const Bridge& bridge) {
    return Straight(bridge, fullStraight, bridge.FullStraightScore, {fullStraightValues});
}

ScoreItem fiveOfAKindScore2(const Bridge& bridge) {
    return OfAKind(bridge, fiveOfAKind, 5);
}

// Asked on each roll, before any thought of keeping dice, so the cascades behind it need no rule
// for registering either row.
Verdict doWeHaveFullStraightOrYatzy(const Turn& turn) {
    if (turn.CanRegister(fullStraight))
        return ByRule("FY1.0", turn.Register(fullStraight));
    if (turn.CanRegister(yatzy))
        return ByRule("FY1.1", turn.Register(yatzy));
    return std::nullopt;
}

}  // namespace

AIResult AI::evaluateThrow(const Bridge& bridge) {
    // The scores are worked out before any rule runs, because the rules ask the Turn for them. A
    // new row needs its scorer in this list.
    const Turn turn(
        bridge, evalScores(bridge, {ThreeOfAKindScore2, FourOfAKindScore2, smallStraightScore2, largeStraightScore2,
                                    fullHouseScore2, chanceScore2, yatzyScore2, pairScore2, twoPairScore2,
                                    threePairScore2, villaScore2, towerScore2, fullStraightScore2, fiveOfAKindScore2}));
    return TargetUpperSection::play(turn);
}

AIResult TargetUpperSection::play(const Turn& turn) {
    if (const Verdict verdict = doWeHaveFullStraightOrYatzy(turn))
        return *verdict;
    return turn.IsLastRoll() ? throw3plus(turn) : getValuesToKeep(turn);
}

AIResult Nolla::NollaNere(const Turn& turn) {
    // The order runs from the row given up first to the one held longest. Chance is not in the
    // list: RegisterPoorRoll takes it when it is the last lower row.
    static constexpr std::array nollaNereYatzy = {threepair, smallStraight, largeStraight, fullStraight, villa,
                                                  tower,     fullHouse,     fiveOfAKind,   fourOfAKind,  threeOfAKind,
                                                  twoPair,   yatzy,         pair};
    return ByRule("N1.0", ScratchFirstFree(turn, nollaNereYatzy));
}

BonusOutlook GetBonusInfo(const Turn& turn) {
    // With few lower rows left to fall back on, a slimmer hope of the bonus has to do.
    const int rescuersNeeded = turn.FreeLowerRows() < 3 ? 0 : 2;
    return BonusOutlook(turn, rescuersNeeded);
}

std::optional<Row> doWeHaveTowerOrVilla(const Turn& turn, int level) {
    // The villa goes first if both rows would do. The level is exclusive, so a level of 20 asks
    // for 21.
    for (const Row row : {villa, tower}) {
        if (turn.Free(row) && turn.Score(row) > level)
            return row;
    }
    return std::nullopt;
}

// The label replaces any that the decision already carries, so the outermost call is the one the
// log shows.
AIResult ByRule(std::string_view label, AIResult decision) {
    decision.Rule = label;
    return decision;
}

}  // namespace Yatzy_AI::MaxiYatzy
