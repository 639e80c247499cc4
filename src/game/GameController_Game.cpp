#include "game/GameController_Game.h"

#include <algorithm>

#include "dice/board/GameController_DiceThrower.h"
#include "game/BackKey.h"
#include "game/GameRouter.h"
#include "game/UnsavedNotice.h"
#include "game/history/History.h"
#include "game/menu/GameController_Menu.h"
#include "game/menu/Questions.h"
#include "game/modes/GameController_Sheet.h"
#include "game/modes/GameController_Users.h"
#include "look/GameController_AutoRotate.h"
#include "look/GlobalParameters.h"
#include "look/help/GameController_HelpModalPanel.h"
#include "look/popups/Overlays.h"
#include "look/skins/ActiveSkin.h"
#include "platform/files/UnsavedFiles.h"
#include "platform/scene/Stage.h"
#include "rules/SaveTopics.h"
#include "rules/settings/Yatzy_Settings.h"
#include "storage/dialogs/SavedGameActions.h"
#include "storage/migration/GameData.h"
#include "storage/saves/BackupRestore.h"
#include "storage/statistics/Statistics.h"

namespace {

/// Clears a change flag and tells whether it was set.
bool Take(bool& flag) {
    return std::exchange(flag, false);
}

}  // namespace

void GameController_Game::Awake() {
    for (auto* column : gamePanel->findChildren<GameController_ColumnOnScreen*>())
        AllColumns.push_back(column);
    std::ranges::sort(AllColumns, {}, &GameController_ColumnOnScreen::ColumnIndex);
    Headers = {AllColumns.front(), AllColumns.back()};
    ColumnsOnScreen.assign(AllColumns.begin() + 1, AllColumns.end() - 1);

    On(Headers[0]->nameCell, &UiButton::Clicked, &GameController_Game::Button_Menu_Click);
    On(Headers[1]->nameCell, &UiButton::Clicked, &GameController_Game::Button_NewGameOrUndo_Click);
    On(BackupRestore::News(), &BackupNews::GameFilesReplaced, [this] {
        ScoringMode::FilesReplaced();
        History::Clear();
        // A name that is being typed belongs to the game that is going.
        for (GameController_ColumnOnScreen* column : ColumnsOnScreen)
            column->name->endEdit();
    });
    On(&Scene::Current().Screen(), &Stage::Closing, &GameController_Game::SaveWhatIsUnsaved);
    // The files are to hold all that the sheet shows, and the statistics of a game that it shows finished.
    On(BackupRestore::News(), &BackupNews::GameFilesWanted, [] { ScoringMode::SaveIfDirty(); });
}

void GameController_Game::Start() {
    Yatzy_Settings* settings = Yatzy_Settings::Instance();
    Log::Line("VelmorrinV2: GameController_Game.Start {0}", GlobalParameters::Version());
    Log::Line("VelmorrinV2: GameController_Game.HasVibrator [{0}]", Scene::Current().Hardware().HasVibrator());

    GameData::MergeGameData();
    const BackupRestore::eParkedGame parked = BackupRestore::RestoreLocalGameIfTempFilePresent();
    GameController_AutoRotate::ToggleAutoRotation();
    const bool hadSettings = settings->Load();
    BackupRestore::GetLoadedGameInfo();
    SetLanguage();
    SavedGameActions::Tell(parked);
    GetUserDataToMemory();
    PageChanged = true;
    WinnerInfoDisplayed = CheckGameEnded();
    GameController_DiceThrower::Instance()->InitDiceThrower();
    // A first installation only notes its version: all of it is news.
    if (settings->ShouldVersionInfoBeDisplayed() && hadSettings)
        GameController_HelpModalPanel::Instance()->OpenHelpPanel(GameController_HelpModalPanel::News);
}

void GameController_Game::SetLanguage() {
    const QString chosen = Yatzy_Settings::Instance()->LanguageCode();
    Scene::Current().Texts().SetLanguage(IsBlank(chosen) ? Scene::Current().Hardware().Language() : chosen);
}

void GameController_Game::GetUserDataToMemory() {
    Log::Line("VelmorrinV2: GetUserData.Users ({0})", ColumnsOnScreen.size());
    // A wait that was begun in the game that is going would move the turn in this one.
    StopAutoAdvance(false);
    Guarded("VelmorrinV2: GetUserData.Exception ({0})", [] { ScoringMode::Current().Load(); });
    TakeUpTurn();
    emit GameReplaced();
}

bool GameController_Game::CheckGameEnded() {
    const bool hasEnded = ScoringMode::Current().CheckGameEnded();
    SetUndoEnabled(!hasEnded);
    return hasEnded;
}

void GameController_Game::SetUndoEnabled(bool enabled) {
    GameState::SetUndoEnabled(enabled);
    Headers[1]->ShowIcon(enabled ? CurrentSkin().Icon_Undo : CurrentSkin().Icon_NewGame);
}

