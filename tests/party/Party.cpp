/*
 * Runs a host and two guests side by side and keeps them in step. Waiting goes through WaitUntil,
 * which checks a condition and, while it is false, lets Step give every running device its frames.
 * Gather starts the hosting before the guests join one by one. A wait that fails while joining
 * throws, whereas WaitUntil and WaitForRound report it by returning false.
 */
#include "party/Party.h"

#include <stdexcept>

#include "game/modes/GameController_Users.h"

namespace {

constexpr int FramesPerStep = 4;
constexpr double StepSeconds = FramesPerStep * Pad::FrameSeconds;

void Require(bool condition, const char* complaint) {
    if (!condition)
        throw std::runtime_error(complaint);
}

void SetUp(eGameType type, int players, bool hasDice, bool hasComputer, bool savesThrows, int autoAdvance) {
    Here().Set([&](Yatzy_Settings& settings) {
        settings.SetGameType(type);
        settings.SetNumberOfPlayers(players);
        settings.SetInAppDicePlay(hasDice);
        settings.SetPlayAgainstDevice(hasComputer);
        settings.SetAllowSavedThrows(savesThrows);
        settings.SetAutoAdvance(autoAdvance);
    });
    if (hasComputer) {
        // The computer gets the last column: with 3 players that is index 2.
        GameController_Users::Instance()->columnsInMemory.at(players - 1).SetIsAI(true);
        Here().Game().PageChanged = true;
    }
}

}  // namespace

// The seeds lie apart, so that each device draws its own random numbers: seed 1 gives 1, 1001 and
// 2001.
Party::Party(const HostedGame& game, quint32 seed)
    : host("Kitchen", seed), anna("Anna", seed + 1000, &host), bert("Bert", seed + 2000, &host) {
    // The lambda captures nothing. The rules travel as arguments, and SetUp finds its pad through
    // Here().
    host.Call([](auto... rules) { SetUp(rules...); }, game.type, game.players, game.hasDice, game.hasComputer,
              game.savesThrows, game.autoAdvance);
}

void Party::Gather() {
    StartHosting();
    Join(anna);
    Join(bert);
    host.CloseDialog();
}

void Party::StartHosting() {
    host.OpenConnectDialog();
    host.Press("MultiUser_Advertise");
}

void Party::FindHost(RemotePad& guest) {
    guest.OpenConnectDialog();
    Require(WaitUntil([&] { return guest.Shows(JoinCaption); }), "the host is not found");
}

void Party::Join(RemotePad& guest) {
    FindHost(guest);
    guest.Press(JoinCaption);
    Require(WaitUntil([&] { return guest.IsJoined(); }), "the device does not get in");
}

void Party::Step() {
    // All devices advance by the same few frames in turn, so none runs far ahead of the others
    // while messages pass between them.
    for (RemotePad* device : {&host, &anna, &bert}) {
        if (device->IsRunning())
            device->Frames(FramesPerStep);
    }
}

void Party::Wait(double seconds) {
    // The condition never holds, so this steps until the time is used up, and the false result is
    // expected.
    std::ignore = WaitUntil([] { return false; }, seconds);
}

bool Party::WaitUntil(const std::function<bool()>& condition, double seconds) {
    // Time is counted in frames stepped, not by the clock. The condition is checked before the
    // first step and once more after the last, so a limit of 0 still checks once.
    for (double waited = 0; !condition(); waited += StepSeconds) {
        if (waited >= seconds)
            return false;
        Step();
    }
    return true;
}

bool Party::WaitForRound(RollState::eState state) {
    const auto isThere = [&](RemotePad* device) { return device->Round() == state; };
    // Players are gathered anew at each check, so a guest that joins or drops out during the wait
    // is taken into account.
    return WaitUntil([&] { return isThere(&host) && std::ranges::all_of(Players(), isThere); });
}

std::vector<RemotePad*> Party::Players() {
    std::vector players{&host};
    for (RemotePad* guest : {&anna, &bert}) {
        if (guest->IsRunning() && guest->IsJoined())
            players.push_back(guest);
    }
    return players;
}

std::string Party::Differences() {
    QString differences;
    const auto compare = [&] {
        // Each attempt starts afresh, so the text returned describes only the last one. Devices
        // get up to 2 seconds to agree, as an entry may still be on its way to a guest.
        differences.clear();
        const QString wanted = host.Sheets() + host.Dice();
        for (RemotePad* device : Players()) {
            if (const QString shown = device->Sheets() + device->Dice(); shown != wanted)
                differences +=
                    Format("{0} has\n{1}\nand the host\n{2}\n", device == &anna ? "Anna" : "Bert", shown, wanted);
        }
        return differences.isEmpty();
    };
    std::ignore = WaitUntil(compare, 2);
    return differences.toStdString();
}
