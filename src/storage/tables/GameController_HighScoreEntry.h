/*
 * Declares a table row whose texts and background are screen objects; a caller adds a fresh entry
 * and calls one of the two Populate methods once, since neither undoes the header state or record
 * colours.
 */
#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"
#include "storage/statistics/HighscoreItem.h"

/// One row of a high-score table on screen, the header included.
class GameController_HighScoreEntry : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCREEN_OBJECT(UiImage, row)
    SCREEN_OBJECT(UiText, nameText)
    SCREEN_OBJECT(UiText, gamesText)
    SCREEN_OBJECT(UiText, winsText)
    SCREEN_OBJECT(UiText, highscoreText)
    SCREEN_OBJECT(UiText, markerText)

public:
    using Component::Component;

    void PopulateHeader();
    void PopulateData(const HighscoreItem& item);

private:
    void MarkAsNew(bool isAllTimeHigh);
};
