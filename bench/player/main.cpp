// How well and how fast the computer player decides, over seeded solitaire games with the default rules.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "ai/library/Solitaire.h"

using namespace Yatzy_AI;

namespace {

constexpr int games = 100'000;
constexpr unsigned seed = 1;

// Gathers the decisions of all three rule sets, so the median printed at the end covers them
// together.
std::vector<float> decisionMicroseconds;

AIResult TimedDecision(const Bridge& request) {
    const auto start = std::chrono::steady_clock::now();
    AIResult decision = AI::EvaluateThrow(request);
    const std::chrono::duration<float, std::micro> elapsed = std::chrono::steady_clock::now() - start;
    // The clock has been read by now, so growth of the list is not timed.
    decisionMicroseconds.push_back(elapsed.count());
    return decision;
}

// Reorders the caller's list, which must not be empty. Only the middle element ends up in its
// sorted place, which spares a full sort; of four values it gives the third smallest.
float Median(std::vector<float>& values) {
    const auto middle = values.begin() + std::ssize(values) / 2;
    std::ranges::nth_element(values, middle);
    return *middle;
}

}  // namespace

int main() {
    const struct {
        const char* Name;
        Bridge NewGame;
    } ruleSets[] = {{"yatzy", NewYatzyGame()}, {"yahtzee", NewYahtzeeGame()}, {"maxi", NewMaxiGame()}};

    int illegalMoves = 0;
    for (const auto& [name, newGame] : ruleSets) {
        // Each rule set starts from the same seed, and `TimedDecision` stands in for the plain
        // evaluation to time each call.
        const Tally tally = Solitaire(newGame, seed, TimedDecision).Play(games);
        std::printf("player.%s_mean %.2f\n", name, static_cast<double>(tally.Points) / games);
        illegalMoves += tally.IllegalMoves;
    }
    std::printf("player.illegal_moves %d\n", illegalMoves);
    std::printf("player.decision_us %.2f\n", Median(decisionMicroseconds));
}
