#pragma once

#include "game/end/EndGameData.h"
#include "look/popups/ModalPanel.h"
#include "platform/ui/controls/UiButton.h"
#include "platform/ui/controls/UiScrollView.h"
#include "storage/tables/GameController_Highscore_Panel.h"
#include "storage/tables/GameController_WinnersPanel.h"

/// The popup that closes a game: the winners, how the players stand against each other, and their high scores.
class GameController_EndGameModalPanel : public ModalPanel, public Singleton<GameController_EndGameModalPanel> {
    Q_OBJECT
    QML_ELEMENT
    SCREEN_OBJECT(UiButton, helpButton)
    SCREEN_OBJECT(UiScrollView, scrollbar)
    SCREEN_OBJECT(UiText, winnersHeaderText)
    SCREEN_OBJECT(UiText, winnersText)
    SCREEN_OBJECT(UiText, allTimeHighText)
    SCREEN_OBJECT(UiText, remoteStatisticsText)
    SCREEN_OBJECT(GameController_WinnersPanel, statisticsWinnersPanel)
    SCREEN_OBJECT(GameController_Highscore_Panel, statisticsGamesPanel)

public:
    using ModalPanel::ModalPanel;
    void Awake() override;

    void OpenEndGamePanel(const EndGameData& data);
    /// Also says whose statistics these are.
    void OpenEndGamePanelForNetwork(const EndGameData& data);
    /// The fireworks go on, over the sheet.
    void ClosePanel() override;

private:
    void ShowWinners(const std::vector<ResultListItem>& results);
};
