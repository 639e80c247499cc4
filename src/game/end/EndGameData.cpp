#include "game/end/EndGameData.h"

#include "platform/files/UnsavedFiles.h"
#include "rules/SaveTopics.h"
#include "rules/settings/Yatzy_Settings.h"
#include "storage/statistics/RecordNames.h"
#include "storage/statistics/Statistics.h"

namespace {

QString GetAllTimeHighText() {
    const Statistics::Best best = Statistics::Instance()->AllTimeHigh(Yatzy_Settings::Instance()->GameType());
    return Format("All time high : {0} ({1})", best.Score, ShownNames(best.Names));
}

}  // namespace

EndGameData EndGameData::OfGame(const std::vector<ResultListItem>& results) {
    // Without the file's records every count would be wrong, so the tables give way to a word on why.
    if (!Statistics::Instance()->IsRead())
        return {results, {}, {}, Translate("Statistics_Unreadable")};
    // The tables count the game already, but until the file holds it they must not read as if it were kept.
    const bool isSaved = !UnsavedFiles::Current().IsUnsaved(SaveTopic::Statistics);
    return {results, VersusItem::OfGame(results), HighscoreItem::OfGame(results),
            isSaved ? GetAllTimeHighText() : Translate("Statistics_Unsaved")};
}
