#include "settings-dialog/GameController_SettingsModalPanel.h"

#include <QCoreApplication>

#include "dice/skins/DieData.h"
#include "game/GameController_Game.h"
#include "game/GameRouter.h"
#include "game/history/History.h"
#include "game/modes/ScoringMode.h"
#include "look/Tools.h"
#include "look/help/HelpPages.h"
#include "look/popups/PopupHelper.h"
#include "look/skins/SkinHelper.h"
#include "platform/files/UnsavedFiles.h"
#include "platform/scene/Stage.h"
#include "platform/ui/controls/UiScrollView.h"
#include "settings-dialog/GameShape.h"
#include "settings-dialog/SettingsNews.h"
#include "settings-dialog/color/ColorTriangle.h"
#include "settings-dialog/dice/GameController_DiceSelection.h"
#include "settings-dialog/pictures/FileBrowser.h"
#include "settings-dialog/table/SettingControl.h"

namespace {

using Self = GameController_SettingsModalPanel;

constexpr auto KeepFailure = "VelmorrinV2: GameController_SettingsModalPanel.ClosePanel exception: {0}";

/// Whether two game types play on the same cells of the same files: then a reload reads the same game.
bool PlaySameGame(eGameType one, eGameType other) {
    return IsSheet(one) == IsSheet(other) && IsYatzy(one) == IsYatzy(other) && IsMaxi(one) == IsMaxi(other);
}

/// Both leave enough of the sheet in sight to see what a setting does.
QSizeF WindowSize() {
    return Tools::IsInLandscapeMode() ? QSizeF(860, 710) : QSizeF(690, 1030);
}

/// What the history and the other devices of a shared game have done so far.
std::pair<int, int> Seen() {
    return {History::Revision(), GameState::Instance()->ChangesFromOthers};
}

bool IsJoined() {
    return GameRouter::Current().IsClientConnectedToHost();
}

/// In the same game, the turn is with the player who had it as play last left it, wherever the dialog has moved them:
/// a player who leaves the table, be it for a moment, hands it to the first player meanwhile, and a reload to the one
/// who is due by the sheet. Should that player have left or have no row left, it goes to the next who has one, as
/// after an entry.
void GiveTheTurnBack(eGameType type, const QUuid& had) {
    GameController_Game* game = GameController_Game::Instance();
    const Yatzy_Settings& settings = *Yatzy_Settings::Instance();
    if (!settings.PlayersTakeTurns())
        return;
    ScoringMode& mode = ScoringMode::Current();
    int turn = game->ActiveUserIndex;
    for (int player = 0; type == settings.GameType() && player < settings.NumberOfPlayers(); ++player) {
        if (mode.PlayerID(player) == had)
            turn = player;
    }
    if (!mode.HasFreeCell(turn))
        turn = game->NextWithFreeCell(turn).value_or(turn);
    if (turn != game->ActiveUserIndex)
        game->ActivatePlayer(turn);
}

template <class Picker>
bool IsUp() {
    const Picker* picker = Picker::Existing();
    return picker && picker->IsOpen();
}

}  // namespace

void GameController_SettingsModalPanel::Awake() {
    ModalPanel::Awake();
    AddControls();
    AddDieTiles();

    for (const auto& [tab, handler] :
         {std::pair(gameTab, "Button_Tab_Game_Pressed"), std::pair(appearenceTab, "Button_Tab_Appearence_Pressed"),
          std::pair(diceTab, "Button_Tab_Dice_Pressed")}) {
        On(tab, &UiTab::Clicked, [this, tab = tab, handler = handler] {
            LogHandler(handler);
            ShowTab(tab);
        });
    }
    On(aboutButton, &UiButton::Clicked, &Self::Button_About_Pressed);
    On(helpButton, &UiButton::Clicked, &Self::Button_Help_Pressed);

    // Not every change is made here: the pickers, the turn and a joined device's host make some too.
    On(GameController_Game::Instance(), &GameController_Game::PageRebuilt, &Self::Prepare);
    // Another device may play on while the dialog is open, and a wait that was begun before it may end.
    On(GameController_Game::Instance(), &GameController_Game::TurnMovedByPlay, [this] {
        if (changes)
            heldGame.turn = ScoringMode::Current().PlayerID(GameState::Instance()->ActiveUserIndex);
    });
    On(&Scene::Current().Screen(), &Stage::Resized, [this] { popup->Place(WindowSize()); });
    // The app may end while the dialog is open, which then closes as a whole.
    const auto closeForGood = [this] {
        if (IsOpen() && !tutorialBlocker->isVisible())
            ClosePanel();
    };
    On(&Scene::Current().Screen(), &Stage::Closing, closeForGood);
    connect(qApp, &QCoreApplication::aboutToQuit, this, closeForGood);
}

