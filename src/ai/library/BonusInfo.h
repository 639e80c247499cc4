#pragma once

#include <string>

namespace Yatzy_AI {

/// What writing the dice into one free upper row would mean for the bonus.
struct BonusInfo {
    int Dice = 0;    // the upper row
    int Damage = 0;  // its par less `Value`
    int Diff = 0;    // the section's lead over par afterwards; recorded with "one other plus" only
    int Value = 0;   // what the dice give in the row

    // Exactly one of these four is set.
    bool NotPossibleToGetBonusWithThisEntry = false;
    bool CanGetBonusWithThisRegistrationIfOthersMax = false;
    bool CanGetBonusWithThisRegistrationIfOneOtherPlus = false;
    bool CanGetBonusWithThisRegistrationIfOthersEquals = false;

    bool HasRequiredCount = false;  // `Value` reaches par

    std::string ToString() const;
};

}  // namespace Yatzy_AI
