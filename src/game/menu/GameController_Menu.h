#pragma once

#include "look/popups/ModalPanel.h"
#include "platform/ui/controls/UiButton.h"

/// The menu that slides in from the left, and the way from its entries to every dialog.
class GameController_Menu : public ModalPanel, public Singleton<GameController_Menu> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double slide MEMBER slide NOTIFY Slid)
    SCREEN_OBJECT(UiText, gameTypeText)
    SCREEN_OBJECT(UiButton, newGameButton)
    SCREEN_OBJECT(UiButton, undoButton)
    SCREEN_OBJECT(UiButton, historyButton)
    SCREEN_OBJECT(UiButton, loadButton)
    SCREEN_OBJECT(UiButton, saveButton)
    SCREEN_OBJECT(UiButton, statisticsButton)
    SCREEN_OBJECT(UiButton, connectButton)
    SCREEN_OBJECT(UiButton, settingsButton)
    SCREEN_OBJECT(UiButton, helpButton)

public:
    static constexpr double SlideSeconds = 0.2;

    using ModalPanel::ModalPanel;
    void Awake() override;

    void OpenMenuPanel();
    /// Frees the sheet at once, while the window is still sliding out.
    void ClosePanel() override;

signals:
    void Slid();

private:
    /// Pressing `entry` closes the menu and then does `action`.
    void Offer(UiButton* entry, void (*action)());
    void SlideTo(double target);

    double slide = 0;  // 0 out of sight, 1 all the way in
    Task sliding;
};
