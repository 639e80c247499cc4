/*
 * Turns a row and the current rules into what the entry popup shows. OfferFor picks the kind of
 * panel; where that is strips, GroupsOf gives the dice per panel and StripsOf spells out their
 * faces. The settings are read anew on each call, so nothing is kept here that a change of rules
 * could make stale.
 */
#include "game/entry/EntryLayout.h"

#include <algorithm>

#include "rules/Rows.h"
#include "rules/settings/Yatzy_Settings.h"

using enum eCellType;

namespace {

constexpr int Faces = 6;

const Yatzy_Settings& Settings() {
    return *Yatzy_Settings::Instance();
}

bool CountsAllDice(eCellType row) {
    return row == Chance || (Settings().CountAllDiceInPairsAndTriplets() &&
                             std::ranges::count(Yatzy_Settings::CountAllCellTypes, row) > 0);
}

bool ShowsFixedScore(eCellType row) {
    return row == FullHouse ? !Settings().FullHouseAsDice()
                            : (row == SmallStrike || row == LargeStrike) && Settings().IsYahtzee();
}

}  // namespace

EntryLayout::eOffer EntryLayout::OfferFor(eCellType row) {
    // Tested first, so a row that counts all dice gets sums or single dice whatever the later
    // tests would say.
    if (CountsAllDice(row))
        return Settings().ShowIndividualDiceWhenCountAll() ? eOffer::SingleDice : eOffer::Sums;
    if (row == Yatzy && !(Settings().IsYatzy() && Settings().AddDicesToYatzy()))
        return eOffer::YatzyButton;
    return eOffer::Strips;
}

std::array<int, 3> EntryLayout::GroupsOf(eCellType row) {
    if (ShowsFixedScore(row))
        return {1, 0, 0};
    switch (row) {
    case Pair: return {2, 0, 0};
    case TwoPairs: return {2, 0, 2};
    case ThreePairs: return {2, 2, 2};
    case Triplet: return {3, 0, 0};
    case Quadruplet: return {4, 0, 0};
    case FiveOfAKind:
    case Yatzy: return {5, 0, 0};
    case FullHouse: return {3, 0, 2};
    case Villa: return {3, 0, 3};
    case Tower: return {4, 0, 2};
    default: return {1, 0, 0};
    }
}

std::vector<std::vector<int>> EntryLayout::StripsOf(eCellType row, ePanelType panel) {
    const int group = GroupsOf(row).at(size_t(panel));
    if (group == 0)
        return {};
    // One strip without faces, not an empty list: an empty list means that the panel is absent.
    if (ShowsFixedScore(row))
        return {std::vector<int>()};
    switch (row) {
    case SmallStrike: return {{1, 2, 3, 4, 5}};
    case LargeStrike: return {{2, 3, 4, 5, 6}};
    case FullStrike: return {{1, 2, 3, 4, 5, 6}};
    default: break;
    }

    std::vector<std::vector<int>> strips;
    if (FindRow(row)->CellCategory == eCellCategory::UpperSection) {
        // The count varies and the face is fixed: with five dice, the row of fours gets one to
        // five fours.
        for (int count = 1; count <= DiceCount(Settings().GameType()); ++count)
            strips.emplace_back(count, FaceOf(row));
    } else {
        // The face varies and the count is fixed: a full house has 1-1-1 to 6-6-6 on the left and
        // 1-1 to 6-6 on the right. Index 0 is face 1 in each such panel, which
        // GameController_DicePanel relies on to find equal faces across columns.
        for (int face = 1; face <= Faces; ++face)
            strips.emplace_back(group, face);
    }
    return strips;
}
