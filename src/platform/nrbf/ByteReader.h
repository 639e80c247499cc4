#pragma once

#include <QByteArrayView>
#include <cstdint>
#include <string_view>

namespace nrbf {

/// The bounded reader that every byte of a stream passes. Whatever is not there throws an `Error`.
class ByteReader {
public:
    explicit ByteReader(QByteArrayView bytes) : bytes(bytes) {}

    QByteArrayView Take(qsizetype count);
    /// A little-endian number of up to eight bytes.
    std::uint64_t Bits(int size);
    std::uint8_t Byte() { return static_cast<std::uint8_t>(Bits(1)); }
    std::int32_t Int32() { return static_cast<std::int32_t>(Bits(4)); }
    /// A 32-bit number that must not be negative.
    std::int32_t Count();
    /// UTF-8 text behind its length, seven bits a byte.
    std::string_view Text();

    /// Throws an `Error` that tells the problem and how far the reading came.
    [[noreturn]] void Fail(std::string_view problem) const;

private:
    QByteArrayView bytes;
    qsizetype position = 0;
};

}  // namespace nrbf
