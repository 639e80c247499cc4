/*
 * Shows one column of the sheet from the settings, the active player and the scores that callers
 * hand in. PrepareGameType decides which cells belong to the current game type and stores them in
 * gameItems; the methods for skin, text size and scores walk that list, so they rely on it having
 * run since the last change of game type or visibility. Cells stay in AllItems once made and are
 * used again when their row returns. The active player is looked up at each call, so a change of
 * turn shows only after the methods concerned are called again.
 */
#include "game/sheet/GameController_ColumnOnScreen.h"

#include <algorithm>

#include "game/sheet/LongPressEventTrigger.h"
#include "game/sheet/LongPressEventTrigger_Name.h"
#include "game/sheet/RowNames.h"
#include "look/skins/ActiveSkin.h"
#include "look/skins/SkinHelper.h"
#include "rules/GameState.h"
#include "rules/Limits.h"
#include "rules/score/InMemory_Column.h"
#include "rules/settings/Yatzy_Settings.h"

namespace {

Yatzy_Settings& Settings() {
    return *Yatzy_Settings::Instance();
}

// Gives null when the list has no such row, which ItemFor takes as the sign to make the cell.
GameController_Item* Find(const std::vector<GameController_Item*>& items, eCellType cellType) {
    const auto found = std::ranges::find(items, cellType, &Row::CellType);
    return found == items.end() ? nullptr : *found;
}

// The colour goes back to the skin's plain text colour on each call, so a caller that wants
// another one must apply it afterwards.
void ShowCounter(UiText* counter, bool shows, const QString& text) {
    counter->setVisible(shows);
    counter->SetText(shows ? text : QString());
    counter->SetColor(SkinHelper::ColorOf(CurrentSkin().Text));
}

}  // namespace

void GameController_ColumnOnScreen::Awake() {
    if (!IsHeaderColumn())
        new LongPressEventTrigger_Name(this);
}

bool GameController_ColumnOnScreen::IsHeaderColumn() const {
    return ColumnIndex == 0 || ColumnIndex > Limits::PlayerSlots;
}

// The header test is needed: the left header column has player index -1, which would pass the
// comparison with the number of players.
bool GameController_ColumnOnScreen::HasPlayer() const {
    return !IsHeaderColumn() && PlayerIndex() < Settings().NumberOfPlayers();
}

bool GameController_ColumnOnScreen::IsActivePlayer() const {
    return PlayerIndex() == GameState::Instance()->ActiveUserIndex;
}

bool GameController_ColumnOnScreen::StandsOut() const {
    return Settings().PlayersTakeTurns() && IsActivePlayer() && Settings().DifferentColorOnActivePlayerHeader();
}

// In a sheet game with two players, column 3 keeps its frame and columns 4 to 6 go without.
bool GameController_ColumnOnScreen::IsBorderless() const {
    // The tab just beyond the last player's keeps its frame, which closes the row of tabs.
    return Settings().IsSheet() && !IsHeaderColumn() && ColumnIndex > Settings().NumberOfPlayers() + 1;
}

int GameController_ColumnOnScreen::TotalRowCount() const {
    return int(std::ranges::count(gameItems, eCellCategory::TotalSummary, &Row::CellCategory));
}

GameController_Item* GameController_ColumnOnScreen::GetItem(eCellType cellType) const {
    return Find(gameItems, cellType);
}

// Gives the same item for a row each time, which lets PrepareGameType compare lists by pointer. A
// new item joins AllItems only; its place and its part in gameItems are settled by
// PrepareGameType. The cell type must be one that FindRow knows, as the result is dereferenced.
GameController_Item* GameController_ColumnOnScreen::ItemFor(eCellType cellType) {
    if (GameController_Item* known = Find(AllItems, cellType))
        return known;
    auto* cell = qobject_cast<CellView*>(Scene::Current().Instantiate(*cellTemplate, rowContainer));
    auto* item = AllItems.emplace_back(new GameController_Item(*FindRow(cellType), cell, this));
    // Only rows that take an entry, in a player's column, react to a press; labels and sums get no
    // trigger.
    cell->SetInteractable(item->IsRegistrable() && !IsHeaderColumn());
    if (cell->IsInteractable())
        new LongPressEventTrigger(item);
    return item;
}

void GameController_ColumnOnScreen::PrepareGameType() {
    std::vector<GameController_Item*> items;
    // A hidden column asks for no rows, so it ends up with an empty list and makes no cells before
    // they are needed.
    for (const eCellType row : view->isVisible() ? RowOrder() : std::vector<eCellType>())
        items.push_back(ItemFor(row));
    if (items == gameItems)
        return;

    gameItems = items;
    // The row counts are read from gameItems, so the signal has to follow the assignment.
    emit RowsChanged();
    // This walks AllItems, since the cells to hide are those that are no longer in gameItems.
    for (GameController_Item* item : AllItems)
        item->view->setVisible(GetItem(item->CellType) != nullptr);
    // Places run from 0 without gaps. The stripes of the rows depend on them, so a skin has to be
    // applied after this.
    for (int place = 0; GameController_Item * item : gameItems)
        item->view->SetPlace(place++);
}

