#pragma once

#include <functional>
#include <vector>

#include "party/RemotePad.h"

/// The game that a host offers.
struct HostedGame {
    eGameType type = eGameType::Yatzy;
    int players = 2;
    bool hasDice = false;
    bool hasComputer = false;  // as the last player
    bool savesThrows = false;
    int autoAdvance = 0;
};

/// Three devices, a process each, that meet over loopback. They run their frames in turn, so nothing depends on how
/// fast the machine is. All waits are in the devices' own seconds.
class Party {
public:
    explicit Party(const HostedGame& game = {}, quint32 seed = 1);

    RemotePad host;
    RemotePad anna;
    RemotePad bert;

    /// Starts hosting, lets both others in, and closes the host's dialog.
    void Gather();
    void StartHosting();
    /// Opens the device's dialog, and waits until it lists the host.
    void FindHost(RemotePad& guest);
    /// The host's dialog must be open.
    void Join(RemotePad& guest);
    static inline const QString JoinCaption = QStringLiteral("Join Kitchen");

    void Wait(double seconds);
    [[nodiscard]] bool WaitUntil(const std::function<bool()>& condition, double seconds = 60);
    /// Waits until the round is in that state on every device of the game.
    [[nodiscard]] bool WaitForRound(RollState::eState state);

    /// The host and the devices that are joined to it.
    std::vector<RemotePad*> Players();
    /// How each of them differs from the host, once all that is on its way has arrived. Empty when none does.
    std::string Differences();

private:
    void Step();
};
