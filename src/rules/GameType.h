/*
 * Sorts the game types by rule family and by order of play, through predicates that each test one
 * value. For a defined type exactly one of the three family tests holds, and `IsForced` and
 * `IsSheet` are both false when the order is free. The `StreamName` overloads tie each enum to a
 * type name, and `IsDefined` rejects numbers that match no enumerator.
 */
#pragma once

#include <string_view>

/// The nine ways to play: three rule families, each in free order, forced order and as score-a-sheet.
enum class eGameType {
    // The range test in `IsDefined` needs these numbers to run without a gap, with `MaxiSheet`
    // last.
    Yatzy = 0,
    Yahtzee = 1,
    YatzyForced = 2,
    YahtzeeForced = 3,
    YatzySheet = 4,
    YahtzeeSheet = 5,
    Maxi = 6,
    MaxiForced = 7,
    MaxiSheet = 8,
};
// One more than the last enumerator, 8 + 1, and kept in step with it by hand.
inline constexpr int GameTypeCount = 9;

enum class eFullHousePosition { BelowQuadruplet, BelowLargeStrike };
enum class eChancePosition { AboveYatzy, BelowYatzy };

// The argument only picks the overload; its value is not read.
constexpr std::string_view StreamName(eGameType) {
    return "Yatzy_Settings+eGameType";
}
constexpr std::string_view StreamName(eFullHousePosition) {
    return "Yatzy_Settings+eFullHousePosition";
}
constexpr std::string_view StreamName(eChancePosition) {
    return "Yatzy_Settings+eChancePosition";
}

// A file or a peer can deliver any number in place of an enumerator.
constexpr bool IsDefined(eGameType type) {
    return type >= eGameType::Yatzy && type <= eGameType::MaxiSheet;
}
constexpr bool IsDefined(eFullHousePosition position) {
    return position == eFullHousePosition::BelowQuadruplet || position == eFullHousePosition::BelowLargeStrike;
}
constexpr bool IsDefined(eChancePosition position) {
    return position == eChancePosition::AboveYatzy || position == eChancePosition::BelowYatzy;
}

constexpr bool IsYatzy(eGameType type) {
    return type == eGameType::Yatzy || type == eGameType::YatzyForced || type == eGameType::YatzySheet;
}
constexpr bool IsYahtzee(eGameType type) {
    return type == eGameType::Yahtzee || type == eGameType::YahtzeeForced || type == eGameType::YahtzeeSheet;
}
constexpr bool IsMaxi(eGameType type) {
    return type == eGameType::Maxi || type == eGameType::MaxiForced || type == eGameType::MaxiSheet;
}
constexpr bool IsForced(eGameType type) {
    return type == eGameType::YatzyForced || type == eGameType::YahtzeeForced || type == eGameType::MaxiForced;
}
constexpr bool IsSheet(eGameType type) {
    return type == eGameType::YatzySheet || type == eGameType::YahtzeeSheet || type == eGameType::MaxiSheet;
}
// A number outside the enum fails `IsMaxi` and so gives 5.
constexpr int DiceCount(eGameType type) {
    return IsMaxi(type) ? 6 : 5;
}
