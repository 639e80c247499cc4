#pragma once

#include <QString>
#include <optional>

#include "platform/link/Link.h"
#include "platform/scene/Scene.h"

/// The device that throws in the current turn. Only the host knows it.
struct RoundOwner {
    QString Name;
    /// The id of that device's `Player`.
    std::optional<quint32> NetID;

    void SetOwner(const QString& name, quint32 netid) { *this = {name, netid}; }
    void ResetOwner() { *this = {}; }
    bool IsConnected() const { return NetID && Scene::Current().Network().Find(*NetID); }
};
