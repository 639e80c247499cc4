#include "platform/link/Wire.h"

#include <bit>
#include <cmath>

namespace wire {

namespace {
constexpr qint32 AbsentLength = -1;
}

void Writer::Put(float value) {
    Put(std::bit_cast<quint32>(value));
}

void Writer::Put(const QByteArray& value) {
    Put(value.isNull() ? AbsentLength : qint32(value.size()));
    bytes.append(value);
}

void Writer::Put(const QString& value) {
    Put(value.toUtf8());
}

void Writer::Put(const QVector3D& value) {
    for (const float part : {value.x(), value.y(), value.z()})
        Put(part);
}

void Writer::Put(const QQuaternion& value) {
    Put(value.vector());
    Put(value.scalar());
}

const char* Reader::Advance(qsizetype count) {
    Require(count >= 0 && count <= bytes.size() - offset, "the message does not hold {0} more bytes", count);
    offset += count;
    return bytes.constData() + offset - count;
}

void Reader::Get(bool& value) {
    const auto byte = Take<quint8>();
    Require(byte <= 1, "{0} is not a flag", byte);
    value = byte;
}

void Reader::Get(float& value) {
    value = std::bit_cast<float>(Take<quint32>());
    Require(std::isfinite(value), "not a number");
}

void Reader::Get(QByteArray& value) {
    const auto length = Take<qint32>();
    value = length == AbsentLength ? QByteArray() : QByteArray(Advance(length), length);
}

void Reader::Get(QString& value) {
    const auto text = Take<QByteArray>();
    value = text.isNull() ? QString() : QString::fromUtf8(text.constData(), text.size());
}

void Reader::Get(QVector3D& value) {
    value = QVector3D{Take<float>(), Take<float>(), Take<float>()};
}

void Reader::Get(QQuaternion& value) {
    value.setVector(Take<QVector3D>());
    value.setScalar(Take<float>());
}

}  // namespace wire
