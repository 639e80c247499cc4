#pragma once

#include <deque>
#include <functional>

#include "look/popups/ModalPanel.h"
#include "platform/ui/controls/UiToggle.h"

/// The one question dialog: Yes and No, or a notice with OK. It closes before it runs an answer's action.
class GameController_GenericConfirmationModalPanel : public ModalPanel,
                                                     public Singleton<GameController_GenericConfirmationModalPanel> {
    Q_OBJECT
    QML_ELEMENT
    SCREEN_OBJECT(UiButton, yesButton)
    SCREEN_OBJECT(UiButton, noButton)
    SCREEN_OBJECT(UiButton, okButton)
    SCREEN_OBJECT(UiText, headerText)
    SCREEN_OBJECT(UiText, messageText)
    SCREEN_OBJECT(UiImage, icon)
    SCREEN_OBJECT(UiToggle, optionToggle)

public:
    using Action = std::function<void()>;

    using ModalPanel::ModalPanel;
    void Awake() override;

    /// Without `confirmedAction` it is a notice. The window grows beyond `height` where the texts need it.
    /// A notice that comes while the dialog is open waits until it has been closed, or its question answered.
    void OpenConfirmationPanel(Action confirmedAction, const QString& header, const QString& message, int height,
                               bool useDarkBackground, bool showIcon);
    void OpenConfirmationPanelWithCancelAction(Action confirmedAction, Action cancelAction, const QString& header,
                                               const QString& message, int height, bool useDarkBackground,
                                               bool showIcon);
    /// With the option switched on, Yes runs `optionAction` first.
    void OpenConfirmationPanelWithOption(Action confirmedAction, Action optionAction, const QString& header,
                                         const QString& message, const QString& optionMessage, int height,
                                         bool useDarkBackground, bool showIcon);
    /// No to a question, OK to a notice.
    void Dismiss() override;

    void ClosePanel() override;

private:
    /// A notice that waits its turn.
    struct Notice {
        QString header;
        QString message;
        int height = 0;
        bool useDarkBackground = false;
        bool showIcon = false;
    };

    void ShowWaitingNotice();
    void Button_Yes_Click();
    void Button_No_Click();

    Action savedAction;
    Action savedCancelAction;
    Action savedOptionAction;
    std::deque<Notice> waitingNotices;
    bool isAnswering = false;
};
