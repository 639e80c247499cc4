#pragma once

/// The sizes of a game, and the bounds that keep every sum of scores within 32 bits.
namespace Limits {

inline constexpr int PlayerSlots = 6;
inline constexpr int SheetColumns = 6;
inline constexpr int MaxSkinDepth = 13;
inline constexpr int MaxMultiplier = 10;
inline constexpr int MaxSavedThrows = 999;
inline constexpr int MaxRuleScore = 1'000;
inline constexpr int MaxCellScore = 99'999;
inline constexpr int MaxColumnScore = 30'000'000;  // above a full column of the largest scores, multiplied

}  // namespace Limits
