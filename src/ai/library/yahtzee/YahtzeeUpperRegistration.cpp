// Yahtzee with an upper row free: which row gets the last roll.

#include "ai/library/yahtzee/YahtzeeStrategy.h"

namespace Yatzy_AI::Yahtzee::TargetUpperSection {
namespace {

Verdict RegisterStrongRoll(const Turn& turn) {
    // Worked out once because two rows can use it: four high dice go to four of a kind if that is
    // free, and otherwise three of a kind gets its turn after the full house.
    const bool fourHighSpareDice = turn.Face(fourOfAKind) >= 4 && turn.IsSpare(fourOfAKind);
    if (const auto row = DueUpperRow(turn))
        return turn.Register(*row);
    if (doWeHaveLargeStraight(turn))
        return turn.Register(largeStraight);
    if (doWeHaveSmallStraight(turn))
        return turn.Register(smallStraight);
    if (turn.Free(fourOfAKind) && fourHighSpareDice)
        return turn.Register(fourOfAKind);
    if (doWeHaveFullHouse(turn))
        return turn.Register(fullHouse);
    if (turn.Free(threeOfAKind) && fourHighSpareDice)
        return turn.Register(threeOfAKind);
    return std::nullopt;
}

// Handed to RegisterForBonus as a function. Rows with par come first, then a multiple, and a row
// without the par test is the last choice.
Verdict RegisterUnderBonus(const Turn& turn, const BonusOutlook& outlook) {
    if (const auto row = outlook.FirstWithPar())
        return turn.Register(*row);
    if (const Verdict verdict = RegisterMultiple(turn, 3))
        return verdict;
    if (const auto row = outlook.First(oneOtherPlus))
        return turn.Register(*row);
    return std::nullopt;
}

}  // namespace

AIResult throw3plus(const Turn& turn) {
    const BonusOutlook outlook = GetBonusInfo(turn);
    if (const Verdict verdict = RegisterStrongRoll(turn))
        return *verdict;
    if (const Verdict verdict = RegisterForBonus(turn, outlook, RegisterUnderBonus))
        return *verdict;
    if (const Verdict verdict = RegisterMultiple(turn, 4))
        return *verdict;
    // A roll worth 22 is passed on to the rules below; 23 is entered.
    if (turn.Free(chance) && turn.Score(chance) >= 23)
        return turn.Register(chance);
    // With a saved roll the turn can go on. That is preferred to the weaker rows below, but needs
    // at least three dice worth keeping; with two the cascade goes on to register.
    if (turn.HoldsSavedRoll()) {
        if (const AIResult keep = getValuesToKeep2(turn); keep.KeepTheseDice.size() >= 3)
            return keep;
    }
    if (const Verdict verdict = RegisterMultiple(turn, 1))
        return *verdict;
    if (const Verdict verdict = RegisterPoorRoll(turn, outlook))
        return *verdict;
    // Something has to be given up now. With the lower section filled, NollaNere would have no row
    // to scratch, so the loss goes to an upper row.
    return turn.isLowerSectionFilled() ? turn.Register(outlook.LeastHarmful()) : Nolla::NollaNere(turn);
}

}  // namespace Yatzy_AI::Yahtzee::TargetUpperSection
