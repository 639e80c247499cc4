/*
 * Shows the statistics of the game type chosen in a dropdown. InitializeData does all the filling:
 * it runs on opening, on a change of the dropdown and after clearing, passes the type to the two
 * inner panels and writes the all-time high itself.
 */
#include "storage/dialogs/GameController_StatisticsModalPanel.h"

#include "look/help/HelpPages.h"
#include "look/popups/GameController_GenericConfirmationModalPanel.h"
#include "look/popups/PopupHelper.h"
#include "look/skins/ActiveSkin.h"
#include "rules/settings/Yatzy_Settings.h"
#include "storage/statistics/RecordNames.h"
#include "storage/statistics/Statistics.h"

void GameController_StatisticsModalPanel::Awake() {
    ModalPanel::Awake();
    On(gameTypeDropdown, &UiDropdown::ValueChanged, &GameController_StatisticsModalPanel::InitializeData);
    On(clearButton, &UiButton::Clicked, &GameController_StatisticsModalPanel::Button_ClearStatistics_Click);
    On(helpButton, &UiButton::Clicked, &GameController_StatisticsModalPanel::Button_Help_Clicked);
}

void GameController_StatisticsModalPanel::OpenStatisticsPanel() {
    Open({600, 960}, true);
    helpButton->image->SetSprite(CurrentSkin().Statistics_Help_Icon);
    gameTypeDropdown->SetOptions(PopupHelper::GetGameTypeList());
    // The options must be in place before one of them can be selected. The dialog starts with the
    // game type of the current settings.
    gameTypeDropdown->SetValue(PopupHelper::GetGameTypeIndex(Yatzy_Settings::Instance()->GameType()));
    // Called outright, so the figures are fresh even if the selection is the same as last time.
    InitializeData();
}

void GameController_StatisticsModalPanel::ClosePanel() {
    // The inner panels are closed first, while the dialog around them is still open.
    winnersPanel->ClosePanel();
    gamesPanel->ClosePanel();
    ModalPanel::ClosePanel();
}

void GameController_StatisticsModalPanel::InitializeData() {
    const eGameType type = PopupHelper::GetGameTypeFromSelection(gameTypeDropdown->Value());
    winnersPanel->PopulateData(type);
    gamesPanel->PopulateData(type);
    const Statistics& store = *Statistics::Instance();
    const Statistics::Best best = store.AllTimeHigh(type);
    // A score of 320 reads as the label, then " : 320" and the names in brackets. If the store has
    // not been read, a notice takes the place of the whole line, so that a default score isn't
    // taken for a real one.
    allTimeHighText->SetText(store.IsRead() ? Format("{0} : {1} ({2})", Translate("Statistics_AllTimeHigh_Text"),
                                                     best.Score, ShownNames(best.Names))
                                            : Translate("Statistics_Unreadable"));
    scrollView->SetValue(1);
}

void GameController_StatisticsModalPanel::Button_ClearStatistics_Click() {
    // The press only asks; clearing happens in the callback, once the user has agreed.
    GameController_GenericConfirmationModalPanel::Instance()->OpenConfirmationPanel(
        [this] { ClearStatistics(); }, Translate("Statistics_ClearStatistics_Confirmation_Header"),
        Translate("Statistics_ClearStatistics_Confirmation_Text"), 500, true, true);
}

void GameController_StatisticsModalPanel::ClearStatistics() {
    Statistics::Instance()->ClearStatistics();
    // Without this the panels and the all-time high would go on showing the figures just cleared.
    InitializeData();
}

void GameController_StatisticsModalPanel::Button_Help_Clicked() {
    Log::Line("VelmorrinV2: GameController_StatisticsModalPanel.Button_Help_Clicked");
    HelpPages::Open(HelpPages::ePage::Statistics);
}
