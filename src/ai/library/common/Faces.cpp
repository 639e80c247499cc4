/*
 * Counts and filters dice by face, working from the request's table of counts or from a plain list
 * of faces, without shared state.
 */
#include "ai/library/common/Faces.h"

#include <algorithm>
#include <numeric>

namespace Yatzy_AI {

int HighestOfAKind(const Bridge& bridge, int count) {
    return HighestFace([&](int face) { return CountOf(bridge, face) >= count; });
}

int GroupsOf(const Bridge& bridge, int count) {
    return static_cast<int>(std::ranges::count(bridge.CountedDice, count));
}

// Starts from the run and not from the dice, so duplicates drop out and the order stays ascending:
// 1 1 3 4 5 against 1 to 5 gives 1 3 4 5.
Faces ShownOf(const Bridge& bridge, Run run) {
    Faces shown(run.begin(), run.end());
    std::erase_if(shown, [&](int face) { return CountOf(bridge, face) == 0; });
    return shown;
}

int MissingOf(const Bridge& bridge, Run run) {
    return static_cast<int>(std::ranges::count_if(run, [&](int face) { return CountOf(bridge, face) == 0; }));
}

Faces FivesAndSixes(Faces dice) {
    std::erase_if(dice, [](int face) { return face < 5; });
    return dice;
}

int Sum(const Faces& dice) {
    return std::accumulate(dice.begin(), dice.end(), 0);
}

}  // namespace Yatzy_AI
