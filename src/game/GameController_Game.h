#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "game/NetworkThrow.h"
#include "game/sheet/GameController_ColumnOnScreen.h"
#include "rules/GameState.h"
#include "storage/statistics/ResultListItem.h"

class InMemory_Item;

/// The game screen. Others only set its change flags; once a frame it handles them and redraws the page.
/// Each group of operations below is defined in the file that its heading names.
class GameController_Game : public GameState, public Singleton<GameController_Game> {
    Q_OBJECT
    QML_ELEMENT
    SCREEN_OBJECT(QQuickItem, gamePanel)
    SCREEN_OBJECT(UiImage, gameBackgroundImage)

public:
    using GameState::GameState;
    using Singleton<GameController_Game>::Instance;

    /// The six player columns, and the left and the right header column.
    std::vector<GameController_ColumnOnScreen*> ColumnsOnScreen;
    std::array<GameController_ColumnOnScreen*, 2> Headers{};
    /// All eight, from left to right.
    std::vector<GameController_ColumnOnScreen*> AllColumns;

    // GameController_Game.cpp: start-up and the frame.
    void Awake() override;
    void Start() override;
    void Update() override;
    /// Handles the change flags now, for one who cannot wait for the frame.
    void HandleChanges();
    void OnApplicationFocus(bool) override { ConnectionStateChanged = true; }
    void SetUndoEnabled(bool enabled) override;
    /// Also makes the header's button undo, or start a new game, to suit.
    bool CheckGameEnded() override;
    void SetLanguage();
    void SetMenuIcon() { ConnectionStateChanged = true; }

    // GamePage.cpp: the page rebuild.
    /// Cells of the model that another device or the computer has just changed. The next rebuild animates them.
    std::vector<const InMemory_Item*> ItemsToAnimate;

    // GameTurns.cpp: suggestions, the advance of the turn and the forced row.
    /// Marks the cells that these faces suit, at the strictest level that marks any.
    void SuggestFor(std::span<const int> faces, bool tutorialRunning);
    void HideSuggestions();
    /// What follows every entry that the user makes on this device.
    void EntryMade();
    /// The user's choice of who is to play.
    void ActivatePlayer(int playerIndex);
    /// Hands the turn on as the settings say: at once, after a wait, or not at all.
    void AdvanceAfter(const NetworkThrow& entry);
    /// Whose turn it is, to judge by the sheet alone: the first of those with the fewest entries.
    int PlayerDue() const;
    /// The first of the other players, in the order of play, who has a row left to fill.
    std::optional<int> NextWithFreeCell(int player) const;
    /// Cuts the wait short, if there is one: the next player has the turn when this returns.
    void FinishAutoAdvance();
    void StopAutoAdvance(bool sendToNetwork);
    void FindRowToUse();
    /// The cell of the forced row in the first player's column.
    GameController_Item* FindItemToUse() const;

    // GameNewAndEnd.cpp: the start and the end of a game.
    void NewGame();
    void NewGameFromNetwork();
    /// Counts the game that has just ended, once, and says whether it did. The rest of the end waits for `GameEnded`,
    /// once the statistics have been written or have failed to be.
    bool RecordGameEnd(const std::vector<ResultListItem>& results);
    /// Shows the winners and celebrates a game that `RecordGameEnd` has counted.
    void GameEnded(const std::vector<ResultListItem>& results);
    /// Takes the host's `EndGameData`. Throws, and changes nothing, when the bytes are not such a record.
    void GameEndedFromNetwork(const QByteArray& data);

signals:
    /// The turn has come to the computer's column.
    void ComputerTurnBegan();
    /// Play has moved the turn, or may have: an advance after an entry or a wait, a call from another device, or the
    /// computer passing on from a full column. A change of the table, as the settings dialog makes, is not play.
    void TurnMovedByPlay();
    /// The user has chosen, in the menu, a dialog that belongs to a higher floor.
    void SettingsRequested();
    void ConnectRequested();
    /// The sheet has been cleared for a new game, or read anew from its files.
    void GameReplaced();
    /// The sheet has been redrawn from the settings and the scores.
    void PageRebuilt();

private:
    void GetUserDataToMemory();
    void CheckBackKey();
    /// Writes again what could not be saved, as the app closes.
    void SaveWhatIsUnsaved();
    void CheckGameTypeChanged();
    void CheckActivePlayerChanged();
    void ShowMenuIcon();
    void Button_Menu_Click();
    void Button_NewGameOrUndo_Click();

    void CheckPageChanged();
    void RedrawAndSave();
    void SetNumberOfUsers();
    void ApplySkin();
    void ApplyBackground();

    void TakeUpTurn();
    void Advance();
    void StartAutoAdvance();
    void EndAutoAdvance();

    void ClearGame();
    void Celebrate();

    Task AutoAdvanceCR;
};
