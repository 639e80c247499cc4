#pragma once

#include <QtGlobal>

/// The first byte of a frame between a host and a joined device.
enum class eMessage : quint8 {
    Hello = 1,    // to the host, before all else: `ProtocolMark`
    Spawn = 2,    // from the host: object id, tag, whether the receiver owns the object
    Unspawn = 3,  // from the host: object id
    Call = 4,     // object id, key, arguments
};

/// Opens every connection and every discovery datagram. On the wire it reads "VLM1"; the digit is the version.
inline constexpr quint32 ProtocolMark = 0x314D4C56;
