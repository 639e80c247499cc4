#pragma once

#include <vector>

#include "ai/library/Bridge.h"
#include "rules/score/InMemory_Column.h"

/// Describes the game of this moment to the decision library.
class PrepareBridge_AI {
public:
    /// The complete request for the column's next decision.
    static Yatzy_AI::Bridge Init(const InMemory_Column& column);
    /// The sheet's row for one of the library's; `Ones` for a number that is no row.
    static eCellType MapAITypeToMainType(int row);

private:
    static std::vector<Yatzy_AI::ScoreItem> GetScoreItems(const Yatzy_AI::Bridge& bridge,
                                                          const InMemory_Column& column);
};
