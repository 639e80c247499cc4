#pragma once

#include "ai/library/common/FiveDiceKeep.h"
#include "ai/library/common/FiveDiceRegistration.h"
#include "ai/library/yahtzee/YahtzeeDraws.h"

/// The strategy for Yahtzee. Every decision is a cascade: the first rule that applies decides.
namespace Yatzy_AI::Yahtzee {

using namespace FiveDice;

inline constexpr Prospects prospects = {
    .SmallStraight = possibleToGetSmallStraight,
    .LargeStraight = possibleToGetLargeStraight,
    .RemoteSmallStraight = remotelypossibleToGetSmallStraight,
    .RemoteLargeStraight = remotelypossibleToGetLargeStraight,
    .FullHouse = possibleToGetFullHouse,
    .LowestFace = 2,
};

/// The way in. It settles a Yahtzee itself, so the cascades never see five equal dice.
namespace AI {
AIResult evaluateThrow(const Bridge& bridge);
}

/// Play while an upper row is free.
namespace TargetUpperSection {
AIResult play(const Turn& turn);
AIResult getValuesToKeep1(const Turn& turn);
AIResult getValuesToKeep2(const Turn& turn);
AIResult throw3plus(const Turn& turn);
}  // namespace TargetUpperSection

/// Play once the upper section is full.
namespace TargetLowerSection {
AIResult play(const Turn& turn);
AIResult getValuesToKeep(const Turn& turn);
AIResult throw3plus(const Turn& turn);
}  // namespace TargetLowerSection

/// The choice of the lower row to scratch.
namespace Nolla {
AIResult NollaNere(const Turn& turn);
}

}  // namespace Yatzy_AI::Yahtzee
