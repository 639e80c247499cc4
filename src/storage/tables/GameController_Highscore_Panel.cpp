#include "storage/tables/GameController_Highscore_Panel.h"

#include "rules/Limits.h"
#include "storage/tables/GameController_HighScoreEntry.h"

void GameController_Highscore_Panel::PopulateDataFromNetwork(const std::vector<HighscoreItem>& items) {
    // Each player of a game has a row, unless the statistics could not be read: a line then says so, and no header
    // stands over nothing.
    if (items.empty())
        return rows->Clear();
    // A host is not trusted to send no more rows than a game has players.
    Show({items.begin(), items.begin() + std::min<ptrdiff_t>(std::ssize(items), Limits::PlayerSlots)});
}

void GameController_Highscore_Panel::Show(const std::vector<HighscoreItem>& items) {
    rows->Clear();
    rows->Add<GameController_HighScoreEntry>()->PopulateHeader();
    for (const HighscoreItem& item : items)
        rows->Add<GameController_HighScoreEntry>()->PopulateData(item);
}
