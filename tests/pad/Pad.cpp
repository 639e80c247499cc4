/*
 * Plays the whole app through taps, holds and drags, and can also reach behind the screen to
 * settings, scores and files. The verbs on screen look up a cell by column and row and pass its
 * view to the inherited gestures. Those that work behind it tell the game about the change,
 * through a flag or EntryMade, and then run frames so the screen catches up. Restart is the path
 * by which the app is started, so a pad built unstarted needs it before any verb that uses the
 * game.
 */
#include "pad/Pad.h"

#include <gtest/gtest.h>

#include "game/menu/GameController_Menu.h"
#include "game/modes/ScoringMode.h"
#include "rules/Limits.h"

namespace {
constexpr double HoldSeconds = 0.45;
}

Pad::Pad(eStart start, quint32 seed) : TestScreen(seed) {
    if (start == Started)
        Restart();
}

Pad::Pad(eGameType type, int players, quint32 seed) : Pad(Started, seed) {
    Set([&](Yatzy_Settings& settings) {
        settings.SetGameType(type);
        settings.SetNumberOfPlayers(players);
        settings.SetAutoAdvance(0);
    });
}

Pad::~Pad() {
    // Comparing the joined text makes a failure print the messages themselves.
    EXPECT_EQ(errors.join('\n').toStdString(), "");
}

void Pad::Restart(QSize window) {
    Reset();
    Scene::Current().Load("Scene");
    Resize(window);
    Log::SetEnabled(true);  // as in a debug build, so that `lines` is the same in every preset
    Frame();
    Frame();
}

void Pad::RecordEveryStop(std::vector<Files>& stops, bool keepsFailing) {
    auto& before = Scene::Current().Files().BeforeOperation;
    // The old hook is copied into the lambda before the assignment replaces it. The list is held
    // by reference, so it must outlive the hook.
    before = [this, &stops, failing = keepsFailing ? before : nullptr](DataFolder::eOperation operation,
                                                                       const QString& name) {
        // Recorded before the old hook runs, since that one may throw and the state would then be
        // missing.
        stops.push_back(FilesNow());
        if (failing)
            failing(operation, name);
    };
}

Pad::Files Pad::FilesNow() const {
    const DataFolder files(Folder());
    Files now;
    for (const QString& name : files.List("*"))
        now[name] = files.Read(name);
    return now;
}

void Pad::RestartOn(const Files& files) {
    // The app ends before the folder is emptied, so that nothing it writes on the way out lands
    // among the new files.
    Reset();
    DataFolder folder(Folder());
    for (const QString& name : folder.List("*"))
        folder.Delete(name);
    for (const auto& [name, bytes] : files)
        folder.Write(name, bytes);
    Restart();
}

void Pad::Set(const std::function<void(Yatzy_Settings&)>& change) {
    const auto shape = [this] { return std::pair(Settings().GameType(), Settings().InAppDicePlay()); };
    // Taken before the change, because the lambda reads the live settings. Only a new game type or
    // dice mode raises the flag below; another number of players, for instance, does not.
    const auto before = shape();
    change(Settings());
    Settings().Save(true);
    // Or-ed in, so that a change still waiting to be handled is not forgotten.
    Game().GameTypeChanged |= shape() != before;
    Frame();
    Frame();
}

GameController_Item& Pad::Cell(int column, eCellType row) const {
    GameController_Item* cell = Column(column).GetItem(row);
    if (!cell)
        throw std::out_of_range("the sheet shows no such cell");
    return *cell;
}

void Pad::Hold(int column, eCellType row) {
    Hold(Cell(column, row).view, HoldSeconds);
}

void Pad::Tap(int column, eCellType row) {
    Tap(Cell(column, row).view);
}

void Pad::TapName(int player) {
    Tap(Column(player).nameCell);
}

void Pad::Rename(int player, const QString& name) {
    Hold(Column(player).nameCell, HoldSeconds);
    Type(name);
    Key(Qt::Key_Return);
    Frame();
}

void Pad::DragPlayer(int from, int to) {
    Drag(Centre(Column(from).nameCell), Centre(Column(to).nameCell));
}

void Pad::FillSheet(int leftEmpty) {
    ScoringMode& mode = ScoringMode::Current();
    const int players = Settings().NumberOfPlayers();
    const int columns = Settings().IsSheet() ? Limits::SheetColumns : 1;
    std::vector<NetworkThrow> entries;
    for (const GameController_Item* row : Column(0).gameItems) {
        for (int place = 0; row->IsRegistrable() && place < columns * players; ++place) {
            // Places run through all players before the next sheet column. On a sheet with 2
            // players, place 3 is player 1 in column 1; without a sheet, the column is the player.
            const int player = place % players;
            const int column = Settings().IsSheet() ? place / players : player;
            if (!mode.GetItemToAnimate(player, column, row->CellType)->CurrentValue())
                entries.push_back(
                    {.Column = column, .type = row->CellType, .Value = row->DefaultValue(), .UserIndex = player});
        }
    }
    // Cuts from the end, so the cells left empty are the last ones in the bottom rows. The number
    // must not exceed the empty cells that were found.
    entries.resize(entries.size() - leftEmpty);
    for (const NetworkThrow& entry : entries)
        mode.SetValue(entry);
    Game().EntryMade();
    Frame();
    Frame();
}

void Pad::OpenMenu() {
    Tap(Game().Headers[0]->nameCell);
    Wait(GameController_Menu::SlideSeconds);
}

void Pad::Menu(const QString& entry) {
    OpenMenu();
    Tap(Named("menu " + entry));
    Wait(GameController_Menu::SlideSeconds);
}

void Pad::TapUndoButton() {
    Tap(Game().Headers[1]->nameCell);
}

void Pad::Undo(const QString& way) {
    if (way == "undo arrow") {
        TapUndoButton();
    } else if (way == "menu") {
        Menu("undo");
    } else {
        Menu("history");
        Press("History_Undo");
    }
    Press("Button_Yes");
    // The history is still open after the Yes on this way, unlike on the other two, and would
    // cover the sheet.
    if (way == "history")
        Tap(Named("close"));
}

QString Pad::Reads(int column, eCellType row) const {
    return Cell(column, row).view->label->Text();
}

QString Pad::NameOf(int player) const {
    return Column(player).name->label->Text();
}
