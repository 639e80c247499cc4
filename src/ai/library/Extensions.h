#pragma once

#include <vector>

/// Lists of faces, treated as multisets.
namespace Yatzy_AI::Extensions {

/// `source` in its order, less one occurrence for each item of `toBeRemoved`.
std::vector<int> ExceptItems(std::vector<int> source, const std::vector<int>& toBeRemoved);

/// Appends `value` that many times. A negative count throws `std::invalid_argument`.
void AddItems(std::vector<int>& source, int value, int numberOfTimes);

}  // namespace Yatzy_AI::Extensions
