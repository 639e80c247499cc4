#pragma once

#include "pad/Pad.h"
#include "platform/ui/controls/UiInputField.h"
#include "storage/dialogs/GameController_LoadGameModalPanel.h"
#include "storage/dialogs/GameController_SaveGameModalPanel.h"
#include "storage/dialogs/GameController_StatisticsModalPanel.h"

// A player's verbs for the dialogs of saved games and statistics.

inline void OpenSaveDialog(Pad& pad) {
    GameController_SaveGameModalPanel::Instance()->OpenSaveGamePanel();
    pad.Frame();
}

inline void OpenLoadDialog(Pad& pad) {
    GameController_LoadGameModalPanel::Instance()->OpenLoadGamePanel();
    pad.Frame();
}

inline void OpenStatistics(Pad& pad) {
    GameController_StatisticsModalPanel::Instance()->OpenStatisticsPanel();
    pad.Frame();
}

/// Chooses a new name in the open save dialog, and types it over whatever the field holds.
inline void TypeSavedGameName(Pad& pad, const QString& name) {
    pad.Choose(pad.Named<UiDropdown>("save as"), 0);
    pad.Tap(pad.Named("saved game name"));
    pad.Type(name);
    pad.Key(Qt::Key_Return);
}

inline void SaveAs(Pad& pad, const QString& name) {
    OpenSaveDialog(pad);
    TypeSavedGameName(pad, name);
    pad.Tap(pad.Named("save"));
}

/// Confirms the question on screen, and lets the sheet follow.
inline void Confirm(Pad& pad, bool withOption = false) {
    if (withOption)
        pad.Tap(pad.Named("option"));
    pad.Press("Button_Yes");
    pad.Frame();
}
