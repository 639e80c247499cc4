/*
 * Counts the dice of a request by face, in two parallel lists.
 */
#include "ai/library/Bridge.h"

#include <algorithm>

namespace Yatzy_AI {

void Bridge::CountDice() {
    // Counting again replaces the old counts. Dice 3, 3, 5 give 0, 0, 2, 0, 1, 0.
    CountedDice.clear();
    CountedDiceIndexed.clear();
    for (const CellType::Row row : CellType::upperRows) {
        const int face = FaceOf(row);
        const int count = static_cast<int>(std::ranges::count(Dice, face));
        CountedDice.push_back(count);
        CountedDiceIndexed.push_back({face, count});
    }
}

}  // namespace Yatzy_AI
