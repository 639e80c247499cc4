/*
 * Shows one question or notice at a time in a shared dialog and runs the action that belongs to
 * the answer. Opening stores the actions and sets up the buttons; an answer closes the dialog,
 * runs its action and then lets the next waiting notice in. `isAnswering` keeps ClosePanel from
 * showing that notice too early, as the action may want the dialog for itself.
 */
#include "look/popups/GameController_GenericConfirmationModalPanel.h"

#include <QScopedValueRollback>

#include "look/skins/ActiveSkin.h"
#include "look/skins/SkinHelper.h"

namespace {
constexpr double WindowWidth = 600;
constexpr QColor DarkBackdrop(50, 50, 50, 185);
}  // namespace

void GameController_GenericConfirmationModalPanel::Awake() {
    ModalPanel::Awake();
    On(yesButton, &UiButton::Clicked, &GameController_GenericConfirmationModalPanel::Button_Yes_Click);
    On(noButton, &UiButton::Clicked, &GameController_GenericConfirmationModalPanel::Button_No_Click);
    On(okButton, &UiButton::Clicked, &GameController_GenericConfirmationModalPanel::ClosePanel);
}

void GameController_GenericConfirmationModalPanel::OpenConfirmationPanel(Action confirmedAction, const QString& header,
                                                                         const QString& message, int height,
                                                                         bool useDarkBackground, bool showIcon) {
    // Settled before the action is moved away, as the buttons below depend on it.
    const bool isQuestion = confirmedAction != nullptr;
    // A notice tells of something that has happened, and must neither hide what is shown nor be hidden by it.
    if (!isQuestion && IsOpen())
        return waitingNotices.push_back({header, message, height, useDarkBackground, showIcon});
    savedAction = std::move(confirmedAction);
    // Clears what an earlier question left behind. The two variants below therefore add their own
    // action after this call.
    savedCancelAction = savedOptionAction = nullptr;

    headerText->SetText(header);
    messageText->SetText(message);
    SkinHelper::SetSprite(icon, CurrentSkin().Icon_Warning);
    icon->setVisible(showIcon);
    optionToggle->setVisible(false);
    yesButton->setVisible(isQuestion);
    noButton->setVisible(isQuestion);
    okButton->setVisible(!isQuestion);

    // Opening applies the skin to the popup, so the dark backdrop has to be set afterwards.
    Open({WindowWidth, double(height)});
    if (useDarkBackground)
        popup->SetColor(DarkBackdrop);
}

// `confirmedAction` must not be null. A notice might be put in the queue, and the cancel action
// would then attach itself to the question on show. The same holds for the variant with an option.
void GameController_GenericConfirmationModalPanel::OpenConfirmationPanelWithCancelAction(
    Action confirmedAction, Action cancelAction, const QString& header, const QString& message, int height,
    bool useDarkBackground, bool showIcon) {
    OpenConfirmationPanel(std::move(confirmedAction), header, message, height, useDarkBackground, showIcon);
    savedCancelAction = std::move(cancelAction);
}

void GameController_GenericConfirmationModalPanel::OpenConfirmationPanelWithOption(
    Action confirmedAction, Action optionAction, const QString& header, const QString& message,
    const QString& optionMessage, int height, bool useDarkBackground, bool showIcon) {
    OpenConfirmationPanel(std::move(confirmedAction), header, message, height, useDarkBackground, showIcon);
    savedOptionAction = std::move(optionAction);
    optionToggle->label->SetText(optionMessage);
    optionToggle->SetOn(false);
    optionToggle->setVisible(true);
}

void GameController_GenericConfirmationModalPanel::Dismiss() {
    // A saved action marks a question, whose cancel action then runs as if No had been pressed.
    savedAction ? Button_No_Click() : ClosePanel();
}

void GameController_GenericConfirmationModalPanel::Button_Yes_Click() {
    {
        // The flag is restored even if an action throws. In that case the notices stay queued
        // until the dialog is next closed.
        const QScopedValueRollback answering(isAnswering, true);
        ClosePanel();
        // Copies, since an action may ask the next question.
        const Action option = optionToggle->IsOn() ? savedOptionAction : nullptr;
        const Action confirmed = savedAction;
        if (option)
            option();
        // An option that failed has opened this dialog to say so. What was confirmed would lose what it meant to keep.
        if (confirmed && !IsOpen())
            confirmed();
    }
    // If the action has opened the dialog again, this does nothing, and the notice waits for that
    // one to close.
    ShowWaitingNotice();
}

void GameController_GenericConfirmationModalPanel::Button_No_Click() {
    {
        const QScopedValueRollback answering(isAnswering, true);
        ClosePanel();
        // A copy here too, because opening another question from the action clears the member
        // while it runs.
        if (const Action cancel = savedCancelAction)
            cancel();
    }
    ShowWaitingNotice();
}

void GameController_GenericConfirmationModalPanel::ClosePanel() {
    ModalPanel::ClosePanel();
    // An answer runs its action first, which may ask again.
    if (!isAnswering)
        ShowWaitingNotice();
}

void GameController_GenericConfirmationModalPanel::ShowWaitingNotice() {
    if (IsOpen() || waitingNotices.empty())
        return;
    // Copied, because the entry is gone from the queue before its texts are used. One notice is
    // taken at a time, and closing it brings the next.
    const Notice next = waitingNotices.front();
    waitingNotices.pop_front();
    OpenConfirmationPanel(nullptr, next.header, next.message, next.height, next.useDarkBackground, next.showIcon);
}
