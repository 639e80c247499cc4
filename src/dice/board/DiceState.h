#pragma once

#include <QByteArray>
#include <QQuaternion>
#include <QVector3D>
#include <vector>

#include "platform/nrbf/Description.h"

/// A vector as it stands in a stream.
struct SerializableVector3 {
    float x = 0;
    float y = 0;
    float z = 0;

    static SerializableVector3 From(QVector3D v) { return {v.x(), v.y(), v.z()}; }
    QVector3D ToVector() const { return {x, y, z}; }

    static constexpr auto Stream =
        nrbf::Struct("SerializableVector3", nrbf::Member("x", &SerializableVector3::x),
                     nrbf::Member("y", &SerializableVector3::y), nrbf::Member("z", &SerializableVector3::z));
};

/// A rotation as it stands in a stream.
struct SerializableQuaternion {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 0;

    static SerializableQuaternion From(const QQuaternion& q) { return {q.x(), q.y(), q.z(), q.scalar()}; }
    QQuaternion ToRotation() const { return QQuaternion(w, x, y, z).normalized(); }

    static constexpr auto Stream =
        nrbf::Struct("SerializableQuaternion", nrbf::Member("x", &SerializableQuaternion::x),
                     nrbf::Member("y", &SerializableQuaternion::y), nrbf::Member("z", &SerializableQuaternion::z),
                     nrbf::Member("w", &SerializableQuaternion::w));
};

/// One die as it is told to another device.
struct DiceState {
    bool IsSaved = false;
    SerializableVector3 PlayPosition;
    SerializableQuaternion PlayRotation;
    int SaveSlot = 0;
    quint32 NetID = 0;
    int Index = 0;
    /// The die's current rotation, wherever it lies.
    SerializableQuaternion SaveRotation;

    /// The entries of dice-state bytes, in ascending `NetID`. Throws when the bytes are no such list, or describe a die
    /// that no board can hold.
    static std::vector<DiceState> Read(const QByteArray& dicestate);

    static constexpr auto Stream = nrbf::Class(
        "DiceState", nrbf::Member("IsSaved", &DiceState::IsSaved),
        nrbf::Member("PlayPosition", &DiceState::PlayPosition), nrbf::Member("PlayRotation", &DiceState::PlayRotation),
        nrbf::Member("SaveSlot", &DiceState::SaveSlot), nrbf::Member("NetID", &DiceState::NetID),
        nrbf::Member("Index", &DiceState::Index), nrbf::Member("SaveRotation", &DiceState::SaveRotation));
};
