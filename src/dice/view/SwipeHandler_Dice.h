#pragma once

#include <QPointF>
#include <QPointer>
#include <variant>

#include "dice/body/MyPhysicsDie.h"
#include "dice/view/DiceCamera.h"
#include "platform/scene/Component.h"

/// Turns a gesture into a tap on a die, or into a change of dice skin when it runs along the dice strip. Positions are
/// in window pixels.
class SwipeHandler_Dice : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCREEN_OBJECT(DiceCamera, diceCamera)

public:
    using Component::Component;
    void Awake() override;
    void Update() override;

private:
    void Begin(QPointF position);
    void End(QPointF endPos);
    /// How far a skin swipe went, upwards or to the right. For any other gesture, a word for the log that says why it
    /// is none, or null while skin swipes are off.
    std::variant<double, const char*> SkinSwipeTravel(QPointF endPos) const;
    QString StartDieName() const;
    void FireEeventIfDieTouched(QPointF pos);

    QPointF startPos;
    bool IgnoreSwipe = true;
    QPointer<MyPhysicsDie> startTouchedDie;
};
