#include "game/entry/GameController_DiceModalPanel.h"

#include "game/GameController_Game.h"
#include "game/PlayerNames.h"
#include "game/entry/EntryLayout.h"
#include "game/modes/ScoringMode.h"
#include "game/sheet/RowNames.h"
#include "look/popups/PopupHelper.h"
#include "look/skins/ActiveSkin.h"
#include "platform/scene/Stage.h"
#include "rules/settings/Yatzy_Settings.h"

namespace {

// Wide enough for six dice and their score. The height follows the content.
constexpr QSizeF WindowSize(440, 0);

std::pair<eGameType, int> CurrentTurn() {
    return {Yatzy_Settings::Instance()->GameType(), GameState::Instance()->ActiveUserIndex};
}

/// What the model holds for the cell, which an entry from another device changes before the cell shows it.
std::optional<int> StoredValueOf(const GameController_Item& item) {
    return ScoringMode::Current().ColumnShownAt(item.columnOnScreen->PlayerIndex()).Item(item.CellType).CurrentValue();
}

/// Whose cell it is. On a sheet, where every column is the active player's, also which column.
QString OwnerOf(const GameController_Item& item) {
    const GameController_Game* game = GameController_Game::Instance();
    const bool isSheet = Yatzy_Settings::Instance()->IsSheet();
    const int column = item.columnOnScreen->PlayerIndex();
    const int player = isSheet ? game->ActiveUserIndex : column;

    QString name = NameOrNumber(game->ColumnsOnScreen.at(player)->name->Text(), player);
    return isSheet ? Format("{0} {1} · {2}", Translate("History_Column"), column + 1, name) : name;
}

}  // namespace

void GameController_DiceModalPanel::Awake() {
    ModalPanel::Awake();
    On(buttonsPanel, &GameController_DiceButtonPanel::Finished, &ModalPanel::ClosePanel);
    for (const EntryPanel* panel : Panels())
        On(panel, &EntryPanel::Finished, &ModalPanel::ClosePanel);
    // The cell belongs to a game that is gone: a host has loaded another, or a guest has its own back.
    On(GameController_Game::Instance(), &GameController_Game::GameReplaced, [this] {
        if (IsOpen())
            ClosePanel();
    });
}

void GameController_DiceModalPanel::Update() {
    // When another device moves the game on, or fills the cell, a choice made here would land with the wrong player, in
    // the wrong game, or over a score that nobody has seen.
    if (IsOpen() && (CurrentTurn() != openedInTurn || StoredValueOf(*openedOn) != openedWithValue))
        ClosePanel();
}

void GameController_DiceModalPanel::OpenModalPanel(const GameController_Item& item, const EntryCallbacks& callbacks,
                                                   std::optional<int> diceValue) {
    openedInTurn = CurrentTurn();
    openedOn = &item;
    openedWithValue = StoredValueOf(item);
    Show();
    PopupHelper::SetPopupPanelSkin(popup);
    padding = CurrentSkin().Dice_Popup_Window_Padding.left();
    emit PaddingChanged();

    rowText->SetText(GetThrowName(item.CellType));
    playerText->SetText(OwnerOf(item));
    buttonsPanel->Initialize(callbacks, item.CurrentValue > 0, diceValue);
    InitializeDiceMain(item, callbacks.onValueButton);

    popup->Place(WindowSize, item.view, true);
    Scene::Current().Screen().SettleLayouts();
    emit DicePopupOpen();
}

void GameController_DiceModalPanel::InitializeDiceMain(const GameController_Item& item,
                                                       const ValueAction& onValueButton) {
    for (const EntryPanel* panel : Panels())
        panel->view->setVisible(false);
    Panels().at(size_t(EntryLayout::OfferFor(item.CellType)))->Initialize(item, onValueButton);
    savedThrowsPanel->Initialize();
}

void GameController_DiceModalPanel::ClosePanel() {
    ModalPanel::ClosePanel();
    emit DicePopupClose();
}
