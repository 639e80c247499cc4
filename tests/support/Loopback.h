#pragma once

#include <QCoreApplication>

#include "platform/link/LinkSettings.h"

/// Every process has an address of its own within 127.0.0.0/8, so tests that run side by side never hear each other.
inline QHostAddress LoopbackAddress(qint64 processId = QCoreApplication::applicationPid()) {
    return QHostAddress(0x7F400000U + quint32(processId));  // a process id has at most 22 bits
}

/// Keeps a device on its own loopback address, and off the ports of the real app.
inline LinkSettings LoopbackSettings() {
    return {.bindAddress = LoopbackAddress(),
            .hostPort = 0,
            .discoveryPort = 24772,
            .broadcastTargets = QList{LoopbackAddress()}};
}
