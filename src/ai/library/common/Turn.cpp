/*
 * Answers the rules' questions about one request and builds their decisions. The candidates are
 * owned and indexed by row, but the request is held by reference and must outlive the `Turn`. A
 * decision is either a keep, which splits the dice in two, or a registration, which carries a row
 * and a score.
 */
#include "ai/library/common/Turn.h"

#include <algorithm>
#include <utility>

#include "ai/library/Extensions.h"

namespace Yatzy_AI {

Turn::Turn(const Bridge& request, std::vector<ScoreItem> candidates)
    : bridge(request), tempScore(std::move(candidates)) {}

bool Turn::AnyFree(std::initializer_list<Row> rows) const {
    return std::ranges::any_of(rows, [this](Row row) { return Free(row); });
}

// Counts over the whole column; `FreeLowerRows` relies on this when it subtracts the upper ones.
int Turn::FreeRows() const {
    return static_cast<int>(std::ranges::count_if(bridge.ScoreItems, &ScoreItem::IsFree));
}

int Turn::FreeUpperRows() const {
    return static_cast<int>(std::ranges::count_if(upperRows, [this](Row row) { return Free(row); }));
}

int Turn::HighestPair() const {
    return HighestFace([this](int face) { return Count(face) == 2; });
}

AIResult Turn::Register(Row row) const {
    return Registration(row, Score(row));
}

AIResult Turn::RegisterCombination(Row row) const {
    return WithDiceOf(KeepCombination(row), Register(row));
}

AIResult Turn::Keep(Faces dice, Row aim) const {
    AIResult keep;
    // Has to come before the move below, which empties `dice`.
    keep.NotKeptDice = Extensions::ExceptItems(bridge.Dice, dice);
    keep.KeepTheseDice = std::move(dice);
    keep.ResultType = aim;
    return keep;
}

AIResult Registration(Row row, int score) {
    AIResult registration;
    registration.RegisterThrow = true;
    registration.ResultType = row;
    registration.DiceSum = score;
    return registration;
}

// Only the two lists of dice are taken over; row, score and the register flag stay those of the
// registration.
AIResult WithDiceOf(const AIResult& keep, AIResult registration) {
    registration.KeepTheseDice = keep.KeepTheseDice;
    registration.NotKeptDice = keep.NotKeptDice;
    return registration;
}

}  // namespace Yatzy_AI
