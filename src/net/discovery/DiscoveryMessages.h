#pragma once

#include <QString>

#include "platform/link/Wire.h"

/// What a device that looks for hosts broadcasts.
struct DiscoveryRequest {
    QString Service = QStringLiteral("Velmorrin");
    QString Name;
    qint64 ID = 0;
};

/// A host's answer.
struct DiscoveryResponse {
    QString Name;
    QString Version = {};
    /// Where to join. The receiver puts in the address that the answer came from.
    QString uri = {};
    qint64 serverId = 0;
    /// When the host last answered, on the scene's clock. It does not travel.
    double LastUpdated = 0;
};

template <>
inline constexpr auto wire::Fields<DiscoveryRequest> = std::tuple(&DiscoveryRequest::Service, &DiscoveryRequest::Name,
                                                                  &DiscoveryRequest::ID);

template <>
inline constexpr auto wire::Fields<DiscoveryResponse> = std::tuple(&DiscoveryResponse::Name,
                                                                   &DiscoveryResponse::Version, &DiscoveryResponse::uri,
                                                                   &DiscoveryResponse::serverId);