void GameController_SettingsModalPanel::Update() {
    KeepWhatOthersEntered();
    // A colour or a picture is judged on the sheet, so the dialog steps out of sight while one is being picked.
    if (IsOpen())
        popup->setOpacity(IsUp<ColorTriangle>() || IsUp<FileBrowser>() ? 0 : 1);
}

void GameController_SettingsModalPanel::AddControls() {
    const std::vector<Setting> dicePage{
        Setting("DiceSkinPerPlayerHint").ShownIf(&Yatzy_Settings::PlayersTakeTurns),
        // The tutorial begins with a new game, which is not for a guest to start.
        Setting("TutorialButton").Does([this] { Button_Tutorial_Click(); }).EnabledIf([](Yatzy_Settings&) {
            return !IsJoined();
        }),
    };
    for (Setting& setting : Joined({GameSettingsTable(), AppearanceTable(), dicePage})) {
        auto* control = controls.emplace_back(new SettingControl(std::move(setting), popup, this));
        // What others did until now is theirs, and all that the history does after it is the control's.
        On(control, &SettingControl::Operating, &Self::KeepWhatOthersEntered);
        On(control, &SettingControl::Operated, [this, control] {
            if (control->IsSavedAtOnce())
                KeepAtOnce();
            // What the control did to the history is the dialog's own change.
            kept = Seen();
            Prepare();
        });
    }
}

void GameController_SettingsModalPanel::AddDieTiles() {
    for (const DieSet& skin : DieData::Instance()->dieSet) {
        auto* tile = dieTiles.emplace_back(dieSelectionPanel->Add<GameController_DiceSelection>());
        tile->SetDie(skin.D6RPips_Images(), skin.Name);
        On(tile, &GameController_DiceSelection::OnDieSelected, &Self::OnDieSelected);
    }
}

void GameController_SettingsModalPanel::OpenSettingsPanel() {
    tutorialBlocker->setVisible(false);
    Hold();
    GameShape::PreparePlayAgainstDevice(*Yatzy_Settings::Instance());
    OpenOn(gameTab);
}

void GameController_SettingsModalPanel::OpenFakeSettingsPanel(bool showGameTab) {
    tutorialBlocker->setVisible(true);
    OpenOn(showGameTab ? gameTab : appearenceTab);
}

void GameController_SettingsModalPanel::OpenOn(const UiTab* tab) {
    Open(WindowSize());
    ShowTab(tab);
    for (UiScrollView* page : FindAll<UiScrollView>(popup))
        page->SetValue(1);
    Prepare();
}

void GameController_SettingsModalPanel::ClosePanel() {
    Yatzy_Settings::Instance()->Save(false);
    ModalPanel::ClosePanel();
    Keep();
    LogHandler("ClosePanel");
}

void GameController_SettingsModalPanel::Hold() {
    // A joined device plays the host's table, which the dialog does not change.
    if (changes || tutorialBlocker->isVisible() || IsJoined())
        return;
    changes.emplace(Scene::Current().Files());
    kept = Seen();
    GameState::Instance()->GameEndWaits = true;
    heldGame = {.type = Yatzy_Settings::Instance()->GameType(),
                .hasEnded = GameState::Instance()->WinnerInfoDisplayed,
                .turn = ScoringMode::Current().PlayerID(GameState::Instance()->ActiveUserIndex)};
}

void GameController_SettingsModalPanel::KeepGameGoing() {
    // A reload of the sheet takes a finished game for one that has been counted. The one that was under way when
    // the dialog opened has not been, whatever the dialog has made of it.
    if (!heldGame.hasEnded && PlaySameGame(heldGame.type, Yatzy_Settings::Instance()->GameType()))
        GameState::Instance()->WinnerInfoDisplayed = false;
}

