#pragma once

#include "game/entry/EntryCallbacks.h"
#include "game/entry/GameController_DiceStrip.h"
#include "game/sheet/GameController_Item.h"
#include "platform/scene/Component.h"

/// One of the ways in which the entry popup asks for a score. The popup shows the one that suits the row.
class EntryPanel : public Component {
    Q_OBJECT
    QML_ANONYMOUS
    SCREEN_OBJECT(QQuickItem, view)

public:
    using Component::Component;

    /// Shows the choices for that cell, with nothing chosen.
    void Initialize(const GameController_Item& item, const ValueAction& onValueButton) {
        SavedAction = onValueButton;
        Offer(item);
        view->setVisible(true);
    }

signals:
    /// The choice is complete.
    void Finished();

protected:
    virtual void Offer(const GameController_Item& item) = 0;

    /// Hands over a choice that took one press.
    void Choose(int number) {
        SavedAction(number);
        emit Finished();
    }

    /// Hands over the sum of a choice that took several.
    void Complete(int sum) {
        emit Finished();
        SavedAction(sum);
    }

private:
    ValueAction SavedAction;
};
