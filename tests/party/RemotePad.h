#pragma once

#include "dice/board/GameController_DiceThrower.h"
#include "pad/Pad.h"
#include "support/Subprocess.h"

/// For the functions that a `RemotePad` runs: the app of that process, and its dice.
Pad& Here();
inline GameController_DiceThrower& Board() {
    return *GameController_DiceThrower::Instance();
}
/// Enters what the dice give in that cell, be it nothing.
void EnterDiceHere(int column, eCellType row);

/// The whole app in a process of its own. Its clock moves only while it is told to do something.
class RemotePad : public Subprocess {
public:
    /// The app looks for hosts at the address of `host`, or else at its own. It starts on a copy of `dataFolder`, if
    /// any.
    RemotePad(const QString& name, quint32 seed, const RemotePad* host = nullptr, const QString& dataFolder = {});

    QString DataFolder() const { return folder; }
    void Frames(int count);

    void OpenConnectDialog();
    void CloseDialog();
    void Press(const QString& termOrText);
    bool Shows(const QString& termOrText);
    void Hold(int column, eCellType row);
    void EnterDice(int column, eCellType row);
    QString Reads(int column, eCellType row);
    bool IsJoined();

    /// Each presses that button of the dice board, which must be usable.
    void Throw();
    void Take();
    bool MayThrow();
    /// Keeps a die that is in play, or puts a kept one back.
    void TapDie(int die);
    RollState::eState Round();

    /// The rules, names, scores, saved throws and the active player, as text.
    QString Sheets();
    /// The faces, the kept dice and where the round stands, as text.
    QString Dice();
    /// The lines logged so far that hold `text`.
    int CountLogged(const QString& text);
    /// Gives the errors that were logged, and excuses them.
    QStringList TakeErrors();

private:
    QString folder;
};
