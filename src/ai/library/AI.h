#pragma once

#include "ai/library/AIResult.h"
#include "ai/library/Bridge.h"

/// The entry of the computer player's decision library.
class AI {
public:
    /// Decides what to do with the dice showing; equal requests get equal decisions.
    /// The request holds every row of its rule set. Its dice are counted here if `CountDice` has never been called.
    static Yatzy_AI::AIResult EvaluateThrow(const Yatzy_AI::Bridge& bridge);
};
