/*
 * Turns statistics records into rows of finished text, with RowOf building them for both entry
 * points. OfGame looks up each result under the current game type and adds the two marks for new
 * highs, while OfGameType filters the stored records and leaves the marks false. The marks compare
 * against the records from before the last recorded game, so OfGame belongs after AddResults.
 */
#include "storage/statistics/HighscoreItem.h"

#include <cmath>

#include "rules/settings/Yatzy_Settings.h"
#include "storage/Culture.h"
#include "storage/statistics/Statistics.h"

namespace {

/// With one decimal, halves rounded away from zero.
QString Average(const UserResult& record) {
    if (record.ScoreSumGames == 0)
        return "--";
    // Scaling before the division keeps an exact half exact.
    const long long tenths = std::llround(10.0 * record.ScoreSum / record.ScoreSumGames);
    // A sum of 409 over 4 games gives 1022.5, rounded to 1023 tenths and shown as 102 and 3 around
    // the decimal point. The sign is written apart because -5 tenths has a whole part of 0, which
    // would lose it.
    return Format("{0}{1}{2}{3}", tenths < 0 ? "-" : "", std::abs(tenths) / 10, CurrentCulture().decimalPoint(),
                  std::abs(tenths) % 10);
}

HighscoreItem RowOf(const UserResult& record) {
    return {.PlayerName = record.Name,
            .Games = Format("{0} / {1}", record.Games, record.Wins),
            .Wins = QString::number(record.Wins),
            .Score = Format("{0} / {1}", record.HighScore, Average(record))};
}

}  // namespace

std::vector<HighscoreItem> HighscoreItem::OfGame(const std::vector<ResultListItem>& results) {
    const Statistics& store = *Statistics::Instance();
    std::vector<HighscoreItem> rows;
    for (const ResultListItem& result : results) {
        const UserResult* record = store.Find(result.Name, Yatzy_Settings::Instance()->GameType());
        // A game that still waits for the statistics file has no record yet, so there can be fewer
        // rows than results.
        if (!record)
            continue;
        HighscoreItem& row = rows.emplace_back(RowOf(*record));
        row.NewPersonalHighScore = store.IsNewPersonalHigh(*record);
        row.NewAllTimeHighScore = store.IsNewAllTimeHigh(*record);
    }
    return rows;
}

std::vector<HighscoreItem> HighscoreItem::OfGameType(eGameType type) {
    std::vector<HighscoreItem> rows;
    for (const UserResult& record : Statistics::Instance()->Results) {
        if (record.GameType == type)
            rows.push_back(RowOf(record));
    }
    return rows;
}