void GameController_Game::ShowMenuIcon() {
    const bool isLinked = ShowLinkIconForTutorial || GameRouter::Current().IsConnectedToSomeoneExceptMyself();
    Headers[0]->ShowIcon(isLinked ? CurrentSkin().Icon_Settings_Connected : CurrentSkin().Icon_Settings);
}

void GameController_Game::Button_Menu_Click() {
    GameController_Menu::Instance()->OpenMenuPanel();
}

void GameController_Game::Button_NewGameOrUndo_Click() {
    UndoEnabled() ? Questions::AskForUndo(Headers[1]->nameCell) : Questions::AskForNewGame();
}

void GameController_Game::Update() {
    CheckBackKey();
    HandleChanges();
    UnsavedNotice::TellNews();
}

void GameController_Game::HandleChanges() {
    CheckGameTypeChanged();
    if (RowOrderChanged)
        Log::Line("VelmorrinV2: GameController_Game.Update.CheckRowOrderChanged");
    for (bool* flag : {&BackgroundChanged, &SettingsChanged, &NumberOfPlayersChanged, &SkinChanged,
                       &RightHeaderVisibilityChanged, &RowOrderChanged, &TextSizeChanged, &DiceVisibilityChanged})
        PageChanged |= Take(*flag);

    ScoringMode& mode = ScoringMode::Current();
    if (Take(RegisteredThrowsChanged))
        mode.ShowRegisteredThrows();
    if (Take(ColumnMultiplierChanged) && Yatzy_Settings::Instance()->IsSheet())
        GameController_Sheet::Instance()->ShowColumnMultipliers();
    CheckActivePlayerChanged();
    if (Take(ConnectionStateChanged) || ShowLinkIconForTutorial)
        ShowMenuIcon();
    if (Take(PlayerNameChanged))
        mode.RefreshNames();
    if (Take(SavedThrowsChanged))
        mode.ShowSavedThrows();
    CheckPageChanged();
}

void GameController_Game::CheckBackKey() {
    const Scene& scene = Scene::Current();
    // On a desktop Escape is what dismisses. Only with nothing over the screen is it the back key.
    if (scene.EscapePressed() && Overlays::Current().DismissFront())
        return;
    if (!scene.BackPressed())
        return;
    // A copy, since a tutorial that stops gives the key back.
    if (const std::function<void()> stopTutorial = BackKey::Current().insteadOfQuitting)
        return stopTutorial();
    SaveWhatIsUnsaved();
    Guarded("VelmorrinV2: GameController_Game.Update Application.Quit exception ({0})",
            [] { Scene::Current().Hardware().Quit(); });
}

void GameController_Game::SaveWhatIsUnsaved() {
    // The scores and the statistics in one step, as after an entry: a game that the folder holds as finished has been
    // counted. What failed together with them, as the settings of a table that the settings dialog changed, goes with
    // them, or the folder would hold the columns of one table and the settings of another.
    Guarded("VelmorrinV2: GameController_Game.SaveWhatIsUnsaved exception: {0}", [] {
        DataFolder::Step step(Scene::Current().Files());
        if (UnsavedFiles::Current().IsUnsaved(SaveTopic::Scores))
            ScoringMode::SaveIfDirty();
        if (Statistics* statistics = Singleton<Statistics>::Existing())
            statistics->SaveIfUnsaved();
        UnsavedFiles::Current().Retry(SaveTopic::IsOfTheGame);
        step.Commit();
    });
    // The rest each on its own, so that one file that cannot be written holds back no other.
    UnsavedFiles::Current().RetryApartFrom({SaveTopic::Scores, SaveTopic::Statistics});
}

void GameController_Game::CheckGameTypeChanged() {
    if (!Take(GameTypeChanged))
        return;
    // What the sheet shows reaches the folder before the files are read again. Scores that it cannot take yet stay in
    // memory, and the reload leaves them as they are.
    ScoringMode::SaveIfDirty();
    Yatzy_Settings::Instance()->GetDefaultValues();
    if (Yatzy_Settings::Instance()->InAppDicePlay())
        GameController_DiceThrower::Instance()->DiceConfigurationChanged();
    GetUserDataToMemory();
    WinnerInfoDisplayed = CheckGameEnded();
    PageChanged = true;
    if (!Take(GameTypeChangedFromNetwork))
        GameRouter::Current().SendSettingsAndGamedataToAll();
}

void GameController_Game::CheckActivePlayerChanged() {
    if (ActiveUserIndex < 0 || ActiveUserIndex >= Yatzy_Settings::Instance()->NumberOfPlayers()) {
        ActiveUserIndex = 0;
        ActivePlayerChanged = true;
    }
    if (!ActivePlayerChanged && !ActivePlayerChangedFromNetwork)
        return;
    ActivePlayerChanged = ActivePlayerChangedFromNetwork = false;
    PageChanged = true;
    GameController_DiceThrower::Instance()->SetRollAllowed(true);
    HideSuggestions();
    if (GameController_Users::Instance()->columnsInMemory[ActiveUserIndex].IsAI())
        emit ComputerTurnBegan();
}
