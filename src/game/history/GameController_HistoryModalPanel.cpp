/*
 * Shows the registrations as lines of text and rebuilds them all when the history has changed.
 * Update compares the revision on screen with the current one, so other code need not tell the
 * popup about an entry or an undo.
 */
#include "game/history/GameController_HistoryModalPanel.h"

#include "game/history/History.h"
#include "game/menu/Questions.h"
#include "look/popups/PopupHelper.h"

namespace {
// The window grows with the list.
constexpr QSizeF WindowSize(600, 480);
}  // namespace

void GameController_HistoryModalPanel::Awake() {
    ModalPanel::Awake();
    On(undoButton, &UiButton::Clicked, [this] { Questions::AskForUndo(undoButton); });
}

void GameController_HistoryModalPanel::Update() {
    if (IsOpen() && shownRevision != History::Revision())
        FillList();
}

void GameController_HistoryModalPanel::OpenHistoryPanel() {
    Show(eBlocks::Nothing);
    PopupHelper::SetPopupPanelSkin(popup);
    popup->Place(WindowSize);
    FillList();
}

void GameController_HistoryModalPanel::ClosePanel() {
    scrollContent->Clear();
    ModalPanel::ClosePanel();
}

void GameController_HistoryModalPanel::FillList() {
    // Noting the revision here makes Update fill the list once for each change, not on every call.
    shownRevision = History::Revision();
    scrollContent->Clear();
    for (const HistoryItem& item : History::Items())
        scrollContent->Add<UiText>()->SetText(item.ToString());
    PopupHelper::SkinStatisticsTexts(scrollContent, true);

    // With no registrations, the empty text takes the place of both the undo button and the
    // scrollbar.
    const bool isEmpty = History::Items().empty();
    emptyText->setVisible(isEmpty);
    undoButton->setVisible(!isEmpty);
    scrollbar->setVisible(!isEmpty);
    scrollbar->SetValue(0);
}
