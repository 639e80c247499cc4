#pragma once

#include "ai/library/common/BonusOutlook.h"
#include "ai/library/common/SharedRules.h"

/// What Yatzy and Yahtzee, the games of five dice, have in common when they choose the row to register.
namespace Yatzy_AI::FiveDice {

BonusOutlook GetBonusInfo(const Turn& turn);

/// Four, else three of a kind, of `lowestFace` or more.
Verdict RegisterMultiple(const Turn& turn, int lowestFace);

/// The row that suits the way the bonus stands. Each rule set has its own rules for a column that has fallen behind.
Verdict RegisterForBonus(const Turn& turn, const BonusOutlook& outlook,
                         Verdict (*underBonus)(const Turn&, const BonusOutlook&));

/// Chance or a small loss in the upper section, for a last roll that shows nothing of worth.
Verdict RegisterPoorRoll(const Turn& turn, const BonusOutlook& outlook);

}  // namespace Yatzy_AI::FiveDice
