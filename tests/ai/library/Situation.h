/*
 * Lets a test describe a position in a chain of calls and compare the decision as readable text.
 * InYatzy, InYahtzee and InMaxi start from an empty column, and the chained calls change the
 * request held inside. ExpectDecisions evaluates it and words the result with the same helpers
 * that word the expectation.
 */
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "ai/library/AI.h"
#include "ai/library/Solitaire.h"

using namespace Yatzy_AI;
using namespace Yatzy_AI::CellType;

/// A request, put together the way one would describe it at the table.
class Situation {
public:
    Situation(Bridge newGame, int roll, std::vector<int> dice) : request(std::move(newGame)) {
        request.Roll = roll;
        request.Dice = std::move(dice);
        // The counts derive from Dice, so this must follow the assignment.
        request.CountDice();
    }

    /// Upper rows are filled at par, lower ones with 50.
    Situation& Filled(std::initializer_list<Row> rows) {
        // Par is a face times the game's count: fives get 15 in Yahtzee and 20 in Maxi. The
        // comparison relies on the upper rows coming first.
        for (const Row row : rows)
            Holding(row, row <= sixes ? request.ScoreItems[row].SumForBonus : 50);
        return *this;
    }

    Situation& UpperFilled() { return Filled({ones, twos, threes, fours, fives, sixes}); }

    // Fills the other rows and overwrites scores they already had, so Holding must come after it
    // in a chain. It does not empty a row named here.
    Situation& OnlyFree(std::initializer_list<Row> rows) {
        for (const ScoreItem& item : request.ScoreItems) {
            if (std::ranges::count(rows, item.CellType) == 0)
                Filled({static_cast<Row>(item.CellType)});
        }
        return *this;
    }

    // The row serves as an index and must exist in the chosen game.
    Situation& Holding(Row row, int score) {
        request.ScoreItems[row].Score = score;
        return *this;
    }

    // Value is deduced from both arguments, so their types must match exactly: a bool rule does
    // not accept 1.
    template <class Value>
    Situation& With(Value Bridge::*rule, Value value) {
        request.*rule = value;
        return *this;
    }

    Situation& CountingAllDice(bool on = true) { return With(&Bridge::CountAllDiceInMultiples, on); }
    Situation& SharedFaces() { return With(&Bridge::DuplicatePairsAllowed, true); }
    // Both settings are needed, since Yatzy and Yahtzee start with saved rolls switched off.
    Situation& SavedRoll() { return With(&Bridge::SavedRollsAllowed, true).With(&Bridge::SavedRolls, 1); }

    const Bridge& Request() const { return request; }

private:
    Bridge request;
};

inline Situation InYatzy(int roll, std::vector<int> dice) {
    return {NewYatzyGame(), roll, std::move(dice)};
}

inline Situation InYahtzee(int roll, std::vector<int> dice) {
    return {NewYahtzeeGame(), roll, std::move(dice)};
}

inline Situation InMaxi(int roll, std::vector<int> dice) {
    return {NewMaxiGame(), roll, std::move(dice)};
}

inline std::string Keeps(const std::vector<int>& dice, int aim, const std::string& rule = "") {
    return "keep " + AIResult::GetDices(dice) + " for " + AIResult::GetName(aim) + " " + rule;
}

// The trailing space remains when no rule is given, so two registrations can be joined with +.
inline std::string Registers(int row, int score, const std::string& rule = "") {
    return "register " + std::to_string(score) + " in " + AIResult::GetName(row) + " " + rule;
}

/// A situation and the decision it calls for, as `Keeps` and `Registers` word it.
struct Case {
    Situation Given;
    std::string Decision;
};

inline void ExpectDecisions(std::initializer_list<Case> cases) {
    int number = 0;
    for (const auto& [given, expected] : cases) {
        const AIResult result = AI::EvaluateThrow(given.Request());
        std::string decision = result.RegisterThrow ? Registers(result.ResultType, result.DiceSum, result.Rule)
                                                    : Keeps(result.KeepTheseDice, result.ResultType, result.Rule);
        // A further Yahtzee makes two entries, and the second is worded without a rule.
        if (result.ResultTypeBonus != None)
            decision += Registers(result.ResultTypeBonus, result.DiceSumBonus);
        ++number;
        EXPECT_EQ(decision, expected) << "case " << number << ": " << AIResult::GetDices(given.Request().Dice);
    }
}
