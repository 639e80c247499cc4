#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "ai/library/common/BonusOutlook.h"
#include "ai/library/common/YatzyAndMaxi.h"

/// The strategy for Maxi Yatzy. Every decision is a cascade: the first rule that applies decides.
namespace Yatzy_AI::MaxiYatzy {

using namespace YatzyAndMaxi;

inline constexpr std::array fullStraightValues = {1, 2, 3, 4, 5, 6};

/// The way in.
namespace AI {
AIResult evaluateThrow(const Bridge& bridge);
}

/// Play in every state of the column: a full upper section gets no strategy of its own here.
namespace TargetUpperSection {
AIResult play(const Turn& turn);
AIResult getValuesToKeep(const Turn& turn);
AIResult throw3plus(const Turn& turn);
/// What to keep for a saved roll; none when nothing is worth one.
Verdict getValuesToKeep_throw3Plus(const Turn& turn);
}  // namespace TargetUpperSection

/// The choice of the lower row to scratch.
namespace Nolla {
AIResult NollaNere(const Turn& turn);
}

BonusOutlook GetBonusInfo(const Turn& turn);

/// The villa, else the tower, when it is free and scores more than `level`.
std::optional<Row> doWeHaveTowerOrVilla(const Turn& turn, int level);

/// The decision with the label by which the log names its rule.
AIResult ByRule(std::string_view label, AIResult decision);

}  // namespace Yatzy_AI::MaxiYatzy