bool GameController_SettingsModalPanel::CatchUp() {
    // A reload that is due comes first.
    GameController_Game* game = GameController_Game::Instance();
    Guarded(KeepFailure, [game] { game->HandleChanges(); });
    KeepGameGoing();
    return game->CheckGameEnded() && !game->WinnerInfoDisplayed;
}

void GameController_SettingsModalPanel::Keep() {
    if (!changes)
        return;
    // The page is built on the table as the dialog leaves it, and the end of a game that this finishes is counted in
    // the same step.
    CatchUp();
    GiveTheTurnBack(heldGame.type, heldGame.turn);
    GameState::Instance()->GameEndWaits = false;
    GameState::Instance()->PageChanged = true;
    FollowAndCommit();
}

void GameController_SettingsModalPanel::KeepAtOnce() {
    // The table as it stands goes with it, whole. A game that it shows finished has yet to be counted, which only the
    // close does: until then all of it waits.
    if (!changes || CatchUp())
        return;
    const HeldGame visited = heldGame;
    FollowAndCommit();
    Hold();
    heldGame = visited;
}

void GameController_SettingsModalPanel::KeepWhatOthersEntered() {
    // No entry is made behind the dialog on this device, but another device or the computer may make one, take one
    // back, rename or move a player, or start a new game. It is nothing that the dialog may hold back: it goes with the
    // table as the dialog has made it so far, settings and all. What the dialog's own controls do to the history, as a
    // change of game type that clears it, is noted as theirs as they act.
    const bool isChanged = std::exchange(kept, Seen()) != Seen();
    if (!changes || !isChanged)
        return;
    Guarded(KeepFailure, [] { Yatzy_Settings::Instance()->Save(false); });
    KeepAtOnce();
}

void GameController_SettingsModalPanel::FollowAndCommit() {
    Guarded(KeepFailure, [] { GameController_Game::Instance()->HandleChanges(); });
    // Should the step fail, its files stay one set, which every later write makes whole or not at all.
    const UnsavedFiles::Together together;
    Guarded(KeepFailure, [this] { changes->Commit(); });
    changes.reset();
}

void GameController_SettingsModalPanel::CloseFakePanel() {
    if (tutorialBlocker->isVisible())
        ModalPanel::ClosePanel();
}

void GameController_SettingsModalPanel::ShowTab(const UiTab* shown) {
    for (const auto& [tab, page] :
         {std::pair(gameTab, gamePanel), std::pair(appearenceTab, appearencePanel), std::pair(diceTab, dicePanel)}) {
        tab->SetSelected(tab == shown);
        page->setVisible(tab == shown);
    }
}

void GameController_SettingsModalPanel::Prepare() {
    if (!IsOpen())
        return;
    // A device that has left its host may now change its own table.
    Hold();
    for (SettingControl* control : controls)
        control->Prepare();
    const int diceSkin = DieData::Instance()->GetSkinIndex(Yatzy_Settings::Instance()->DiceSkin());
    for (const GameController_DiceSelection* die : dieTiles)
        die->tile->SetSelected(die == dieTiles[diceSkin]);
    gameSettingsDisabledWhileClient->setVisible(IsJoined() || tutorialBlocker->isVisible());
    SetPopupPanelSkin();
}

void GameController_SettingsModalPanel::SetPopupPanelSkin() {
    PopupHelper::SetPopupPanelSkin(popup);
    SkinHelper::SkinTab(tabsPanel);
}

void GameController_SettingsModalPanel::OnDieSelected(const QString& materialName) {
    Yatzy_Settings::Instance()->SetDiceSkin(materialName);
    DieData::Instance()->ChangeDiceSkin();
    Prepare();
}

void GameController_SettingsModalPanel::Button_Tutorial_Click() {
    // The tutorial switches the app's dice on itself, once it knows that it can start.
    ClosePanel();
    emit SettingsNews::Current()->DiceTutorialRequested();
}

void GameController_SettingsModalPanel::Button_About_Pressed() {
    LogHandler("Button_About_Pressed");
    Guarded("VelmorrinV2: GameController_SettingsModalPanel.Button_About_Pressed exception: {0}",
            [] { HelpPages::Open(HelpPages::ePage::About); });
}

void GameController_SettingsModalPanel::Button_Help_Pressed() {
    LogHandler("Button_Help_Pressed");
    HelpPages::Open(HelpPages::ePage::Main);
}
