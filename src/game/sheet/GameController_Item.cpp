/*
 * Connects one cell on screen with the score behind it, in both directions. An entry goes out
 * through Register, which passes it to GameRouter and then to the current ScoringMode, without
 * touching the number shown. The score comes back through SetValueOnScreenFromMemory, which copies
 * it into the item and then animates or draws it. Suggestions and the bonus work from that copy,
 * so they are only as recent as the last redraw.
 */
#include "game/sheet/GameController_Item.h"

#include <algorithm>

#include "game/GameController_Game.h"
#include "game/GameRouter.h"
#include "game/modes/ScoringMode.h"
#include "game/sheet/RowNames.h"
#include "look/skins/ActiveSkin.h"
#include "look/skins/SkinHelper.h"
#include "rules/scoring/GetThrowResult.h"
#include "rules/settings/Yatzy_Settings.h"

using enum eCellType;

namespace {

constexpr QColor Green(155, 241, 151, 139);
constexpr QColor Red(239, 161, 150, 139);
constexpr int UpperRows = 6;

const Yatzy_Settings& Settings() {
    return *Yatzy_Settings::Instance();
}

}  // namespace

// The column is the Qt parent and deletes the item, so the column's lists can hold plain pointers.
GameController_Item::GameController_Item(const Row& row, CellView* view, GameController_ColumnOnScreen* column)
    : QObject(column), Row(row), view(view), columnOnScreen(column) {}

int GameController_Item::DefaultValue() const {
    return Settings().Par(CellType);
}

// In a sheet game a column is a position on the active player's own sheet, not another player's,
// so any column will do.
bool GameController_Item::IsInActivePlayerColumn() const {
    return Settings().IsSheet() || !Settings().AllowEntryInActivePlayerColumnOnly() || columnOnScreen->IsActivePlayer();
}

// No value travels as 0 with ValueIsNull set, which keeps it apart from a scored zero. The entry
// is complete before SetValue moves the turn on, so UserIndex names the player who made it.
void GameController_Item::Register(std::optional<int> value) {
    const NetworkThrow entry{.Name = columnOnScreen->name->Text(),
                             .Column = columnOnScreen->PlayerIndex(),
                             .type = CellType,
                             .Value = value.value_or(0),
                             .ValueIsNull = !value,
                             .UserIndex = GameState::Instance()->ActiveUserIndex};
    GameRouter::Current().MakeThrow(entry);
    ScoringMode::Current().SetValue(entry);
}

void GameController_Item::SetValue(std::optional<int> value) {
    Register(CheckSpecialCells(value));
}

// Any score above zero in a row with a fixed value becomes that value. Null and 0 pass unchanged,
// so a row can still be emptied or given a zero.
std::optional<int> GameController_Item::CheckSpecialCells(std::optional<int> value) const {
    if (value.value_or(0) == 0)
        return value;
    switch (CellType) {
    case FullHouse: return Settings().FullHouseAsDice() ? value : Settings().FullHouseScore();
    case SmallStrike: return Settings().SmallStraightScore();
    case LargeStrike: return Settings().LargeStraightScore();
    default: return value;
    }
}

// With dice in the app the value comes from the throw, otherwise it is the row's par. Both go
// straight to Register, without CheckSpecialCells.
void GameController_Item::SetDefaultValue() {
    Register(Settings().InAppDicePlay() ? GetThrowResult::GetValue(CellType) : DefaultValue());
}

// The number counts from 0, so 2 means three dice in an upper row, which gives 12 where the row's
// face is 4. For a pair, 2 means face 3 and gives 6. Where all dice count, or a full house counts
// as dice, the number is already the score.
int GameController_Item::ValueFromPopup(int number) const {
    const int face = number + 1;
    const auto ofAKind = [&](int dice) { return Settings().CountAllDiceInPairsAndTriplets() ? number : dice * face; };
    if (CellCategory == eCellCategory::UpperSection)
        return (number + 1) * FaceOf(CellType);
    switch (CellType) {
    case Pair: return ofAKind(2);
    case Triplet: return ofAKind(3);
    case Quadruplet: return ofAKind(4);
    case FiveOfAKind: return ofAKind(5);
    case FullHouse: return Settings().FullHouseAsDice() ? number : DefaultValue();
    case FullStrike:
    case SmallStrike:
    case LargeStrike: return DefaultValue();
    // With the dice added, number 5 means face 6 and adds 30 to the fixed score.
    case Yatzy: return Settings().Yatzy() + (Settings().IsYatzy() && Settings().AddDicesToYatzy() ? 5 * face : 0);
    default: return number;
    }
}

void GameController_Item::SetValueForBonus() {
    // The bonus is added to the value already in the cell; an empty cell has nothing to add to and
    // registers no value.
    SetValue(CurrentValue ? std::optional(*CurrentValue + Settings().YahtzeeBonus()) : std::nullopt);
}

void GameController_Item::SetValueOnScreenFromMemory(const InMemory_Item& item) {
    CurrentValue = item.CurrentValue();
    Diff = item.Diff;
    ValueIndicator = item.ValueIndicator();
    // The search compares addresses, so callers must pass the model's own item and not a copy. A
    // running animation is not started again by a further redraw.
    if (std::ranges::count(GameController_Game::Instance()->ItemsToAnimate, &item) > 0 && !changeAnimation.IsPlaying())
        AnimateChange();
    ShowValue();
}

