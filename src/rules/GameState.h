#pragma once

#include <QtQml/qqmlregistration.h>

#include <QPointer>
#include <QQuickItem>

#include "platform/scene/Component.h"

/// What every floor shares about the game on screen. The game controller derives from it and handles the flags.
class GameState : public Component, public Singleton<GameState> {
    Q_OBJECT
    QML_ANONYMOUS

public:
    using Component::Component;

    // Each flag is a request for the next frame, which clears it: many requests cost one redraw.
    bool SettingsChanged = false;
    bool BackgroundChanged = false;
    bool SkinChanged = false;
    bool GameTypeChanged = false;
    bool GameTypeChangedFromNetwork = false;
    bool NumberOfPlayersChanged = false;
    bool RegisteredThrowsChanged = false;
    bool ColumnMultiplierChanged = false;
    bool RowOrderChanged = false;
    bool ActivePlayerChanged = false;
    bool ActivePlayerChangedFromNetwork = false;
    bool TextSizeChanged = false;
    bool RightHeaderVisibilityChanged = false;
    bool DiceVisibilityChanged = false;
    bool ConnectionStateChanged = false;
    bool PlayerNameChanged = false;
    bool PageChanged = false;
    bool SavedThrowsChanged = false;

    /// Counts the changes to the sheet that other devices of a shared game have made here.
    int ChangesFromOthers = 0;

    int ActiveUserIndex = 0;
    bool popupOpen = false;            // rolling and swipes do nothing meanwhile
    bool WinnerInfoDisplayed = false;  // the end of this game has been handled
    bool GameEndWaits = false;         // the settings dialog may still change the table: the end waits for its close
    int CurrentForcedRow = 0;          // position on screen of the row that a forced game fills next
    bool AutoAdvanceRunning = false;
    float AddExtraTimeForAI = 0;  // seconds added to the next auto-advance wait
    bool ShowLinkIconForTutorial = false;
    /// The item in which the dice are drawn; hiding it hides them. Null until the board is on screen.
    QPointer<QQuickItem> diceCamera;

    /// True while the game goes on: the header button then undoes instead of starting a new game.
    bool UndoEnabled() const { return undoEnabled; }
    virtual void SetUndoEnabled(bool enabled) { undoEnabled = enabled; }

    /// Whether every player in use has filled every row. `UndoEnabled` follows the answer.
    virtual bool CheckGameEnded() { return !undoEnabled; }

private:
    bool undoEnabled = false;
};
