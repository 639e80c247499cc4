#pragma once

#include <span>
#include <vector>

#include "ai/library/AI.h"

/// The library's decision, made fit for the table: it keeps dice only when some are left to roll and a roll is left to
/// make, and a further Yahtzee adds `yahtzeeBonus`.
Yatzy_AI::AIResult Decide(const Yatzy_AI::Bridge& bridge, bool mayRollAgain, int yahtzeeBonus);

/// The dice, by index, that must change area so that exactly the kept faces are saved.
struct MovePlan {
    struct Die {
        int face;
        bool isSaved;
    };

    /// A die that is saved already is kept before one in play.
    static MovePlan For(std::vector<int> keptFaces, std::span<const Die> dice);

    std::vector<int> MoveToGamearea;
    std::vector<int> MoveToSaved;
};
