#pragma once

#include "look/popups/ModalPanel.h"
#include "platform/ui/controls/UiButton.h"
#include "platform/ui/controls/UiList.h"
#include "platform/ui/controls/UiScrollView.h"

/// The popup that lists the registrations of the game, the newest last, and offers to undo that one.
class GameController_HistoryModalPanel : public ModalPanel, public Singleton<GameController_HistoryModalPanel> {
    Q_OBJECT
    QML_ELEMENT
    SCREEN_OBJECT(UiButton, undoButton)
    SCREEN_OBJECT(UiScrollView, scrollbar)
    SCREEN_OBJECT(UiList, scrollContent)
    SCREEN_OBJECT(UiText, emptyText)

public:
    using ModalPanel::ModalPanel;
    void Awake() override;
    /// The game goes on behind the popup, and the list follows it.
    void Update() override;

    void OpenHistoryPanel();
    void ClosePanel() override;

private:
    void FillList();

    int shownRevision = 0;
};
