/*
 * Rates what the dice would do to the bonus in each free upper row, and answers questions about
 * those ratings. The constructor rates the rows once and sorts them by damage. The searches rely
 * on that order: the first entry that qualifies is also the least damaging one.
 */
#include "ai/library/common/BonusOutlook.h"

#include <algorithm>
#include <iostream>

#include "ai/library/common/UpperSection.h"

namespace Yatzy_AI {
namespace {

BonusInfo Rate(const UpperSection& upper, Row row, int value, int rescuersNeeded) {
    BonusInfo entry;
    entry.Dice = row;
    entry.Value = value;
    // With a par of 12, a value of 8 is a damage of 4, and 16 is -4: a gain that sorts ahead of
    // every loss.
    entry.Damage = upper.Par(row) - value;
    entry.HasRequiredCount = value >= upper.Par(row);
    // The tests run in a fixed order and the first that holds decides, so an entry gets exactly
    // one level even if several would apply.
    if (upper.canGetBonusWithThisRegistrationIfOthersEquals(row, value)) {
        entry.CanGetBonusWithThisRegistrationIfOthersEquals = true;
    } else if (upper.canGetBonusWithThisRegistrationIfOneOtherPlus(row, value, rescuersNeeded)) {
        entry.CanGetBonusWithThisRegistrationIfOneOtherPlus = true;
        entry.Diff = upper.With(row, value).bonusDiff();
    } else if (upper.canGetBonusWithThisRegistrationIfOthersMax(row, value)) {
        entry.CanGetBonusWithThisRegistrationIfOthersMax = true;
    } else {
        entry.NotPossibleToGetBonusWithThisEntry = true;
    }
    return entry;
}

}  // namespace

BonusOutlook::BonusOutlook(const Turn& turn, int rescuersNeeded) {
    const UpperSection upper(turn.Request());
    for (const Row row : upperRows) {
        if (turn.Filled(row))
            continue;
        entries.push_back(Rate(upper, row, turn.Score(row), rescuersNeeded));
        if (turn.Request().ShowStatus)
            std::cout << "GetBonusInfo " << entries.back().ToString() << '\n';
    }
    // Stable, so rows with equal damage stay in sheet order and equal requests keep getting equal
    // answers.
    std::ranges::stable_sort(entries, {}, &BonusInfo::Damage);
}

std::optional<Row> BonusOutlook::FirstWhere(auto qualifies) const {
    const auto entry = std::ranges::find_if(entries, qualifies);
    if (entry == entries.end())
        return std::nullopt;
    return static_cast<Row>(entry->Dice);
}

std::optional<Row> BonusOutlook::First(BonusFlag flag) const {
    return FirstWhere(flag);
}

std::optional<Row> BonusOutlook::FirstWithPar(BonusFlag flag) const {
    return FirstWhere([flag](const BonusInfo& entry) { return entry.*flag && entry.HasRequiredCount; });
}

std::optional<Row> BonusOutlook::FirstBelowPar(BonusFlag flag) const {
    return FirstWhere([flag](const BonusInfo& entry) { return entry.*flag && !entry.HasRequiredCount; });
}

Row BonusOutlook::LeastHarmful() const {
    // The level outranks the damage: a row of a later level is taken only if no row has an earlier
    // one, however small its damage.
    for (const BonusFlag level : {othersEquals, oneOtherPlus, othersMax, notPossible}) {
        if (const auto row = First(level))
            return *row;
    }
    // Each entry has one of the four levels, so this is reached only when no upper row is free.
    return None;
}

bool BonusOutlook::Has(Row row, BonusFlag flag) const {
    // A filled row has no entry, so the answer for it is false whatever the flag.
    return std::ranges::any_of(entries, [&](const BonusInfo& entry) { return entry.Dice == row && entry.*flag; });
}

}  // namespace Yatzy_AI
