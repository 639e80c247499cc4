#pragma once

#include <QByteArray>
#include <QStringList>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "game/GameController_Game.h"
#include "rules/settings/Yatzy_Settings.h"
#include "support/TestScreen.h"

/// The whole app, with the verbs of a player at the table. Players and sheet columns count from 0.
class Pad : public TestScreen {
public:
    static constexpr QSize Portrait{720, 1280};
    static constexpr QSize Landscape{1280, 720};

    /// `Pad pad(Pad::Unstarted)` leaves time to prepare `Folder()`, `device` and `network` before `Restart`.
    enum eStart { Started, Unstarted };
    explicit Pad(eStart start = Started, quint32 seed = 1);
    /// Starts with a game of that type, in which the turn moves on at once.
    Pad(eGameType type, int players, quint32 seed = 1);
    /// An error in the log that the test has not taken out of `errors` fails it.
    ~Pad() override;

    /// Ends the app, if it runs, and starts it on the same folder.
    void Restart(QSize window = Portrait);

    /// The data files by name, as a stop at some moment leaves them.
    using Files = std::map<QString, QByteArray>;
    /// From now on, until `BeforeOperation` is set again, adds what the folder holds before each file operation: all
    /// that a stop at that moment would leave. With `keepsFailing`, an operation that failed so far still fails.
    void RecordEveryStop(std::vector<Files>& stops, bool keepsFailing = false);
    /// What the folder holds now.
    Files FilesNow() const;
    /// Ends the app, and starts it on a folder that holds just these files.
    void RestartOn(const Files& files);
    /// Changes settings behind the dialog's back, saves them, and lets the screen follow.
    void Set(const std::function<void(Yatzy_Settings&)>& change);

    using TestScreen::Hold;
    using TestScreen::Tap;
    void Hold(int column, eCellType row);
    void Tap(int column, eCellType row);
    void TapName(int player);
    void Rename(int player, const QString& name);
    void DragPlayer(int from, int to);
    /// Registers par in the empty cells of all players, row by row and behind the screen's back, but for the last few.
    void FillSheet(int leftEmpty = 0);
    void OpenMenu();
    /// Opens the menu and picks "new game", "undo", "history", "load", "save", "statistics", "connect", "settings" or
    /// "help".
    void Menu(const QString& entry);
    /// The button at the top of the right header column: undo, or new game when the game is over.
    void TapUndoButton();
    /// Takes the last entry back by one of the `UndoWays`, and says Yes.
    void Undo(const QString& way);
    static inline const QStringList UndoWays{"undo arrow", "menu", "history"};

    /// What the cell reads on screen.
    QString Reads(int column, eCellType row) const;
    QString NameOf(int player) const;
    int ActivePlayer() const { return Game().ActiveUserIndex; }

    GameController_Game& Game() const { return *GameController_Game::Instance(); }
    Yatzy_Settings& Settings() const { return *Yatzy_Settings::Instance(); }
    GameController_ColumnOnScreen& Column(int column) const { return *Game().ColumnsOnScreen.at(column); }
    GameController_Item& Cell(int column, eCellType row) const;
};
