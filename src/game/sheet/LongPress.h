#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/UiPressArea.h"

/// Tells a hold from a tap on one area of the sheet. Any press there first stops a pending advance of the turn.
class LongPress : public Component {
    Q_OBJECT

public:
    LongPress(UiPressArea* area, QObject* parent);

protected:
    /// Returning false ignores the press.
    virtual bool OnPointerDown() { return true; }
    /// The press has left the area, and can no longer become a hold.
    virtual void OnPointerExit() {}
    virtual void OnHold() = 0;
    /// The press has ended at `position`, in the area's units, without having become a hold.
    virtual void OnPointerUp(QPointF position, bool hasLeft) = 0;

private:
    void Begin();
    void Leave();
    void End(QPointF position);

    bool isPointerDown = false;  // and not yet a hold
    bool moveInAction = false;
    Task holding;
};
