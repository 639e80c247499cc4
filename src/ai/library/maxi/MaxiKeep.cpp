// Maxi Yatzy: what to keep after the first and the second roll, and for a saved roll.

#include "ai/library/common/UpperSection.h"
#include "ai/library/maxi/MaxiStrategy.h"

namespace Yatzy_AI::MaxiYatzy::TargetUpperSection {
namespace {

/// The scores above which a villa or a tower is registered at once: before the upper rows are weighed, and after.
struct Limits {
    // Both limits are exclusive, since doWeHaveTowerOrVilla asks for a score above the level it is
    // given.
    int First;
    int Second;
};

// The limits fall as rolls and rows run out. After the first roll a villa of 5 5 5 4 4 4 scores
// 27, which fails the first limit of 30 but passes the second of 25, so it is registered only if
// no rule in between claims the dice. After the second roll it passes the first limit at once.
Limits LimitsOf(const Turn& turn) {
    if (turn.fewLeft(4))
        return {18, 12};
    return turn.Roll() == 2 ? Limits{25, 18} : Limits{30, 25};
}

Draw possibleToGetFullStraight(const Turn& turn) {
    return OneShortOf(turn, fullStraight, {fullStraightValues});
}

Draw remotelypossibleToGetFullStraight(const Turn& turn) {
    return WithinReachOf(turn, fullStraight, {fullStraightValues}, 3);
}

/// A triple and a pair that score `min`. They would serve the tower too, but only a free villa counts.
Draw possibleToGetVillaOrTower(const Turn& turn, int min) {
    const int couple = turn.HighestPair();
    // With 23 as the minimum, 5 5 5 4 4 just qualifies at 15 + 8, while 4 4 4 5 5 stops at 12 + 10
    // = 22.
    if (turn.Filled(villa) || !turn.Has(threeOfAKind) || !couple || turn.Score(threeOfAKind) + 2 * couple < min)
        return std::nullopt;
    const int triple = turn.Face(threeOfAKind);
    // The five dice are built from the two faces, so the sixth die is left out and gets rolled.
    return Faces{triple, triple, triple, couple, couple};
}

/// Of the faces on three dice or more whose upper row is free, the highest of those that serve the bonus best.
int TripleForUpperRow(const Turn& turn) {
    const BonusOutlook outlook = GetBonusInfo(turn);
    // The level outranks the face: a triple of 3s at othersEquals is taken ahead of a triple of 6s
    // that has only oneOtherPlus.
    for (const BonusFlag level : {othersEquals, oneOtherPlus}) {
        const auto qualifies = [&](int face) { return turn.Count(face) >= 3 && outlook.Has(UpperRowOf(face), level); };
        if (const int face = HighestFace(qualifies))
            return face;
    }
    // With no triple at either level the outlook is dropped, and the face alone decides.
    return HighestForUpperRow(turn, 3);
}

/// While the upper section leads par, the highest face for a free upper row, if it is no less than the lead.
int FaceAboveLead(const Turn& turn) {
    const int lead = UpperSection(turn.Request()).bonusDiff();
    const int face = HighestForUpperRow(turn);
    // With a lead of 3 a face of 4 is returned and a face of 2 is not. When no face was found, 0
    // cannot reach a positive lead, so the answer is noFace as well.
    return lead > 0 && face >= lead ? face : noFace;
}

/// The sixth die is rolled again for as long as it can make a full straight.
AIResult PlayStraightInHand(const Turn& turn, Row straight) {
    return turn.Free(fullStraight) ? turn.KeepCombination(straight) : turn.Register(straight);
}

/// The sixth die is rolled again for as long as it can make a villa or a tower.
AIResult PlayHouseInHand(const Turn& turn, std::string_view keepLabel, std::string_view registerLabel) {
    // Callers come here only after doWeHaveGoodHouse has found the full house row free. Their
    // labels tell which of the limits 26, 21 and 18 let the house through.
    if (turn.AnyFree({villa, tower}))
        return ByRule(keepLabel, turn.KeepCombination(fullHouse));
    return ByRule(registerLabel, turn.RegisterCombination(fullHouse));
}

AIResult PlayFourInHand(const Turn& turn) {
    // A free yatzy alone does not hold the dice back: with five of a kind and tower filled, the
    // four of a kind is registered at once.
    return turn.AnyFree({fiveOfAKind, tower}) ? turn.KeepCombination(fourOfAKind) : turn.Register(fourOfAKind);
}

AIResult KeepSixes(const Turn& turn) {
    const AIResult keep = turn.KeepAll(6, threeOfAKind);
    // Each of these rows needs more than the triple, so while one is free the other dice are
    // better rolled again than kept for their points.
    const bool cannotGrow = turn.AllFilled({villa, tower, fourOfAKind, fiveOfAKind});
    return cannotGrow && turn.Roll() == 2 ? SaveAdditionalDiceIfAllCounts(turn, keep) : keep;
}

/// The row for the largest group: the one of its exact size while that is free, else three of a kind.
Row AimOfMultiple(const Turn& turn) {
    // Only the row of the exact size is considered. Five 4s with five of a kind filled aim at
    // three of a kind, even if four of a kind is free.
    const int count = turn.Count(turn.Face(threeOfAKind));
    if (count == 6 && turn.Free(yatzy))
        return yatzy;
    if (count == 5 && turn.Free(fiveOfAKind))
        return fiveOfAKind;
    if (count == 4 && turn.Free(fourOfAKind))
        return fourOfAKind;
    return threeOfAKind;
}

Verdict KeepMultiple(const Turn& turn, int lowestFace) {
    // The aim chosen here also decides whether high dice may be added, because
    // SaveAdditionalDiceIfAllCounts judges by the row that the keep is labelled with.
    if (turn.AnyFree({threeOfAKind, fourOfAKind, fiveOfAKind, yatzy}) && turn.Face(threeOfAKind) >= lowestFace)
        return ByRule("K3.13", SaveAdditionalDiceIfAllCounts(turn, turn.KeepCombination(AimOfMultiple(turn))));
    return std::nullopt;
}

// These rules outrank all others after the first two rolls. None of them firing means, among other
// things, that no triple fits a free upper row, and the later stages build on that.
Verdict PlayBestCombinations(const Turn& turn) {
    if (const auto row = doWeHaveTowerOrVilla(turn, LimitsOf(turn).First))
        return turn.Register(*row);
    if (doWeHaveLargeStraight(turn))
        return ByRule("K1.1", PlayStraightInHand(turn, largeStraight));
    if (doWeHaveSmallStraight(turn))
        return ByRule("K1.2", PlayStraightInHand(turn, smallStraight));
    if (const int face = FaceAtPar(turn))
        return ByRule("K1.3", turn.KeepForUpperRow(face));
    // The limit is exclusive: 6 6 3 3 2 2 makes 22 and is registered, 5 5 4 4 1 1 makes 20 and is
    // not.
    if (turn.Free(threepair) && turn.Score(threepair) > 21)
        return ByRule("K1.4", turn.RegisterCombination(threepair));
    // When fewLeft(4) holds and the upper section is still open, even a high house waits behind
    // the triple for an upper row. It gets another chance at the limit of 21 in
    // PlayForLowerSection.
    if ((turn.isUpperSectionFilled() || !turn.fewLeft(4)) && doWeHaveGoodHouse(turn, 26))
        return PlayHouseInHand(turn, "K2.4a", "K2.3a");
    if (const int face = TripleForUpperRow(turn))
        return ByRule("K3.1", turn.KeepForUpperRow(face));
    return std::nullopt;
}

Verdict PlayForLowerSection(const Turn& turn) {
    // Scores that missed the first limit are tried against the lower one now that the straights
    // and the upper rows have had their say.
    if (const auto row = doWeHaveTowerOrVilla(turn, LimitsOf(turn).Second))
        return turn.Register(*row);
    if (turn.Free(fiveOfAKind) && turn.Face(fiveOfAKind) >= 4)
        return ByRule("K2.1", turn.KeepCombination(fiveOfAKind));
    if (turn.Free(fourOfAKind) && turn.Face(fourOfAKind) >= 4)
        return ByRule("K2.2", PlayFourInHand(turn));
    if (doWeHaveGoodHouse(turn, 21))
        return PlayHouseInHand(turn, "K2.4b", "K2.3b");
    if (turn.Free(threeOfAKind) && turn.Count(6) >= 3)
        return ByRule("K2.5", KeepSixes(turn));
    if (const Draw draw = possibleToGetVillaOrTower(turn, 23))
        return ByRule("K3.1a", turn.Keep(*draw, villa));
    // Two pairs of 5 5 4 4 reach 18 exactly. A pair of 6s with a pair of 2s makes 16 and has to
    // wait for K3.17 in KeepLongShot, unless the house has a fixed score.
    if (const Draw draw = possibleToGetFullHouse(turn, 18))
        return ByRule("K3.2", turn.Keep(*draw, twoPair));
    // A score above 11 means a triple of 4s or higher, as 3 * 4 = 12.
    if (turn.AnyFree({fullHouse, villa, tower}) && turn.Score(threeOfAKind) > 11)
        return ByRule("K3.3", turn.KeepCombination(threeOfAKind));
    // A house such as 3 3 3 5 5, worth 19, gets this far. One like 4 4 4 3 3, worth 18, has
    // already left by K3.3, which keeps only its triple.
    if (doWeHaveGoodHouse(turn, 18))
        return PlayHouseInHand(turn, "K2.4c", "K2.3c");
    // While the full house is free, K3.2 has already claimed any two pairs of 18 or more, so this
    // rule matters once that row is filled. It asks for 20, as in 6 6 4 4.
    if (turn.Free(twoPair) && turn.Score(twoPair) > 19)
        return ByRule("K3.4", turn.KeepCombination(twoPair));
    if (turn.AnyFree({threeOfAKind, fourOfAKind, fiveOfAKind, villa, tower}) && turn.Count(5) >= 3)
        return ByRule("K3.5", turn.KeepAll(5, threeOfAKind));
    if (turn.Free(yatzy) && turn.Has(fourOfAKind))
        return ByRule("K3.6", turn.KeepAll(turn.Face(fourOfAKind), fourOfAKind));
    if (turn.Free(yatzy) && turn.Has(fiveOfAKind))
        return ByRule("K3.7", turn.KeepAll(turn.Face(fiveOfAKind), fiveOfAKind));
    return std::nullopt;
}

Verdict KeepFairStart(const Turn& turn) {
    // Triples for a free upper row were dealt with by K3.1, so what remains for this rule is a
    // pair.
    if (const int face = HighestForUpperRow(turn, 2))
        return ByRule("K3.11", turn.KeepForUpperRow(face));
    if (const Draw draw = possibleToGetFullStraight(turn);
        draw && (doWeHaveLargeStraight(turn) || doWeHaveSmallStraight(turn)))
        return ByRule("K3.8", turn.Keep(*draw, fullStraight));
    // Dice such as 2 3 4 5 are one short of both straights, and the order gives them to the large
    // one.
    if (const Draw draw = possibleToGetLargeStraight(turn))
        return ByRule("K3.9", turn.Keep(*draw, largeStraight));
    if (const Draw draw = possibleToGetSmallStraight(turn))
        return ByRule("K3.10", turn.Keep(*draw, smallStraight));
    if (const int face = FaceAboveLead(turn))
        return ByRule("K3.12", turn.KeepForUpperRow(face));
    // Only triples of 4s or higher are kept at this stage. Lower ones wait until KeepLongShot asks
    // again with a limit of 1.
    return KeepMultiple(turn, 4);
}

// The last stage has to give an answer, so it returns an AIResult where the earlier stages return
// a Verdict that may be empty.
AIResult KeepLongShot(const Turn& turn) {
    if (const int face = HighestForUpperRow(turn))
        return ByRule("K3.15", turn.KeepForUpperRow(face));
    if (const Draw draw = possibleToGetFullHouse(turn, 16))
        return ByRule("K3.17", turn.Keep(*draw, fullHouse));
    if (const Draw draw = remotelypossibleToGetFullStraight(turn))
        return ByRule("K3.18", turn.Keep(*draw, fullStraight));
    if (const Draw draw = remotelypossibleToGetLargeStraight(turn))
        return ByRule("K3.19", turn.Keep(*draw, largeStraight));
    if (const Draw draw = remotelypossibleToGetSmallStraight(turn))
        return ByRule("K3.20", turn.Keep(*draw, smallStraight));
    if (const Verdict verdict = KeepMultiple(turn, 1))
        return *verdict;

    // Giving a turn away is affordable with a full upper section, or with at least two upper rows
    // among five or more free rows.
    const bool canSpareTheTurn = turn.isUpperSectionFilled() || (turn.FreeUpperRows() >= 2 && turn.FreeRows() >= 5);
    if (canSpareTheTurn && turn.AnyFree({threeOfAKind, fourOfAKind, yatzy}) && turn.HighestPair() >= 4)
        return ByRule("K3.16", turn.KeepPair(turn.HighestPair()));
    // Both branches hand back a default AIResult. The label K3.21 marks the case where the turn
    // could not well be spared.
    return canSpareTheTurn ? AIResult() : ByRule("K3.21", AIResult());
}

}  // namespace

// The stages run from strong to weak dice, and several rules rely on an earlier stage having taken
// the better cases. Moving a rule therefore changes which dice reach the ones after it.
AIResult getValuesToKeep(const Turn& turn) {
    if (const Verdict verdict = PlayBestCombinations(turn))
        return *verdict;
    if (const Verdict verdict = PlayForLowerSection(turn))
        return *verdict;
    if (const Verdict verdict = KeepFairStart(turn))
        return *verdict;
    return KeepLongShot(turn);
}

Verdict getValuesToKeep_throw3Plus(const Turn& turn) {
    // The hope of a yatzy comes before the upper rows here, whereas after an ordinary roll it is
    // weighed only after them.
    if (turn.Free(yatzy) && turn.Has(fourOfAKind))
        return ByRule("T1.6", turn.KeepCombination(fourOfAKind));
    if (const int face = TripleForUpperRow(turn))
        return ByRule("T1.1", turn.KeepForUpperRow(face));
    if (const int face = HighestForUpperRow(turn, 2))
        return ByRule("T1.2", turn.KeepForUpperRow(face));
    if (const int face = FaceAboveLead(turn))
        return ByRule("T1.3", turn.KeepForUpperRow(face));
    if (const int face = HighestForUpperRow(turn))
        return ByRule("T1.5", turn.KeepForUpperRow(face));
    // An empty verdict sends throw3plus on to register the poor roll, and the saved roll is not
    // used.
    return std::nullopt;
}

}  // namespace Yatzy_AI::MaxiYatzy::TargetUpperSection
