#include "ai/library/Extensions.h"

#include <algorithm>
#include <stdexcept>

namespace Yatzy_AI::Extensions {

// Taking 3 and 6 from 3, 3, 5 leaves 3, 5: one 3 goes, and a value that isn't there is skipped.
std::vector<int> ExceptItems(std::vector<int> source, const std::vector<int>& toBeRemoved) {
    for (const int value : toBeRemoved) {
        if (const auto found = std::ranges::find(source, value); found != source.end())
            source.erase(found);
    }
    return source;
}

void AddItems(std::vector<int>& source, int value, int numberOfTimes) {
    // `insert` takes an unsigned count, so a negative one would become enormous. Zero is fine and
    // adds nothing.
    if (numberOfTimes < 0)
        throw std::invalid_argument("AddItems: the count is negative");
    source.insert(source.end(), numberOfTimes, value);
}

}  // namespace Yatzy_AI::Extensions
