// Maxi Yatzy: which row gets the last roll.

#include "ai/library/common/UpperSection.h"
#include "ai/library/maxi/MaxiStrategy.h"

namespace Yatzy_AI::MaxiYatzy::TargetUpperSection {
namespace {

std::optional<Row> doWeHaveGoodHouseTowerOrVilla(const Turn& turn) {
    if (const auto row = doWeHaveTowerOrVilla(turn, 21))
        return row;
    // This limit is inclusive, so 4 4 4 5 5 with exactly 22 counts as a good house.
    if (doWeHaveGoodHouse(turn, 22))
        return fullHouse;
    return std::nullopt;
}

/// The row is free, and the dice show its multiple in `lowestFace` or more.
bool HasMultiple(const Turn& turn, Row ofAKind, int lowestFace) {
    return turn.Free(ofAKind) && turn.Face(ofAKind) >= lowestFace;
}

/// The same, with dice that the upper section has no use for.
bool HasSpareMultiple(const Turn& turn, Row ofAKind, int lowestFace) {
    // IsSpare is what separates the two tests: rules that use HasMultiple take the dice for the
    // lower row even if an upper row could still use them.
    return HasMultiple(turn, ofAKind, lowestFace) && turn.IsSpare(ofAKind);
}

// Decides on dice so good that the state of the bonus need not be looked at in detail. An empty
// verdict leaves the choice to the stages that weigh it.
Verdict RegisterStrongRoll(const Turn& turn) {
    // A villa of 4 4 4 3 3 3 makes 21 and passes, one of 5 5 5 1 1 1 makes 18 and does not.
    if (const auto row = doWeHaveTowerOrVilla(turn, 20))
        return turn.Register(*row);
    if (const auto row = DueUpperRow(turn))
        return ByRule("F1.1", turn.Register(*row));
    if (doWeHaveLargeStraight(turn))
        return turn.Register(largeStraight);
    if (doWeHaveSmallStraight(turn))
        return turn.Register(smallStraight);
    if (HasSpareMultiple(turn, fiveOfAKind, 6))
        return ByRule("F1.2", turn.Register(fiveOfAKind));
    // Four 6s are settled here, but a triple of 6s must wait for F1.4, after the bonus rules have
    // had their chance.
    if (HasSpareMultiple(turn, fourOfAKind, 6))
        return ByRule("F1.3", turn.Register(fourOfAKind));
    return std::nullopt;
}

// These two steps open the play at each bonus level. The caller passes the label so that the log
// can still tell the levels apart for the upper row, while a house, villa or tower is registered
// without one.
Verdict RegisterParOrGoodHouse(const Turn& turn, const BonusOutlook& outlook, std::string_view parLabel) {
    if (const auto row = outlook.FirstWithPar(othersEquals))
        return ByRule(parLabel, turn.Register(*row));
    if (const auto row = doWeHaveGoodHouseTowerOrVilla(turn))
        return turn.Register(*row);
    return std::nullopt;
}

Verdict RegisterUnderBonus(const Turn& turn, const BonusOutlook& outlook) {
    if (const Verdict verdict = RegisterParOrGoodHouse(turn, outlook, "F1.11"))
        return verdict;
    // A triple of 3s or higher goes to three of a kind without asking whether it is spare, and so
    // comes before the upper rows of oneOtherPlus.
    if (HasMultiple(turn, threeOfAKind, 3))
        return ByRule("F1.14", turn.Register(threeOfAKind));
    if (const auto row = outlook.FirstWithPar(oneOtherPlus))
        return ByRule("F1.15", turn.Register(*row));
    // From here on there is no lowest face, and the larger multiple goes first: four 2s turned
    // down by F1.14 are registered as four of a kind rather than as three.
    if (turn.CanRegister(fiveOfAKind))
        return ByRule("F1.12a", turn.Register(fiveOfAKind));
    if (turn.CanRegister(fourOfAKind))
        return ByRule("F1.13a", turn.Register(fourOfAKind));
    if (turn.CanRegister(threeOfAKind))
        return ByRule("F1.14a", turn.Register(threeOfAKind));
    // Unlike F1.15 this rule does not insist on par, so it has to come after the multiples.
    if (const auto row = outlook.First(oneOtherPlus))
        return ByRule("F1.16", turn.Register(*row));
    return std::nullopt;
}

Verdict RegisterOverBonus(const Turn& turn, const BonusOutlook& outlook) {
    if (const Verdict verdict = RegisterParOrGoodHouse(turn, outlook, "F1.5"))
        return verdict;
    if (HasMultiple(turn, fourOfAKind, 3))
        return ByRule("F1.6", turn.Register(fourOfAKind));
    if (HasMultiple(turn, threeOfAKind, 3))
        return ByRule("F1.7", turn.Register(threeOfAKind));
    // Par was already asked for at this level by F1.5, so a row found here falls short of it. Over
    // the bonus line that is accepted, but only after the multiples of 3s or higher.
    if (const auto row = outlook.First(othersEquals))
        return ByRule("F1.9", turn.Register(*row));
    return std::nullopt;
}

Verdict RegisterForBonus(const Turn& turn, const BonusOutlook& outlook) {
    // Under and Over add rules of their own to the shared pair of steps. On the line nothing is
    // added, so if those steps fail the later stages decide.
    switch (UpperSection(turn.Request()).onBonus()) {
    case eBonusLevel::Under: return RegisterUnderBonus(turn, outlook);
    case eBonusLevel::Over: return RegisterOverBonus(turn, outlook);
    case eBonusLevel::On: break;
    }
    return RegisterParOrGoodHouse(turn, outlook, "F1.10");
}

Verdict RegisterHighLowerRow(const Turn& turn) {
    // A triple of 6s precedes the full house, but a house of 22 or more was registered earlier.
    // That leaves 6 6 6 1 1, worth 20, to go to three of a kind if the 6s are spare.
    if (HasSpareMultiple(turn, threeOfAKind, 6))
        return ByRule("F1.4", turn.Register(threeOfAKind));
    if (HasSpareMultiple(turn, fiveOfAKind, 4))
        return ByRule("F2.1", turn.Register(fiveOfAKind));
    if (HasSpareMultiple(turn, fourOfAKind, 4))
        return ByRule("F2.2", turn.Register(fourOfAKind));
    // The house stands before the lower triples, so 5 5 5 2 2 fills a free full house with 19
    // instead of three of a kind with 15.
    if (doWeHaveFullHouse(turn))
        return turn.Register(fullHouse);
    if (HasSpareMultiple(turn, threeOfAKind, 4))
        return ByRule("F2.3", turn.Register(threeOfAKind));
    return std::nullopt;
}

Verdict RegisterFairLowerRow(const Turn& turn) {
    // The demand that the dice be spare is dropped here, and the lowest face goes down to 3.
    if (HasMultiple(turn, fiveOfAKind, 3))
        return ByRule("F2.4", turn.Register(fiveOfAKind));
    if (HasMultiple(turn, fourOfAKind, 3))
        return ByRule("F2.5", turn.Register(fourOfAKind));
    if (HasMultiple(turn, threeOfAKind, 3))
        return ByRule("F2.6", turn.Register(threeOfAKind));
    // The limits for the pair rows are inclusive: 5 5 4 4 1 1 gives 20, 5 5 2 2 gives 14 and a
    // pair of 5s gives 10.
    if (turn.Free(threepair) && turn.Score(threepair) >= 20)
        return ByRule("F2.7", turn.Register(threepair));
    if (turn.Free(twoPair) && turn.Score(twoPair) >= 14)
        return ByRule("F2.8", turn.Register(twoPair));
    if (turn.Free(pair) && turn.Score(pair) >= 10)
        return ByRule("F2.9", turn.Register(pair));
    // Multiples of 3s or higher have been taken above if their row was free, so these last three
    // rules decide about 2s only. The dice must again be spare, and 1s are left for
    // GiveUpLowerRow.
    if (HasSpareMultiple(turn, fiveOfAKind, 2))
        return ByRule("F2.10", turn.Register(fiveOfAKind));
    if (HasSpareMultiple(turn, fourOfAKind, 2))
        return ByRule("F2.11", turn.Register(fourOfAKind));
    if (HasSpareMultiple(turn, threeOfAKind, 2))
        return ByRule("F2.12", turn.Register(threeOfAKind));
    return std::nullopt;
}

Verdict RegisterPoorRoll(const Turn& turn, const BonusOutlook& outlook) {
    if (const auto row = outlook.FirstWithPar(othersEquals))
        return ByRule("F3.1", turn.Register(*row));
    // Under the bonus line F1.15 has already asked this, so the rule matters for a column on or
    // over it.
    if (const auto row = outlook.FirstWithPar(oneOtherPlus))
        return ByRule("F3.2", turn.Register(*row));
    if (turn.Free(chance) && turn.Score(chance) >= 20)
        return ByRule("F3.3", turn.Register(chance));
    // Both chance rules lead to the same row. The separate labels only show in the log whether the
    // sum reached 20 or lay between 15 and 19.
    if (turn.Free(chance) && turn.Score(chance) >= 15)
        return ByRule("F3.5", turn.Register(chance));
    // As the last lower row chance is taken at any sum.
    if (turn.ChanceIsLastLowerRow())
        return ByRule("F3.6", turn.Register(chance));
    return std::nullopt;
}

// Runs only when the lower section is full. The levels are tried in a fixed order with notPossible
// at the end, and None with 0 is the answer only if no level offers a row.
AIResult GiveUpUpperRow(const Turn& turn, const BonusOutlook& outlook) {
    if (const auto row = outlook.First(othersEquals))
        return ByRule("F3.7", turn.Register(*row));
    if (const auto row = outlook.First(oneOtherPlus))
        return ByRule("F3.8", turn.Register(*row));
    if (const auto row = outlook.First(othersMax))
        return ByRule("F3.9", turn.Register(*row));
    if (const auto row = outlook.First(notPossible))
        return ByRule("F3.10", turn.Register(*row));
    return ByRule("F3.11", Registration(None, 0));
}

// A small multiple that still scores is used before a row is scratched: four 1s are worth 4 in a
// free four of a kind, where scratching gives 0.
AIResult GiveUpLowerRow(const Turn& turn) {
    if (turn.CanRegister(fiveOfAKind))
        return ByRule("F3.20", turn.Register(fiveOfAKind));
    if (turn.CanRegister(fourOfAKind))
        return ByRule("F3.21", turn.Register(fourOfAKind));
    if (turn.CanRegister(threeOfAKind))
        return ByRule("F3.22", turn.Register(threeOfAKind));
    return Nolla::NollaNere(turn);
}

}  // namespace

AIResult throw3plus(const Turn& turn) {
    if (const Verdict verdict = RegisterStrongRoll(turn))
        return *verdict;

    // The outlook is worked out once and handed to each later stage that weighs the bonus, so they
    // all judge by the same figures.
    const BonusOutlook outlook = GetBonusInfo(turn);
    if (const Verdict verdict = RegisterForBonus(turn, outlook))
        return *verdict;
    if (const Verdict verdict = RegisterHighLowerRow(turn))
        return *verdict;
    if (const Verdict verdict = RegisterFairLowerRow(turn))
        return *verdict;
    // A saved roll is considered only after the fair rows have been turned down and before a poor
    // one is accepted. Without a saved roll the verdict is empty and the poor rules follow.
    if (const Verdict keep = turn.HoldsSavedRoll() ? getValuesToKeep_throw3Plus(turn) : std::nullopt)
        return *keep;
    if (const Verdict verdict = RegisterPoorRoll(turn, outlook))
        return *verdict;
    // An open lower row is given up before any upper row, so the upper section is touched here
    // only once the lower one is full.
    return turn.isLowerSectionFilled() ? GiveUpUpperRow(turn, outlook) : GiveUpLowerRow(turn);
}

}  // namespace Yatzy_AI::MaxiYatzy::TargetUpperSection
