#pragma once

#include <array>

#include "game/entry/EntryPanel.h"
#include "game/entry/GameController_DiceButtonPanel.h"
#include "game/entry/GameController_SavedThrows.h"
#include "look/popups/ModalPanel.h"
#include "rules/GameType.h"

/// The score-entry popup. It opens over a cell and offers only what that row can score under the current rules.
class GameController_DiceModalPanel : public ModalPanel, public Singleton<GameController_DiceModalPanel> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double padding MEMBER padding NOTIFY PaddingChanged)
    SCREEN_OBJECT(UiText, rowText)
    SCREEN_OBJECT(UiText, playerText)
    SCREEN_OBJECT(EntryPanel, dicePanel)
    SCREEN_OBJECT(EntryPanel, chancePanel)
    SCREEN_OBJECT(EntryPanel, individualDicePanel)
    SCREEN_OBJECT(EntryPanel, yatzyPanel)
    SCREEN_OBJECT(GameController_SavedThrows, savedThrowsPanel)
    SCREEN_OBJECT(GameController_DiceButtonPanel, buttonsPanel)

public:
    using ModalPanel::ModalPanel;
    void Awake() override;
    void Update() override;

    /// `diceValue` is what the app's dice score in the cell's row, and empty while there are no dice to enter.
    void OpenModalPanel(const GameController_Item& item, const EntryCallbacks& callbacks, std::optional<int> diceValue);
    void ClosePanel() override;

signals:
    /// The popup is open and laid out.
    void DicePopupOpen();
    void DicePopupClose();
    void PaddingChanged();

private:
    /// In the order of `EntryLayout::eOffer`.
    std::array<EntryPanel*, 4> Panels() const { return {dicePanel, chancePanel, individualDicePanel, yatzyPanel}; }
    void InitializeDiceMain(const GameController_Item& item, const ValueAction& onValueButton);

    double padding = 0;
    std::pair<eGameType, int> openedInTurn;
    const GameController_Item* openedOn = nullptr;
    std::optional<int> openedWithValue;
};