void GameController_ColumnOnScreen::SetLargeText(bool largeText) {
    for (GameController_Item* item : gameItems)
        item->SetLargeText(largeText);
    // Names have room for the large size only with up to four columns of players: four players get
    // 35, five get 0, the design's own size.
    const bool hasRoom = !Settings().IsSheet() && Settings().NumberOfPlayers() < 5;
    nameCell->SetStyle(false, largeText && hasRoom ? 35 : 0);
}

void GameController_ColumnOnScreen::ApplySkin() {
    for (GameController_Item* item : gameItems) {
        // A cell under the finger keeps its pressed look; a change of skin must not end it early.
        if (!item->view->IsPressed())
            item->SetNormalSprite();
        // Header cells show row names instead of scores, so their text is drawn along with the
        // skin.
        if (IsHeaderColumn())
            item->ShowValue();
    }
    ApplyNameSkin();
}

void GameController_ColumnOnScreen::ApplyNameSkin() {
    using enum eCellSprite;
    // The active player's look goes before the borderless one, and a tab that is neither keeps its
    // frame.
    const eCellSprite asTab = StandsOut() ? Header_Sheet2 : IsBorderless() ? Header_NoLine : Header_Sheet;
    nameCell->image->SetSprite(CurrentSkin().SourceImage(Settings().IsSheet() ? asTab
                                                         : StandsOut()        ? Header2
                                                                              : Header));

    SkinHelper::SkinName(name->label, name->placeholder, StandsOut());
    // The badges copy the label's colour, so this has to come after SkinName.
    for (UiImage* badge : {icon, diceImage, aiImage})
        badge->SetColor(name->label->Color());
    aiImage->SetSprite(CurrentSkin().Icon_AI);
    diceImage->setVisible(Settings().ShowDiceOnActiveColumn() && Settings().PlayersTakeTurns() && IsActivePlayer());
}

void GameController_ColumnOnScreen::ShowIcon(const Sprite& sprite) {
    SkinHelper::SetSprite(icon, sprite);
}

void GameController_ColumnOnScreen::ShowName(const QString& text, bool isComputer) {
    name->setVisible(HasPlayer());
    // Text that is being typed must not be overwritten by a redraw.
    if (!name->IsEditing())
        name->SetText(text);
    aiImage->setVisible(isComputer);
}

void GameController_ColumnOnScreen::ShowColumn(const InMemory_Column& column) {
    for (GameController_Item* item : gameItems) {
        // The sheet total is not asked of a single column; its cell keeps what it shows.
        if (item->CellType != eCellType::SheetSummary)
            item->SetValueOnScreenFromMemory(column.Item(item->CellType));
    }
}

// Zero throws leave the counter visible but blank. In a sheet game the column's own counter is not
// touched here, as ShowMultiplier writes to that same text.
void GameController_ColumnOnScreen::ShowRegisteredThrows(int throws) {
    const QString text = throws == 0 ? QString() : Format("({0})", throws);
    const bool isSheet = Settings().IsSheet();
    ShowCounter(sheetSummarInfo, isSheet && HasPlayer() && Settings().ShowRegisteredThrows(), text);
    if (isSheet)
        SkinHelper::SkinSheetThrowCounter(sheetSummarInfo, ColumnIndex, IsActivePlayer());
    else
        ShowCounter(columnSummaryInfo, Settings().ShowRegisteredThrows(), text);
}

void GameController_ColumnOnScreen::ShowSavedThrows(int throws) {
    const QString text = Format("[{0}]", throws);
    const bool shows = Settings().AllowSavedThrows() && HasPlayer();
    // Both counters are set on each call, so that a change of game type hides the one that no
    // longer applies.
    ShowCounter(columnSavedThrowsInfo, shows && !Settings().IsSheet(), text);
    ShowCounter(sheetSavedThrowsInfo, shows && Settings().IsSheet(), text);
    // ShowCounter has just reset the colour, so the sheet's own skin goes on last.
    SkinHelper::SkinSheetSavedThrowCounter(sheetSavedThrowsInfo, ColumnIndex, IsActivePlayer());
}

void GameController_ColumnOnScreen::ShowMultiplier() {
    const QString text = Format("(x{0})", Settings().GetMultiplier(PlayerIndex()));
    ShowCounter(columnSummaryInfo, Settings().ShowColumnMultiplier(), text);
}

void GameController_ColumnOnScreen::PulseThrowCounter() {
    if (UiText* counter = Settings().IsSheet() ? sheetSummarInfo : columnSummaryInfo; counter->isVisible())
        pulse.Play(counter, TextClip::eClip::Pulse);
}

bool GameController_ColumnOnScreen::ShowSuggestions() {
    // Counting visits every cell, which matters because ShowSuggestion also draws or clears the
    // mark. A search that stopped at the first hit would leave the cells below it out of date.
    return std::ranges::count_if(gameItems, &GameController_Item::ShowSuggestion) > 0;
}

void GameController_ColumnOnScreen::HideSuggestions() {
    // Cells of rows outside the current game type are cleared too, so no old mark returns with
    // them.
    std::ranges::for_each(AllItems, &GameController_Item::HideSuggestion);
}
