#pragma once

#include <QByteArray>
#include <optional>
#include <vector>

#include "dice/board/RollState.h"
#include "storage/saves/BackupData.h"

/// The whole game as a host hands it to another device.
struct ClientInitData {
    std::vector<SingleFileBackup> gamefiles;
    QByteArray settings;
    int activePlayer = 0;
    ::RollState::eState Estate = ::RollState::eState::WaitingForActivation;  // never set or read
    QByteArray DiceState;
    std::optional<::RollState> RollState;

    /// The game on this device.
    static ClientInitData Collect();
    /// Throws unless the bytes are a game that can be played.
    static ClientInitData Read(const QByteArray& bytes);
    /// Makes it the game on this device. False when the files cannot be written.
    [[nodiscard]] bool Apply() const;

    // clang-format off
    static constexpr auto Stream = nrbf::Class("ClientInitData",
        nrbf::Member("gamefiles", &ClientInitData::gamefiles),
        nrbf::Member("settings", &ClientInitData::settings),
        nrbf::Member("activePlayer", &ClientInitData::activePlayer),
        nrbf::Member("Estate", &ClientInitData::Estate),
        nrbf::Member("DiceState", &ClientInitData::DiceState),
        nrbf::Member("RollState", &ClientInitData::RollState));
    // clang-format on
};
