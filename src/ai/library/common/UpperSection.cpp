/*
 * Copies the upper rows out of the request and measures them against the bonus limit. `Total` does
 * the summing: filled rows count their score, free rows whatever the caller expects of them, be it
 * nothing, par or the maximum. The what-if tests fill a row in a copy made by `With` and put the
 * same questions to that copy, so the original never changes.
 */
#include "ai/library/common/UpperSection.h"

#include <algorithm>
#include <functional>

#include "ai/library/common/Faces.h"

namespace Yatzy_AI {

using namespace CellType;

UpperSection::UpperSection(const Bridge& bridge) : bonusLevel(bridge.BonusLevel), numberOfDice(bridge.NumberOfDice()) {
    for (const Row row : upperRows)
        lines[row] = {FaceOf(row), bridge.ScoreItems[row].NumberOfDiceForBonus, bridge.ScoreItems[row].Score};
}

// `std::invoke` lets callers pass a lambda or a member function such as `&Line::Par`.
int UpperSection::Total(auto expected) const {
    int total = 0;
    for (const Line& line : lines)
        total += line.IsFree() ? std::invoke(expected, line) : line.Score;
    return total;
}

// Drops below 0 when the filled rows exceed the limit.
int UpperSection::neededForBonus() const {
    return bonusLevel - Total([](const Line&) { return 0; });
}

eBonusLevel UpperSection::onBonus() const {
    const int projected = Total(&Line::Par);
    if (projected == bonusLevel)
        return eBonusLevel::On;
    return projected > bonusLevel ? eBonusLevel::Over : eBonusLevel::Under;
}

// Free rows add nothing. Fours scratched at a par of 12 give -12, and sixes with 24 at a par of 18
// bring that back to -6.
int UpperSection::bonusDiff() const {
    int lead = 0;
    for (const Line& line : lines)
        lead += line.IsFree() ? 0 : line.Score - line.Par();
    return lead;
}

bool UpperSection::possibleToGetBonus() const {
    return Total([this](const Line& line) { return line.Face * numberOfDice; }) >= bonusLevel;
}

// A `value` equal to `NoScore` would leave the row free.
UpperSection UpperSection::With(Row row, int value) const {
    UpperSection after = *this;
    after.lines[row].Score = value;
    return after;
}

bool UpperSection::canGetBonusWithThisRegistrationIfOthersEquals(Row row, int value) const {
    return With(row, value).onBonus() != eBonusLevel::Under;
}

// If twos with 4 at a par of 6 are the only filled row, the shortfall is 2: ones cannot make it up
// with one die, threes to sixes can, which gives four rescuers. With no shortfall every free row
// counts as a rescuer, yet there must still be `rescuersNeeded` of them.
bool UpperSection::canGetBonusWithThisRegistrationIfOneOtherPlus(Row row, int value, int rescuersNeeded) const {
    const UpperSection after = With(row, value);
    const int shortfall = -after.bonusDiff();
    const int highestFree = HighestFace([&](int face) { return after.lines[UpperRowOf(face)].IsFree(); });
    const auto rescuers =
        std::ranges::count_if(after.lines, [&](const Line& line) { return line.IsFree() && line.Face >= shortfall; });
    // Adds an extra die to every free row at once, so this is an upper bound; the shortfall tests
    // check what a single row can do.
    const int withOneDieMore = after.Total([](const Line& line) { return line.Par() + line.Face; });
    return withOneDieMore >= bonusLevel && highestFree >= shortfall && rescuers >= rescuersNeeded;
}

bool UpperSection::canGetBonusWithThisRegistrationIfOthersMax(Row row, int value) const {
    return With(row, value).possibleToGetBonus();
}

}  // namespace Yatzy_AI
