// Yatzy with an upper row free: which row gets the last roll.

#include "ai/library/yatzy/YatzyStrategy.h"

namespace Yatzy_AI::Yatzy2::TargetUpperSection {
namespace {

// The limits are the points of 4s by the usual count: four of them make 16 and three make 12. What
// falls short, or is not spare, gets a second chance in RegisterLowerRow, after the bonus has been
// considered.
Verdict RegisterStrongRoll(const Turn& turn) {
    if (const auto row = DueUpperRow(turn))
        return turn.Register(*row);
    if (doWeHaveLargeStraight(turn))
        return turn.Register(largeStraight);
    if (doWeHaveSmallStraight(turn))
        return turn.Register(smallStraight);
    if (turn.Free(fourOfAKind) && turn.Score(fourOfAKind) >= 16 && turn.IsSpare(fourOfAKind))
        return turn.Register(fourOfAKind);
    if (doWeHaveGoodHouse(turn, goodHouse))
        return turn.Register(fullHouse);
    if (turn.Free(threeOfAKind) && turn.Score(threeOfAKind) >= 12 && turn.IsSpare(threeOfAKind))
        return turn.Register(threeOfAKind);
    return std::nullopt;
}

// The demands are loosened step by step: par with othersEquals, then a multiple, then par with
// oneOtherPlus, and at last oneOtherPlus without par. Swapping steps would let a weaker row win
// over a stronger one.
Verdict RegisterUnderBonus(const Turn& turn, const BonusOutlook& outlook) {
    if (const auto row = outlook.FirstWithPar(othersEquals))
        return turn.Register(*row);
    if (const Verdict verdict = RegisterMultiple(turn, 3))
        return verdict;
    if (const auto row = outlook.FirstWithPar(oneOtherPlus))
        return turn.Register(*row);
    if (const auto row = outlook.First(oneOtherPlus))
        return turn.Register(*row);
    return std::nullopt;
}

// Rows are asked in falling order of demand, and some come back with a lower limit. Four 3s make
// 12 and go in at once; four 2s make 8 and have to wait for the later test, which also wants them
// spare.
Verdict RegisterLowerRow(const Turn& turn) {
    if (doWeHaveFullHouse(turn))
        return turn.Register(fullHouse);
    if (turn.Free(fourOfAKind) && turn.Score(fourOfAKind) >= 12)
        return turn.Register(fourOfAKind);
    if (turn.Free(threeOfAKind) && turn.Score(threeOfAKind) >= 9)
        return turn.Register(threeOfAKind);
    if (turn.Free(twoPair) && turn.Score(twoPair) >= 14)
        return turn.Register(twoPair);
    if (turn.Free(pair) && turn.Score(pair) >= 10)
        return turn.Register(pair);
    if (turn.Free(fourOfAKind) && turn.Score(fourOfAKind) >= 8 && turn.IsSpare(fourOfAKind))
        return turn.Register(fourOfAKind);
    if (turn.Free(threeOfAKind) && turn.Score(threeOfAKind) >= 7 && turn.IsSpare(threeOfAKind))
        return turn.Register(threeOfAKind);
    // The second chance for a pair: two 4s make 8, which misses the earlier limit of 10 but is
    // enough here.
    if (turn.Free(pair) && turn.Score(pair) >= 6)
        return turn.Register(pair);
    if (turn.Free(chance) && turn.Score(chance) >= 23)
        return turn.Register(chance);
    return std::nullopt;
}

// The weak but still scoring choices come first. An upper row is given up here just when the lower
// section is filled; otherwise the empty verdict sends the caller on to scratch a lower row.
Verdict RegisterShortOfScratching(const Turn& turn, const BonusOutlook& outlook) {
    if (const Verdict verdict = RegisterMultiple(turn, 1))
        return verdict;
    if (const auto row = outlook.FirstWithPar(othersEquals))
        return turn.Register(*row);
    if (const Verdict verdict = RegisterPoorRoll(turn, outlook))
        return verdict;
    if (turn.isLowerSectionFilled())
        return turn.Register(outlook.LeastHarmful());
    return std::nullopt;
}

}  // namespace

AIResult throw3plus(const Turn& turn) {
    const BonusOutlook outlook = GetBonusInfo(turn);
    if (const Verdict verdict = RegisterStrongRoll(turn))
        return *verdict;
    if (const Verdict verdict = RegisterForBonus(turn, outlook, RegisterUnderBonus))
        return *verdict;
    if (const Verdict verdict = RegisterLowerRow(turn))
        return *verdict;

    // Without a saved roll the keep stays a default result, since there is nothing left to throw.
    const AIResult keep = turn.HoldsSavedRoll() ? getValuesToKeep2(turn) : AIResult();
    if (keep.KeepTheseDice.size() >= 3)
        return keep;
    // A keep of fewer than three dice is not dropped: WithDiceOf gets it together with the row
    // that was chosen.
    if (const Verdict verdict = RegisterShortOfScratching(turn, outlook))
        return WithDiceOf(keep, *verdict);
    return Nolla::NollaNere(turn);
}

}  // namespace Yatzy_AI::Yatzy2::TargetUpperSection
