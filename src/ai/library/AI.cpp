/*
 * Passes a request to the strategy of its rule set, after making sure that its dice are counted.
 */
#include "ai/library/AI.h"

#include "ai/library/maxi/MaxiStrategy.h"
#include "ai/library/yahtzee/YahtzeeStrategy.h"
#include "ai/library/yatzy/YatzyStrategy.h"

Yatzy_AI::AIResult AI::EvaluateThrow(const Yatzy_AI::Bridge& bridge) {
    if (bridge.CountedDice.empty()) {
        // The request is constant, so a copy is counted. `CountDice` always adds six entries, even
        // without dice, so this recurses only once.
        Yatzy_AI::Bridge counted = bridge;
        counted.CountDice();
        return EvaluateThrow(counted);
    }
    if (bridge.IsYatzy)
        return Yatzy_AI::Yatzy2::AI::evaluateThrow(bridge);
    if (bridge.IsYahtzee)
        return Yatzy_AI::Yahtzee::AI::evaluateThrow(bridge);
    if (bridge.IsMaxiYatzy)
        return Yatzy_AI::MaxiYatzy::AI::evaluateThrow(bridge);
    // Without a rule set the default result neither registers nor names a row.
    return {};
}
