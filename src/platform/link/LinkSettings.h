#pragma once

#include <QHostAddress>
#include <QList>
#include <optional>

/// Where on the network a device listens, and where it looks for others.
struct LinkSettings {
    QHostAddress bindAddress = QHostAddress::AnyIPv4;
    /// A host takes any free port when this one is in use. Discovery tells the others which.
    quint16 hostPort = 24771;
    quint16 discoveryPort = 24770;
    /// Where discovery requests go. When unset, to the broadcast address of every suitable interface.
    std::optional<QList<QHostAddress>> broadcastTargets;
};
