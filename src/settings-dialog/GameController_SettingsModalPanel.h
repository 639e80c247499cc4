#pragma once

#include <QUuid>

#include <optional>
#include <utility>
#include <vector>

#include "look/popups/ModalPanel.h"
#include "platform/files/DataFolder.h"
#include "platform/ui/controls/UiList.h"
#include "platform/ui/controls/UiTab.h"
#include "rules/GameType.h"

class GameController_DiceSelection;
class SettingControl;

/// The settings dialog: three tabs of controls, which the tables in table/ describe. It keeps no value of its own. What
/// it changes reaches the folder when it closes, in one step: the settings, the players' columns that move, and the
/// statistics of a game that it finishes.
class GameController_SettingsModalPanel : public ModalPanel, public Singleton<GameController_SettingsModalPanel> {
    Q_OBJECT
    QML_ELEMENT
    SCREEN_OBJECT(QQuickItem, tabsPanel)
    SCREEN_OBJECT(UiTab, gameTab)
    SCREEN_OBJECT(UiTab, appearenceTab)
    SCREEN_OBJECT(UiTab, diceTab)
    SCREEN_OBJECT(QQuickItem, gamePanel)
    SCREEN_OBJECT(QQuickItem, appearencePanel)
    SCREEN_OBJECT(QQuickItem, dicePanel)
    SCREEN_OBJECT(UiList, dieSelectionPanel)
    SCREEN_OBJECT(UiButton, helpButton)
    SCREEN_OBJECT(UiButton, aboutButton)
    SCREEN_OBJECT(QQuickItem, gameSettingsDisabledWhileClient)
    SCREEN_OBJECT(QQuickItem, tutorialBlocker)

public:
    using ModalPanel::ModalPanel;
    void Awake() override;
    void Update() override;

    void OpenSettingsPanel();
    /// Makes the open dialog follow the settings and the skin.
    void Prepare();
    void ClosePanel() override;

    /// The dialog as a joined device sees it, with real values, but deaf to every press. It saves nothing.
    void OpenFakeSettingsPanel(bool showGameTab);
    void CloseFakePanel();

private:
    void AddControls();
    void AddDieTiles();
    void OpenOn(const UiTab* tab);
    void ShowTab(const UiTab* tab);
    void SetPopupPanelSkin();
    /// Begins to gather what the dialog changes.
    void Hold();
    /// Leaves the end of the game that was under way at the opening to the close.
    void KeepGameGoing();
    /// Lets the sheet follow what the dialog has changed, and says whether it shows a finished game that has yet to be
    /// counted.
    bool CatchUp();
    /// Makes what the dialog has changed, and the end of a game that it brings, as one step.
    void Keep();
    /// Makes what the dialog has changed so far, for a setting that is written at once.
    void KeepAtOnce();
    /// Lets the page and its files follow, and makes the gathered step.
    void FollowAndCommit();
    /// Makes the table as it stands, settings and all, when the history shows an entry that the dialog did not make.
    void KeepWhatOthersEntered();

    void OnDieSelected(const QString& materialName);
    void Button_Tutorial_Click();
    void Button_About_Pressed();
    void Button_Help_Pressed();

    std::vector<SettingControl*> controls;
    std::vector<GameController_DiceSelection*> dieTiles;
    /// Gathers the writes while the dialog is open, so that a stop leaves the table as it was.
    std::optional<DataFolder::Step> changes;
    /// The game on the sheet as the dialog began to gather.
    struct HeldGame {
        eGameType type = eGameType::Yatzy;
        bool hasEnded = false;
        QUuid turn;  // the player who had it, as play last left it
    } heldGame;
    /// The history and what other devices changed, as the dialog last took them into account.
    std::pair<int, int> kept;
};
