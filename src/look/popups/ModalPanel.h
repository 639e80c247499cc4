#pragma once

#include "look/popups/PopupView.h"
#include "platform/scene/Component.h"

/// What every dialog does: show and hide its popup, close when it is dismissed, and keep `popupOpen` true meanwhile.
/// While it is open, it lies over the screen in front of what opened before it.
class ModalPanel : public Component {
    Q_OBJECT
    QML_ANONYMOUS
    SCREEN_OBJECT(PopupView, popup)

public:
    using Component::Component;
    ~ModalPanel() override;

    /// An override calls this too.
    void Awake() override;
    bool IsOpen() const { return popup->isVisible(); }
    /// An override calls this too.
    virtual void ClosePanel();
    /// What its close button does, also when the dialog is in front and Escape is pressed. A dialog without one takes
    /// the answer that leaves all as it was.
    virtual void Dismiss() { emit popup->dismissed(); }

protected:
    /// Whether rolling and swipes wait while the dialog is open.
    enum class eBlocks { Game, Nothing };

    void Show(eBlocks blocks = eBlocks::Game);
    /// Shows the popup at that size, in the current skin.
    void Open(QSizeF size, bool isStatistics = false);
};
