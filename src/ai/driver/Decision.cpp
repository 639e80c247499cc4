/*
 * Adapts the library's decision to what the table allows, and turns the faces to keep into moves
 * of single dice.
 */
#include "ai/driver/Decision.h"

#include <algorithm>

#include "ai/library/Extensions.h"

using namespace Yatzy_AI;

namespace {

AIResult DecideAsLastRoll(Bridge bridge) {
    // With no rolls left, the library has to choose a cell. The bridge is a copy, so the caller's
    // stays as it was.
    bridge.Roll = 0;
    bridge.SavedRolls = 0;
    return AI::EvaluateThrow(bridge);
}

/// Takes one of that face off the list, and tells whether there was one.
bool Claim(std::vector<int>& faces, int face) {
    const auto found = std::ranges::find(faces, face);
    if (found == faces.end())
        return false;
    faces.erase(found);
    return true;
}

}  // namespace

AIResult Decide(const Bridge& bridge, bool mayRollAgain, int yahtzeeBonus) {
    AIResult decision = AI::EvaluateThrow(bridge);
    const bool keepsEveryDie = Extensions::ExceptItems(bridge.Dice, decision.KeepTheseDice).empty();
    if (!decision.RegisterThrow && (keepsEveryDie || !mayRollAgain))
        decision = DecideAsLastRoll(bridge);
    // With 50 in the Yatzy row and a bonus of 100, the sum becomes 150.
    if (decision.ResultTypeBonus != CellType::None)
        decision.DiceSum = bridge.ScoreItems[CellType::yatzy].Score + yahtzeeBonus;
    return decision;
}

MovePlan MovePlan::For(std::vector<int> keptFaces, std::span<const Die> dice) {
    MovePlan plan;
    // Saved dice claim their faces first, which avoids needless swaps. Keeping 5 and 5 with 5 and
    // 2 saved and 5 and 5 in play, index 1 goes back and index 2 is saved.
    for (int idx = 0; idx < std::ssize(dice); ++idx) {
        if (dice[idx].isSaved && !Claim(keptFaces, dice[idx].face))
            plan.MoveToGamearea.push_back(idx);
    }
    for (int idx = 0; idx < std::ssize(dice); ++idx) {
        if (!dice[idx].isSaved && Claim(keptFaces, dice[idx].face))
            plan.MoveToSaved.push_back(idx);
    }
    return plan;
}
