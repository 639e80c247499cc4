// The records as the log prints them.

#include <sstream>

#include "ai/library/AIResult.h"
#include "ai/library/BonusInfo.h"
#include "ai/library/Bridge.h"

namespace Yatzy_AI {
namespace {

// Streams its parts one after the other, so anything with an output operator can be passed,
// numbers and text alike.
std::string Joined(const auto&... parts) {
    std::ostringstream text;
    (text << ... << parts);
    return text.str();
}

// Faces 3 and 5 give "[3,5]", and an empty list gives "[]".
std::string Bracketed(const std::vector<int>& dice) {
    std::string list;
    for (const int face : dice)
        list += Joined(list.empty() ? "" : ",", face);
    return Joined("[", list, "]");
}

// A stream would print a bool as 1 or 0.
const char* TrueOrFalse(bool value) {
    return value ? "True" : "False";
}

const char* LevelOf(const BonusInfo& info) {
    if (info.CanGetBonusWithThisRegistrationIfOthersEquals)
        return "IfOthersEquals";
    if (info.CanGetBonusWithThisRegistrationIfOneOtherPlus)
        return "IfOneOtherPlus";
    if (info.CanGetBonusWithThisRegistrationIfOthersMax)
        return "IfOthersMax";
    // Also the answer for a record in which no level has been set.
    return "NotPossible";
}

}  // namespace

std::string AIResult::GetName(int row) {
    // The names include one for `None`. A number outside the table is printed as it is, so a bad
    // row still shows in the log.
    const bool isNamed = row >= 0 && row < std::ssize(CellType::Names);
    return isNamed ? std::string(CellType::Names[row]) : std::to_string(row);
}

std::string AIResult::GetDices(const std::vector<int>& dice) {
    // Unlike `Bracketed`, this gives no text for an empty list, so `ToString` prints "Keep[]" for
    // no dice and "Keep[[3,5]]" for two.
    return dice.empty() ? "" : Bracketed(dice);
}

std::string AIResult::ToString() const {
    return Joined("Register[", TrueOrFalse(RegisterThrow), "], ResultType[", GetName(ResultType), "], DiceSum[",
                  DiceSum, "], Keep[", GetDices(KeepTheseDice), "], Rule[", Rule, "]");
}

std::string ScoreItem::GetDicesForLog() const {
    return Bracketed(DiceInCombination);
}

std::string ScoreItem::ToString() const {
    // A default item reads "Ettor:-1:[]:0", where -1 is `NoScore`.
    return Joined(AIResult::GetName(CellType), ":", Score, ":", GetDicesForLog(), ":", Probability);
}

std::string BonusInfo::ToString() const {
    return Joined("Dice(", Dice, "), Value(", Value, "), Damage(", Damage, "), Diff(", Diff, "), HasRequiredCount(",
                  TrueOrFalse(HasRequiredCount), "), Level(", LevelOf(*this), ")");
}

std::string DiceCountItem::ToString() const {
    return Joined(DiceValue, ":", NumberOfDice);
}

}  // namespace Yatzy_AI
