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

bool IsJoined() {
    return GameRouter::Current().IsClientConnectedToHost();
}

/// A player who leaves the table, be it for a moment, hands the turn to the first player. One who has filled every row
/// has no turn to play while another has a row left, as after an entry.
void PassOverAFullColumn() {
    GameController_Game* game = GameController_Game::Instance();
    if (!Yatzy_Settings::Instance()->PlayersTakeTurns() || ScoringMode::Current().HasFreeCell(game->ActiveUserIndex))
        return;
    if (const std::optional<int> next = game->NextWithFreeCell(game->ActiveUserIndex))
        game->ActivatePlayer(*next);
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
        On(control, &SettingControl::Operated, [this, control] {
            if (control->IsSavedAtOnce())
                KeepAtOnce();
            // What the control did to the history is the dialog's own change.
            keptRevision = History::Revision();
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
    keptRevision = History::Revision();
    GameState::Instance()->GameEndWaits = true;
    heldGame = {.type = Yatzy_Settings::Instance()->GameType(), .hasEnded = GameState::Instance()->WinnerInfoDisplayed};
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
    PassOverAFullColumn();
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
    // No entry is made behind the dialog on this device, but another device or the computer may make one. It is
    // nothing that the dialog may hold back: it goes with the table as the dialog has made it so far, settings and all.
    // A history that has been cleared was cleared by the dialog's change of game type, or by a new game, which holds
    // no entry.
    const bool isChanged = std::exchange(keptRevision, History::Revision()) != History::Revision();
    if (!changes || !isChanged || History::Items().empty())
        return;
    Guarded(KeepFailure, [] { Yatzy_Settings::Instance()->Save(false); });
    KeepAtOnce();
}

void GameController_SettingsModalPanel::FollowAndCommit() {
    Guarded(KeepFailure, [] { GameController_Game::Instance()->HandleChanges(); });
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
