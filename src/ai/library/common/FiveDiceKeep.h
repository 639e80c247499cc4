#pragma once

#include "ai/library/common/SharedRules.h"

/// What Yatzy and Yahtzee, the games of five dice, have in common when they choose the dice to keep.
namespace Yatzy_AI::FiveDice {

/// What a rule set deems worth rolling for. The shared steps differ between the two in nothing else.
struct Prospects {
    Draw (*SmallStraight)(const Turn&);
    Draw (*LargeStraight)(const Turn&);
    Draw (*RemoteSmallStraight)(const Turn&);
    Draw (*RemoteLargeStraight)(const Turn&);
    Draw (*FullHouse)(const Turn&, int min);
    int LowestFace;  // of which one die or two are kept for its upper row
};

/// The highest pair whose upper row is free; one that leaves the bonus safe at par goes first.
int PairForUpperRow(const Turn& turn, const Prospects& prospects);

/// The highest face for a free upper row that is no more than the upper section's lead over par.
int FaceCoveredByLead(const Turn& turn);

/// The highest pair while a multiple can come of it; only from 4 up as long as a straight is free.
int PairForMultiples(const Turn& turn);

/// Three dice show the face, and three or four of a kind is free.
bool TripleForMultiples(const Turn& turn, int face);

/// Dice that lack one for a Yatzy or a straight.
Verdict KeepOneDieShort(const Turn& turn, const Prospects& prospects);

Verdict KeepForRemoteStraight(const Turn& turn, const Prospects& prospects);

/// The end of the keep rules while an upper row is free. It may keep nothing.
AIResult KeepLongShot(const Turn& turn, const Prospects& prospects, int leastPairsForHouse);

/// A straight that lacks one die or, with only two rows left, any part of one.
Verdict KeepForStraight(const Turn& turn, const Prospects& prospects);

AIResult KeepForChance(const Turn& turn);
AIResult KeepHighestFace(const Turn& turn);

}  // namespace Yatzy_AI::FiveDice
