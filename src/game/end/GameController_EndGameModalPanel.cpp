/*
 * Fills the end-of-game popup from one EndGameData and shows it. OpenEndGamePanel sets up the
 * whole window without the note on remote statistics; the network variant runs it first and only
 * then fills and shows that note, so the two steps cannot be swapped. Closing shuts both tables
 * before the popup itself and then hides the fireworks' background.
 */
#include "game/end/GameController_EndGameModalPanel.h"

#include "game/GameRouter.h"
#include "game/PlayerNames.h"
#include "game/end/Fireworks.h"
#include "look/help/GameController_HelpModalPanel.h"
#include "look/popups/PopupHelper.h"
#include "look/skins/ActiveSkin.h"
#include "look/skins/SkinHelper.h"

namespace {
// The window grows with its tables.
constexpr QSizeF WindowSize(600, 450);
}  // namespace

void GameController_EndGameModalPanel::Awake() {
    ModalPanel::Awake();
    On(helpButton, &UiButton::Clicked,
       [] { GameController_HelpModalPanel::Instance()->OpenHelpPanel(GameController_HelpModalPanel::Statistics); });
}

void GameController_EndGameModalPanel::OpenEndGamePanel(const EndGameData& data) {
    Show();
    popup->SetColor(Qt::transparent);  // the fireworks bring their own sky
    PopupHelper::SetPopupPanelSkin(popup, true, true);
    SkinHelper::SetSprite(helpButton->image, CurrentSkin().Statistics_Help_Icon);

    ShowWinners(data.ResultItems);
    statisticsWinnersPanel->PopulateDataFromNetwork(data.VersusItems);
    statisticsGamesPanel->PopulateDataFromNetwork(data.HighscoreItems);
    allTimeHighText->SetText(data.AllTimeHighText);
    // An earlier network opening may have left the note visible, and the same panel serves the
    // next opening.
    remoteStatisticsText->setVisible(false);
    popup->Place(WindowSize);
    scrollbar->SetValue(1);
}

void GameController_EndGameModalPanel::OpenEndGamePanelForNetwork(const EndGameData& data) {
    OpenEndGamePanel(data);
    remoteStatisticsText->SetText(
        Fill(Translate("Statistics_RemoteData"), {{"_DEVICE_", GameRouter::Current().HostName()}}));
    remoteStatisticsText->setVisible(true);
}

void GameController_EndGameModalPanel::ShowWinners(const std::vector<ResultListItem>& results) {
    QStringList names;
    for (int player = 0; player < std::ssize(results); ++player) {
        if (results[player].IsLeader)
            names << NameOrNumber(results[player].Name, player);
    }
    // Must be read before takeLast below shortens the list. With no leader at all the singular
    // header is used and the names stay empty.
    const bool isShared = names.size() > 1;
    winnersHeaderText->SetText(Translate(isShared ? "Winners_header_multiple" : "Winners_header_one"));
    // takeLast removes the name it returns, so the join sees only the others: A, B and C become
    // "A, B", then the translated "and" text, then C.
    const QString ending = isShared ? Translate("Winners_and") + names.takeLast() : QString();
    winnersText->SetText(names.join(", ") + ending);
}

void GameController_EndGameModalPanel::ClosePanel() {
    statisticsWinnersPanel->ClosePanel();
    statisticsGamesPanel->ClosePanel();
    ModalPanel::ClosePanel();
    // Existing may give null, in which case there is no background to hide.
    if (Fireworks* fireworks = Fireworks::Existing())
        fireworks->fireworksBackground->setVisible(false);
}
