/*
 * Builds the starting requests of the three games and plays them to the end with a decision
 * function. A turn rolls, asks for a decision, and either rolls again or writes a score, with the
 * current request shared by all steps. An illegal move is passed up as false and ends that game.
 * The random generator runs on from game to game, so results depend on the seed and on the games
 * played before.
 */
#include "ai/library/Solitaire.h"

#include <algorithm>
#include <utility>

#include "ai/library/Extensions.h"

using namespace Yatzy_AI;
using namespace Yatzy_AI::CellType;

namespace {

constexpr int rollsPerTurn = 3;

/// The default rules of Yatzy, from which the other games differ.
Bridge NewGame(Row lastRow, int parCount) {
    Bridge game;
    // The faces add up to 21, so the bonus needs par in total: 63 with three of each, 84 with
    // four.
    game.BonusLevel = 21 * parCount;
    game.BonusScore = 50;
    game.SmallStraightScore = 15;
    game.LargeStraightScore = 20;
    // Rows are added in order, so that a row's number is also its index.
    for (int row = ones; row <= lastRow; ++row)
        game.ScoreItems.emplace_back().CellType = row;
    for (const Row row : upperRows) {
        ScoreItem& item = game.ScoreItems[row];
        item.IsUpperSection = true;
        item.NumberOfDiceForBonus = parCount;
        item.SumForBonus = FaceOf(row) * parCount;
    }
    return game;
}

}  // namespace

Bridge NewYatzyGame() {
    Bridge game = NewGame(twoPair, 3);
    game.IsYatzy = true;
    return game;
}

Bridge NewYahtzeeGame() {
    Bridge game = NewGame(yatzy, 3);
    game.IsYahtzee = true;
    game.CountAllDiceInMultiples = true;
    game.SmallStraightScore = 30;
    game.LargeStraightScore = 40;
    game.FullHouseScore = 25;
    return game;
}

Bridge NewMaxiGame() {
    Bridge game = NewGame(fiveOfAKind, 4);
    game.IsMaxiYatzy = true;
    game.BonusScore = 100;
    game.FullStraightScore = 21;
    game.SavedRollsAllowed = true;
    return game;
}

Solitaire::Solitaire(Bridge start, unsigned seed, Player decide)
    : newGame(std::move(start)), random(seed), player(std::move(decide)) {}

Tally Solitaire::Play(int games) {
    Tally tally;
    for (int played = 0; played < games; ++played) {
        if (!PlayGame())
            ++tally.IllegalMoves;
        // An aborted game still adds the points it had reached.
        tally.Points += Total();
    }
    return tally;
}

bool Solitaire::PlayGame() {
    game = newGame;
    // A completed turn fills one free row, so the loop ends.
    while (std::ranges::any_of(game.ScoreItems, &ScoreItem::IsFree)) {
        if (!PlayTurn())
            return false;
    }
    return true;
}

bool Solitaire::PlayTurn() {
    game.Roll = 0;
    RollAllBut({});
    while (true) {
        const AIResult decision = Decide();
        if (decision.RegisterThrow)
            return Register(decision);
        if (!RollAgain(decision.KeepTheseDice))
            return false;
    }
}

bool Solitaire::RollAgain(const std::vector<int>& kept) {
    // What remains are kept dice that were not rolled: keeping two sixes when one shows leaves a
    // 6.
    if (!Extensions::ExceptItems(kept, game.Dice).empty())
        return false;
    // After the third roll, another one costs a saved roll.
    if (game.Roll >= rollsPerTurn) {
        if (!game.SavedRollsAllowed || game.SavedRolls == 0)
            return false;
        --game.SavedRolls;
    }
    RollAllBut(kept);
    return true;
}

bool Solitaire::Register(const AIResult& decision) {
    // Registering after the first roll saves two. After a fourth, 3 - 4 is clamped to 0, because
    // RollAgain has already charged for it.
    if (game.SavedRollsAllowed)
        game.SavedRolls += std::max(0, rollsPerTurn - game.Roll);
    if (decision.ResultTypeBonus == None)
        return Write(decision.ResultType, decision.DiceSum);

    // Only a further Yahtzee writes twice, and it is the one entry that may go into a filled row.
    ScoreItem& yahtzeeRow = game.ScoreItems[yatzy];
    // A score of 0 or less means the row is free or scratched, and neither earns the extra entry.
    if (!game.IsYahtzee || decision.ResultType != yatzy || yahtzeeRow.Score <= 0)
        return false;
    // DiceSum is the row's new total, such as 150 after 50, so it replaces the score.
    yahtzeeRow.Score = decision.DiceSum;
    return Write(decision.ResultTypeBonus, decision.DiceSumBonus);
}

bool Solitaire::Write(int row, int score) {
    if (row < 0 || row >= std::ssize(game.ScoreItems) || game.ScoreItems[row].HasScore() || score < 0)
        return false;
    game.ScoreItems[row].Score = score;
    return true;
}

void Solitaire::RollAllBut(const std::vector<int>& kept) {
    game.Dice = kept;
    // The standard distributions differ between libraries; the remainder's bias is about one in a billion.
    while (std::ssize(game.Dice) < game.NumberOfDice())
        game.Dice.push_back(static_cast<int>(random() % 6) + 1);
    // The player reads the counts, so they must match the new dice.
    game.CountDice();
    ++game.Roll;
}

AIResult Solitaire::Decide() const {
    AIResult decision = player(game);
    if (decision.RegisterThrow || decision.KeepTheseDice.size() < game.Dice.size())
        return decision;

    // With every die kept there is nothing to roll, so the player is asked as if no roll were left.
    Bridge lastRoll = game;
    lastRoll.Roll = 0;
    lastRoll.SavedRolls = 0;
    return player(lastRoll);
}

int Solitaire::Total() const {
    int upper = 0;
    int lower = 0;
    // Free rows hold a negative score, which must not lower the total of an aborted game.
    for (const ScoreItem& item : game.ScoreItems)
        (item.IsUpperSection ? upper : lower) += std::max(0, item.Score);
    return upper + lower + (upper >= game.BonusLevel ? game.BonusScore : 0);
}