// Tells the kind of change by comparing the label, which still holds the old text, with
// CurrentValue, which is already new. It must therefore run before ShowValue. Text and a value
// give a change, text alone a reversal, a value alone a first entry, and neither gives no
// animation.
void GameController_Item::AnimateChange() {
    using enum TextClip::eClip;
    // The flag is cleared whichever animation follows, so it holds for one change only.
    const bool twice = std::exchange(AnimateTwice, false);
    const auto swap = [this] { view->label->SetText(DisplayValue()); };
    const auto play = [this](const char* kind, TextClip::eClip clip, std::function<void()> atSwap) {
        Log::Line("VelmorrinV2: GameController_Item.Update Start NetworkChange {0} ({1})", kind, CellType);
        changeAnimation.Play(view->label, clip, std::move(atSwap));
    };
    if (!view->label->Text().isEmpty())
        CurrentValue ? play("Change", NetworkChangeChange, swap) : play("Reverse", NetworkChangeReverse, swap);
    else if (CurrentValue)
        play("Forward", twice ? AIChange : NetworkChangeForward, {});
}

void GameController_Item::ShowValue() {
    // While an animation has yet to swap the text, the old number stays; the swap fetches the new
    // one itself. The colours below are applied at once.
    if (!changeAnimation.AwaitsSwap())
        view->label->SetText(DisplayValue());
    if (CellType == SheetSummary)
        SkinHelper::SkinSheetSummary(view->label, ValueIndicator, columnOnScreen->IsActivePlayer());
    else
        SkinHelper::SkinItem(view->label, ValueIndicator);
}

QString GameController_Item::DisplayValue() const {
    if (columnOnScreen->IsHeaderColumn())
        return GetThrowName(CellType);
    const bool isTotal = CellCategory == eCellCategory::TotalSummary;
    // A hidden total is blank until the winner is announced, so totals have to be drawn again at
    // that point.
    if (!CurrentValue || (isTotal && !Settings().ShowSummary() && !GameState::Instance()->WinnerInfoDisplayed))
        return {};
    if (ValueIndicator != eValueIndicator::BelowBonus && ValueIndicator != eValueIndicator::AboveBonus)
        return QString::number(*CurrentValue);
    // A score of 40 reads "40 (+3)" with a Diff of 3, "40 (-2)" with -2 and "40 (0)" with 0; the
    // minus comes with the number.
    return Format("{0} ({1}{2})", *CurrentValue, Diff > 0 ? QString("+") : QString(), Diff);
}

void GameController_Item::SetLargeText(bool largeText) {
    // The upper sum gets the largest size even in a header column, while the other row labels and
    // the sheet total get 35.
    const bool isLargest = CellType == UpperSummary || (!columnOnScreen->IsHeaderColumn() && CellType != SheetSummary);
    view->SetStyle(!IsRegistrable(), !largeText ? 0 : isLargest ? 40 : 35);
}

eCellSprite GameController_Item::NormalSprite() const {
    using enum eCellSprite;
    if (CellType == SheetSummary)
        return columnOnScreen->StandsOut() ? SheetRow2 : columnOnScreen->IsBorderless() ? SheetRow_NoLine : SheetRow;
    if (!IsRegistrable())
        return TotalRows;
    // The stripes change phase after the upper rows: places 1, 3 and 5 are odd rows, and from
    // there 6, 8 and so on.
    return (view->Place() % 2 == 1) == (view->Place() < UpperRows) ? OddRow : EvenRow;
}

void GameController_Item::SetNormalSprite() {
    view->image->SetSprite(CurrentSkin().SourceImage(NormalSprite()));
}

void GameController_Item::SetPressedSprite() {
    using enum eCellSprite;
    view->image->SetSprite(CurrentSkin().SourceImage(NormalSprite() == OddRow ? OddRow_Pressed : EvenRow_Pressed));
}

// Each call either sets the mark or takes it away, so no separate clearing is needed before a new
// throw is judged.
bool GameController_Item::ShowSuggestion() {
    const GameController_Item* forced = GameController_Game::Instance()->FindItemToUse();
    const int score = GetThrowResult::GetValue(CellType);
    // A filled cell never gets a mark, whatever the dice show.
    bool suits = !CurrentValue &&
                 GetThrowResult::GetSuggestion(CellType, forced ? std::optional(forced->CellType) : std::nullopt);

    // An upper row below par is worth a mark only when the column is far enough ahead to afford it.
    const bool isBelowPar = CellCategory == eCellCategory::UpperSection && GetThrowResult::SuggestLevel() > 0;
    if (suits && isBelowPar && !Settings().IsForced()) {
        const int lead = ScoringMode::Current().ColumnShownAt(columnOnScreen->PlayerIndex()).GetDiff();
        // With a par of 9 and a score of 6, the column must lead by at least 3. A column without a
        // lead gets no mark, even if the score alone would reach par.
        suits = lead > 0 && lead + score >= DefaultValue();
    }
    suits ? view->SetSuggestion(QString::number(score), isBelowPar ? Red : Green) : HideSuggestion();
    // Chance may show a mark but does not count, so a caller can tell when it is the only row
    // suggested.
    return suits && CellType != Chance;
}
