/*
 * Picks the dice to keep in games of five dice, as separate steps that can be tried one after
 * another. Some steps answer with a face, where `noFace` tests false and means that nothing fits;
 * others give a `Verdict`, which is empty when none of their rules applies. The `Prospects` passed
 * in decide which draws are worth a roll, so the steps hold only the order of preference and keep
 * no state.
 */
#include "ai/library/common/FiveDiceKeep.h"

#include "ai/library/common/FiveDiceRegistration.h"
#include "ai/library/common/UpperSection.h"

namespace Yatzy_AI::FiveDice {
namespace {

// An absent triple scores -1 and passes too. Where only the three dice count, a limit of 8 gives
// up ones and twos (3 and 6) but holds on to threes (9).
bool NoTripleToLose(const Turn& turn) {
    return turn.Filled(threeOfAKind) || turn.Score(threeOfAKind) <= 8;
}

bool MustChase(const Turn& turn, Row straight) {
    return turn.Free(straight) && turn.FreeRows() == 2;
}

}  // namespace

int PairForUpperRow(const Turn& turn, const Prospects& prospects) {
    const BonusOutlook outlook = GetBonusInfo(turn);
    const auto qualifies = [&](int face) {
        return face >= prospects.LowestFace && turn.Count(face) == 2 && turn.Free(UpperRowOf(face));
    };
    // The bonus test outranks the face: a pair of 3s that passes it beats a pair of 5s that does
    // not. The 5s are taken only when no pair passes.
    const int safe =
        HighestFace([&](int face) { return qualifies(face) && outlook.Has(UpperRowOf(face), othersEquals); });
    return safe ? safe : HighestFace(qualifies);
}

// If sixes filled with 24 against a par of 18 are the only filled upper row, the lead is 6 and a
// shown 5 is covered while its row is free. A lead of 0 or less covers no face.
int FaceCoveredByLead(const Turn& turn) {
    const int lead = UpperSection(turn.Request()).bonusDiff();
    return HighestFace([&](int face) { return face <= lead && turn.FeedsUpperRow(face); });
}

int PairForMultiples(const Turn& turn) {
    // Without a pair the face is 0, which passes a limit of 0, but the result is `noFace` all the
    // same.
    const int limit = turn.AnyFree({smallStraight, largeStraight}) ? 4 : 0;
    const int face = turn.HighestPair();
    return turn.AnyFree({threeOfAKind, fourOfAKind, yatzy}) && face >= limit ? face : noFace;
}

bool TripleForMultiples(const Turn& turn, int face) {
    return turn.AnyFree({threeOfAKind, fourOfAKind}) && turn.Count(face) >= 3;
}

Verdict KeepOneDieShort(const Turn& turn, const Prospects& prospects) {
    if (turn.Free(yatzy) && turn.Has(fourOfAKind))
        return turn.KeepAll(turn.Face(fourOfAKind), fourOfAKind);
    if (const Draw draw = prospects.LargeStraight(turn))
        return turn.Keep(*draw, largeStraight);
    if (const Draw draw = prospects.SmallStraight(turn); draw && NoTripleToLose(turn))
        return turn.Keep(*draw, smallStraight);
    return std::nullopt;
}

Verdict KeepForRemoteStraight(const Turn& turn, const Prospects& prospects) {
    if (const Draw draw = prospects.RemoteLargeStraight(turn))
        return turn.Keep(*draw, largeStraight);
    if (const Draw draw = prospects.RemoteSmallStraight(turn))
        return turn.Keep(*draw, smallStraight);
    return std::nullopt;
}

// Takes the first step that yields something. The first test asks only for the highest face with a
// free upper row, because if that one lies below the minimum, all others do too.
AIResult KeepLongShot(const Turn& turn, const Prospects& prospects, int leastPairsForHouse) {
    if (const int face = HighestForUpperRow(turn); face >= prospects.LowestFace)
        return turn.KeepForUpperRow(face);
    if (const int face = PairForMultiples(turn))
        return turn.KeepPair(face);
    if (const Draw draw = prospects.FullHouse(turn, leastPairsForHouse))
        return turn.Keep(*draw, fullHouse);
    return KeepForRemoteStraight(turn, prospects).value_or(AIResult());
}

// With two rows left, a free straight is chased however many faces are missing: 2 2 4 6 6 keeps 2
// 4 6 for the large one. The large straight goes first, so the small one is chased only when the
// large row is filled.
Verdict KeepForStraight(const Turn& turn, const Prospects& prospects) {
    if (MustChase(turn, largeStraight))
        return turn.Keep(ShownOf(turn.Request(), largeStraightValues), largeStraight);
    if (const Draw draw = prospects.LargeStraight(turn))
        return turn.Keep(*draw, largeStraight);
    if (MustChase(turn, smallStraight))
        return turn.Keep(ShownOf(turn.Request(), smallStraightValues), smallStraight);
    if (const Draw draw = prospects.SmallStraight(turn))
        return turn.Keep(*draw, smallStraight);
    return std::nullopt;
}

AIResult KeepForChance(const Turn& turn) {
    return turn.Keep(FivesAndSixes(turn.Request().Dice), chance);
}

AIResult KeepHighestFace(const Turn& turn) {
    // A request lists only the dice that could be read, which may be none.
    const int face = HighestOfAKind(turn.Request(), 1);
    return face ? turn.KeepForUpperRow(face) : AIResult();
}

}  // namespace Yatzy_AI::FiveDice
