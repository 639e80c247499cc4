#pragma once

#include <cstdint>
#include <functional>
#include <random>
#include <vector>

#include "ai/library/AI.h"

/// Requests with the default rules of a game and an empty column.
Yatzy_AI::Bridge NewYatzyGame();
Yatzy_AI::Bridge NewYahtzeeGame();
Yatzy_AI::Bridge NewMaxiGame();

/// What a series of games came to.
struct Tally {
    std::int64_t Points = 0;
    int IllegalMoves = 0;  // a filled row, dice that do not show, or a roll too many; each ends its game
};

/// Lets the computer player play whole games alone, with fair dice that a seed repeats on every platform.
class Solitaire {
public:
    using Player = std::function<Yatzy_AI::AIResult(const Yatzy_AI::Bridge&)>;

    Solitaire(Yatzy_AI::Bridge start, unsigned seed, Player decide = AI::EvaluateThrow);

    Tally Play(int games);

private:
    // These return false at an illegal move.
    bool PlayGame();
    bool PlayTurn();
    bool RollAgain(const std::vector<int>& kept);
    bool Register(const Yatzy_AI::AIResult& decision);
    bool Write(int row, int score);

    void RollAllBut(const std::vector<int>& kept);
    Yatzy_AI::AIResult Decide() const;
    int Total() const;

    Yatzy_AI::Bridge newGame;
    Yatzy_AI::Bridge game;
    std::mt19937 random;
    Player player;
};
