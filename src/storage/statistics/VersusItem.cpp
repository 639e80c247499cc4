/*
 * Builds head-to-head rows from the opponent lists inside the statistics records. A record counts
 * only its own player's wins, so RowOf looks the pair up from both sides and takes each win count
 * from a different record. OfGame pairs the players of one game, while OfGameType walks the stored
 * records and their opponents.
 */
#include "storage/statistics/VersusItem.h"

#include <algorithm>

#include "rules/settings/Yatzy_Settings.h"
#include "storage/statistics/Statistics.h"

namespace {

/// All zeros when the two have not met.
Opponent Standing(const Statistics& store, const QString& player, const QString& opponent, eGameType type) {
    const UserResult* record = store.Find(player, type);
    if (!record)
        return {};
    const auto found = std::ranges::find(record->Opponents, opponent, &Opponent::Name);
    return found == record->Opponents.end() ? Opponent{} : *found;
}

VersusItem RowOf(const Statistics& store, const QString& first, const QString& second, eGameType type) {
    const Opponent forth = Standing(store, first, second, type);
    const Opponent back = Standing(store, second, first, type);
    // The values follow the member order of VersusItem, so a member added in between would shift
    // them.
    return {first, forth.Wins, second, back.Wins, back.Ties};
}

}  // namespace

std::vector<VersusItem> VersusItem::OfGame(const std::vector<ResultListItem>& results) {
    const Statistics& store = *Statistics::Instance();
    const eGameType type = Yatzy_Settings::Instance()->GameType();
    std::vector<VersusItem> rows;
    for (auto first = results.begin(); first != results.end(); ++first) {
        // Starting after `first` gives each pair once: three players make three rows, and a single
        // player makes none.
        for (auto second = first + 1; second != results.end(); ++second)
            rows.push_back(RowOf(store, first->Name, second->Name, type));
    }
    return rows;
}

std::vector<VersusItem> VersusItem::OfGameType(eGameType type) {
    const Statistics& store = *Statistics::Instance();
    std::vector<VersusItem> rows;
    for (const UserResult& record : store.Results) {
        if (record.GameType != type)
            continue;
        for (const Opponent& opponent : record.Opponents) {
            // Opponents without a record of this type get no row. The ties come from the record
            // being walked, as RowOf reads them from the opponent's side, where they are zero if
            // this player is not listed.
            if (store.Find(opponent.Name, type))
                rows.emplace_back(RowOf(store, record.Name, opponent.Name, type)).Ties = opponent.Ties;
        }
    }
    return rows;
}
