#pragma once

#include "look/popups/ModalPanel.h"
#include "platform/ui/controls/UiButton.h"
#include "platform/ui/controls/UiDropdown.h"
#include "platform/ui/controls/UiScrollView.h"
#include "storage/tables/GameController_Highscore_Panel.h"
#include "storage/tables/GameController_WinnersPanel.h"

/// The dialog that shows the statistics, one game type at a time, and clears them.
class GameController_StatisticsModalPanel : public ModalPanel, public Singleton<GameController_StatisticsModalPanel> {
    Q_OBJECT
    QML_ELEMENT
    SCREEN_OBJECT(UiDropdown, gameTypeDropdown)
    SCREEN_OBJECT(UiText, allTimeHighText)
    SCREEN_OBJECT(UiScrollView, scrollView)
    SCREEN_OBJECT(GameController_Highscore_Panel, gamesPanel)
    SCREEN_OBJECT(GameController_WinnersPanel, winnersPanel)
    SCREEN_OBJECT(UiButton, clearButton)
    SCREEN_OBJECT(UiButton, helpButton)

public:
    using ModalPanel::ModalPanel;
    void Awake() override;

    /// Opens on the current game type.
    void OpenStatisticsPanel();
    void ClosePanel() override;

private:
    /// Shows the game type that the dropdown has selected, from the top.
    void InitializeData();
    void Button_ClearStatistics_Click();
    void ClearStatistics();
    void Button_Help_Clicked();
};
