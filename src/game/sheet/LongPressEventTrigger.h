#pragma once

#include "game/sheet/GameController_Item.h"
#include "game/sheet/LongPress.h"

/// The touch of one score cell: a tap opens the entry popup, a hold registers the row's default value.
class LongPressEventTrigger : public LongPress {
    Q_OBJECT

public:
    explicit LongPressEventTrigger(GameController_Item* item) : LongPress(item->view, item), item(item) {}

private:
    bool OnPointerDown() override;
    void OnPointerExit() override { item->SetNormalSprite(); }
    void OnHold() override;
    void OnPointerUp(QPointF position, bool hasLeft) override;

    bool IsRowOpen() const;
    /// Whether an entry may be made in this cell now, as far as the turn and the link are concerned.
    bool MayEnter() const;
    void ShowPopup();
    void OnValueButton(int value);
    void OnDiceValueButton(int value);
    void ShowProhibitedEntry();
    /// Runs a registration, with the feedback before it and all that follows an entry.
    void Enter(const std::function<void()>& registration);

    GameController_Item* item;
};
