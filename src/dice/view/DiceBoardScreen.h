#pragma once

#include "dice/view/DiceCamera.h"
#include "dice/view/DiceStrip.h"
#include "platform/scene/Component.h"

/// Shows the dice board: the strip of the current orientation, the shield over the sheet and the dice camera.
class DiceBoardScreen : public Component, public Singleton<DiceBoardScreen> {
    Q_OBJECT
    QML_ELEMENT
    /// Whether in-app dice are on.
    Q_PROPERTY(bool active MEMBER active NOTIFY ActiveChanged)
    SCREEN_OBJECT(DiceStrip, diceColumn)
    SCREEN_OBJECT(DiceStrip, diceRow)
    SCREEN_OBJECT(UiItem, rollShieldOverProtocol)
    SCREEN_OBJECT(DiceCamera, diceCamera)

public:
    using Component::Component;
    void Awake() override;
    void Update() override;

    /// The column in landscape, the row in portrait.
    DiceStrip* Strip() const;

signals:
    void ActiveChanged();
    /// A press on the shield, beside the dice.
    void ShieldPressed();

private:
    void Configure();
    void ShowControls();
    void WatchScreen();

    bool active = false;
};
