/*
 * Chooses the row to register in games of five dice, from the candidates in the turn and the
 * `BonusOutlook` built for it. Each group of rules returns its first match, or an empty verdict
 * that leaves the decision to the caller, so the order of the tests is the order of preference.
 */
#include "ai/library/common/FiveDiceRegistration.h"

#include "ai/library/common/UpperSection.h"

namespace Yatzy_AI::FiveDice {

BonusOutlook GetBonusInfo(const Turn& turn) {
    constexpr int rescuersNeeded = 3;
    return BonusOutlook(turn, rescuersNeeded);
}

// An absent candidate has the face 0, so a `lowestFace` of 1 or more also rules out a missing
// combination.
Verdict RegisterMultiple(const Turn& turn, int lowestFace) {
    if (turn.Free(fourOfAKind) && turn.Face(fourOfAKind) >= lowestFace)
        return turn.Register(fourOfAKind);
    if (turn.Free(threeOfAKind) && turn.Face(threeOfAKind) >= lowestFace)
        return turn.Register(threeOfAKind);
    return std::nullopt;
}

// `underBonus` takes over entirely when the projection falls short; its empty verdict is returned
// as it is. Exactly on the limit, only a row at par will do, as there is no lead to spend.
Verdict RegisterForBonus(const Turn& turn, const BonusOutlook& outlook,
                         Verdict (*underBonus)(const Turn&, const BonusOutlook&)) {
    const eBonusLevel level = UpperSection(turn.Request()).onBonus();
    if (level == eBonusLevel::Under)
        return underBonus(turn, outlook);
    if (const auto row = outlook.FirstWithPar(othersEquals))
        return turn.Register(*row);
    if (level == eBonusLevel::On)
        return std::nullopt;

    // A lead over the bonus limit can pay for an upper row below par.
    if (const Verdict verdict = RegisterMultiple(turn, 3))
        return verdict;
    if (const auto row = outlook.First(othersEquals))
        return turn.Register(*row);
    return std::nullopt;
}

// Chance is tested twice: 20 or more beats a small loss above, while 15 to 19 is used only after
// that loss has been ruled out.
Verdict RegisterPoorRoll(const Turn& turn, const BonusOutlook& outlook) {
    if (const auto row = outlook.FirstWithPar(oneOtherPlus))
        return turn.Register(*row);
    if (turn.Free(chance) && turn.Score(chance) >= 20)
        return turn.Register(chance);
    if (const auto row = outlook.FirstBelowPar(oneOtherPlus);
        row && UpperSection(turn.Request()).possibleToGetBonus() && turn.FreeLowerRows() > 3)
        return turn.Register(*row);
    if (turn.Free(chance) && turn.Score(chance) >= 15)
        return turn.Register(chance);
    if (turn.ChanceIsLastLowerRow())
        return turn.Register(chance);
    return std::nullopt;
}

}  // namespace Yatzy_AI::FiveDice
