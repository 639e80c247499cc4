/*
 * Defines the enums for rows, their categories and display choices, and registers them with Qt's
 * meta-object system so that QML can use them by name. The `StreamName` overloads give two of them
 * a fixed text name.
 */
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <string_view>

/// The vocabulary of the score sheet. The numbers are stored in files and sent to other devices.
namespace Enums {
Q_NAMESPACE
QML_ELEMENT

/// A row kind. "Strike" means straight.
enum class eCellType {
    // Written out so that moving or inserting a row kind cannot change the number of another one
    // in existing files.
    Ones = 0,
    Twos = 1,
    Threes = 2,
    Fourths = 3,
    Fifths = 4,
    Sixes = 5,
    UpperSummary = 6,
    Bonus = 7,
    Pair = 8,
    ThreePairs = 9,
    TwoPairs = 10,
    Triplet = 11,
    Quadruplet = 12,
    FiveOfAKind = 13,
    FullHouse = 14,
    FullStrike = 15,
    Strike = 16,
    SmallStrike = 17,
    LargeStrike = 18,
    Chance = 19,
    Villa = 20,
    Tower = 21,
    AlmostYatzy = 22,
    Yatzy = 23,
    Crazy = 24,
    TotalSummary = 25,
    Other = 26,
    Name = 27,
    SheetSummary = 28,
};
Q_ENUM_NS(eCellType)

enum class eCellCategory { UpperSection, LowerSection, UpperSummary, Bonus, TotalSummary, Header };
Q_ENUM_NS(eCellCategory)

enum class eValueIndicator { Normal, BelowBonus, AboveBonus, IsLeader };
// These numbers follow from the order alone, 0 to 3, so inserting a value before the end shifts
// those after it.
Q_ENUM_NS(eValueIndicator)

enum class eSuggestion { No, AtRoundEnd, Always };
Q_ENUM_NS(eSuggestion)

enum class ePanelType { Left, Middle, Right };
Q_ENUM_NS(ePanelType)

constexpr std::string_view StreamName(eCellType) {
    // The argument's value is ignored; its type alone picks the overload.
    return "Enums+eCellType";
}
constexpr std::string_view StreamName(eValueIndicator) {
    return "Enums+eValueIndicator";
}

}  // namespace Enums

using Enums::eCellCategory;
using Enums::eCellType;
using Enums::ePanelType;
using Enums::eSuggestion;
using Enums::eValueIndicator;
