#pragma once

#include "game/sheet/LongPress.h"

class GameController_ColumnOnScreen;

/// The touch of a player's name: a hold edits it, a tap makes that player active, a drag moves the player.
class LongPressEventTrigger_Name : public LongPress {
    Q_OBJECT

public:
    explicit LongPressEventTrigger_Name(GameController_ColumnOnScreen* column);

private:
    void OnHold() override;
    void OnPointerUp(QPointF position, bool hasLeft) override;

    /// The player column under a point of the name cell's own units, or null.
    const GameController_ColumnOnScreen* GetUserPanel(QPointF position) const;
    void OnTap();
    void OnDeselect(const QString& name);

    GameController_ColumnOnScreen* column;
    bool saveValueOnDeselect = false;
};
