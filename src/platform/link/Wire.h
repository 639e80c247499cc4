#pragma once

#include <QByteArray>
#include <QQuaternion>
#include <QString>
#include <QVector3D>
#include <QtEndian>
#include <concepts>
#include <stdexcept>
#include <tuple>

#include "platform/text/Format.h"

/// Values as they travel between devices. docs/protocol.md gives the encodings.
namespace wire {

/// A peer sent something that cannot be right.
struct Error : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Refuses the message that is being handled, unless `condition` holds.
template <class... Arguments>
void Require(bool condition, const char* complaint, const Arguments&... arguments) {
    if (!condition)
        throw Error(Format(complaint, arguments...).toStdString());
}

/// A record travels field by field. Specialise this with a tuple of pointers to its members, in wire order.
template <class Record>
inline constexpr std::nullptr_t Fields = nullptr;

template <class T>
concept Described = !std::is_null_pointer_v<decltype(Fields<T>)>;

/// Appends values to a message.
class Writer {
public:
    void Put(bool value) { Put(quint8(value)); }
    void Put(float value);
    void Put(const QByteArray& value);
    void Put(const QString& value);
    void Put(const QVector3D& value);
    void Put(const QQuaternion& value);
    void Put(const char*) = delete;  // would pass for a flag

    template <std::integral T>
    void Put(T value) {
        value = qToLittleEndian(value);
        bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
    }

    template <class T>
    requires std::is_enum_v<T>
    void Put(T value) { Put(static_cast<std::underlying_type_t<T>>(value)); }

    template <Described T>
    void Put(const T& record) {
        std::apply([&](auto... field) { (Put(record.*field), ...); }, Fields<T>);
    }

    QByteArray bytes;
};

/// Takes values from a message, and never reads past its end. Every flaw is an `Error`.
class Reader {
public:
    explicit Reader(QByteArray message) : bytes(std::move(message)) {}

    template <class T>
    T Take() {
        T value{};
        Get(value);
        return value;
    }

    /// All that is left of the message, which must be exactly these values.
    template <class... T>
    std::tuple<T...> TakeRest() {
        std::tuple<T...> values{Take<T>()...};
        Require(offset == bytes.size(), "{0} bytes too many", bytes.size() - offset);
        return values;
    }

private:
    const char* Advance(qsizetype count);

    void Get(bool& value);
    void Get(float& value);
    void Get(QByteArray& value);
    void Get(QString& value);
    void Get(QVector3D& value);
    void Get(QQuaternion& value);

    template <std::integral T>
    void Get(T& value) {
        value = qFromLittleEndian<T>(Advance(sizeof value));
    }

    /// Any number may come back, so check it before use.
    template <class T>
    requires std::is_enum_v<T>
    void Get(T& value) { value = static_cast<T>(Take<std::underlying_type_t<T>>()); }

    template <Described T>
    void Get(T& record) {
        std::apply([&](auto... field) { (Get(record.*field), ...); }, Fields<T>);
    }

    QByteArray bytes;
    qsizetype offset = 0;
};

template <class... T>
QByteArray Pack(const T&... values) {
    Writer writer;
    (writer.Put(values), ...);
    return writer.bytes;
}

}  // namespace wire
