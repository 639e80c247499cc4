/*
 * Drives an app that lives in another process. A method passes `Call` a lambda without captures
 * plus its arguments, and the lambda works on that process's `pad` through `Here` and `Board`. The
 * constructor's call runs `StartApp`, which must come first since it fills `pad`. The texts that
 * describe sheets and dice are built over there, so that devices can be compared as plain strings.
 */
#include "party/RemotePad.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "game/modes/GameController_Sheet.h"
#include "game/modes/GameController_Users.h"
#include "net/MyNetworkManager.h"

namespace {

// Empty until `StartApp` has run in this process; before that, `Here` throws
// `std::bad_optional_access`.
std::optional<Pad> pad;

void StartApp(const QString& name, quint32 seed, qint64 hostProcess, const QString& dataFolder) {
    // Created unstarted, so that the name, the broadcast targets and the copied files are in place
    // before `Restart`.
    pad.emplace(Pad::Unstarted, seed);
    Subprocess::AtEnd([] { pad.reset(); });
    pad->device.name = name;
    pad->network.broadcastTargets = QList{LoopbackAddress(hostProcess)};
    // Without options, `copy` takes the files at the top level but no subfolders, and throws if
    // one of them is already there.
    if (!dataFolder.isEmpty())
        std::filesystem::copy(dataFolder.toStdString(), pad->Folder().toStdString());
    pad->Restart();
    Log::SetEnabled(true);  // for `CountLogged`, also in a release build
}

QString Describe(const InMemory_Column& column) {
    QString text = Format("saved {0}:", column.SavedThrows());
    for (const InMemory_Item& item : column.ItemsInMemory) {
        // Cells without a value are left out, so the text lists the entries alone.
        if (item.IsRegistrable() && item.CurrentValue())
            text += Format(" {0}={1}", item.CellType, item.CurrentValue());
    }
    return text;
}

QString DescribeSheets() {
    const Yatzy_Settings& settings = Here().Settings();
    QString text =
        Format("type {0}, bonus {1}, active {2}\n", settings.GameType(), settings.Bonus(), Here().ActivePlayer());
    for (int player = 0; player < settings.NumberOfPlayers(); ++player) {
        // With a sheet, a player owns a sheet of several columns; otherwise the player's index is
        // the index of a single column.
        if (settings.IsSheet()) {
            const InMemory_Sheet& sheet = GameController_Sheet::Instance()->userSheetsInMemory[player];
            for (const InMemory_Column& column : sheet.Columns)
                text += Format("{0} {1}\n", sheet.Name(), Describe(column));
        } else {
            const InMemory_Column& column = GameController_Users::Instance()->columnsInMemory[player];
            text += Format("{0} computer={1} {2}\n", column.Name(), column.IsAI(), Describe(column));
        }
    }
    return text;
}

QString DescribeDice() {
    // Empty without in-app dice, so devices in such a game agree here.
    if (!Here().Settings().InAppDicePlay())
        return {};
    QString text = Format("state {0} after {1}:", Board().rollState.EState, Board().rollState.NumberOfRollsMade);
    // A die that holds a slot stands in brackets: a 6 in a slot followed by a loose 2 reads " [6]
    // 2".
    for (const MyPhysicsDie* die : Board().PhysicsDice)
        text += Format(die->HoldsSlot() ? " [{0}]" : " {0}", die->Value());
    return text;
}

}  // namespace

Pad& Here() {
    return pad.value();
}

void EnterDiceHere(int column, eCellType row) {
    // The value goes into the cell first, so that it is there when `EntryMade` runs.
    Here().Cell(column, row).SetDefaultValue();
    Here().Game().EntryMade();
}

RemotePad::RemotePad(const QString& name, quint32 seed, const RemotePad* host, const QString& dataFolder) {
    // The folder is chosen in the other process, so the call that starts the app also brings its
    // path back, and `DataFolder` needs no further call.
    folder = Call(
        [](const QString& name, quint32 seed, qint64 hostProcess, const QString& dataFolder) {
            StartApp(name, seed, hostProcess, dataFolder);
            return Here().Folder();
        },
        name, seed, host ? host->Id() : Id(), dataFolder);
}

void RemotePad::Frames(int count) {
    Call([](int frames) { Here().Wait(frames * Pad::FrameSeconds); }, count);
}

void RemotePad::OpenConnectDialog() {
    Call([] { emit Here().Game().ConnectRequested(); });
}

void RemotePad::CloseDialog() {
    Call([] { Here().Tap(Here().Named("close")); });
}

void RemotePad::Press(const QString& termOrText) {
    Call([](const QString& caption) { Here().Press(caption); }, termOrText);
}

bool RemotePad::Shows(const QString& termOrText) {
    return Call([](const QString& text) { return Here().Shows(text); }, termOrText);
}

void RemotePad::Hold(int column, eCellType row) {
    Call([](int column, eCellType row) { Here().Hold(column, row); }, column, row);
}

void RemotePad::EnterDice(int column, eCellType row) {
    Call([](int column, eCellType row) { EnterDiceHere(column, row); }, column, row);
}

QString RemotePad::Reads(int column, eCellType row) {
    return Call([](int column, eCellType row) { return Here().Reads(column, row); }, column, row);
}

bool RemotePad::IsJoined() {
    return Call([] {
        const MyNetworkManager& router = *MyNetworkManager::Instance();
        // A device that is connected but still awaits the host's game does not count as joined.
        return router.IsClientConnectedToHost() && !router.AwaitsHostsGame;
    });
}

void RemotePad::Throw() {
    Call([] {
        // A failed ASSERT returns from this lambda, so an unusable button is not pressed, and the
        // message tells how the dice stood.
        ASSERT_TRUE(Board().rollState.RollButtonEnabled) << DescribeDice().toStdString();
        Board().Button_Roll_Pressed();
    });
}

void RemotePad::Take() {
    Call([] {
        ASSERT_TRUE(Board().rollState.TakeButtonEnabled) << DescribeDice().toStdString();
        Board().Button_Take_Pressed();
    });
}

bool RemotePad::MayThrow() {
    return Call([] { return Board().rollState.RollButtonEnabled; });
}

void RemotePad::TapDie(int die) {
    Call(
        [](int index) {
            MyPhysicsDie* tapped = Board().PhysicsDice.at(index);
            // Kept and loose dice have handlers of their own, and the die's state at this moment
            // picks one, so a second tap can undo the first.
            tapped->IsSaved ? Board().OnSavedDieClick(tapped) : Board().OnDieClick(tapped);
        },
        die);
}

RollState::eState RemotePad::Round() {
    return Call([] { return Board().rollState.EState; });
}

QString RemotePad::Sheets() {
    return Call([] { return DescribeSheets(); });
}

QString RemotePad::Dice() {
    return Call([] { return DescribeDice(); });
}

int RemotePad::CountLogged(const QString& text) {
    // Counts lines, not occurrences: a line that holds the text twice adds one.
    return Call([](const QString& part) { return int(Here().lines.filter(part).size()); }, text);
}

QStringList RemotePad::TakeErrors() {
    // The list is emptied as it is read, so a second call gives just the errors logged in between.
    return Call([] { return std::exchange(Here().errors, {}); });
}
