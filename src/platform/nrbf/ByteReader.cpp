#include "platform/nrbf/ByteReader.h"

#include <fmt/format.h>

#include "platform/nrbf/Format.h"

namespace nrbf {

QByteArrayView ByteReader::Take(qsizetype count) {
    const qsizetype left = bytes.size() - position;
    if (count > left)
        Fail(fmt::format("the stream is cut short, with {} of {} bytes left", left, count));
    position += count;
    return bytes.sliced(position - count, count);
}

std::uint64_t ByteReader::Bits(int size) {
    const QByteArrayView taken = Take(size);
    std::uint64_t bits = 0;
    for (int index = 0; index < size; ++index)
        bits |= std::uint64_t{static_cast<std::uint8_t>(taken[index])} << (8 * index);
    return bits;
}

std::int32_t ByteReader::Count() {
    const std::int32_t count = Int32();
    if (count < 0)
        Fail(fmt::format("negative length {}", count));
    return count;
}

std::string_view ByteReader::Text() {
    std::int64_t length = 0;
    for (int shift = 0; shift < 35; shift += 7) {
        const std::uint8_t part = Byte();
        length |= std::int64_t{part & 0x7f} << shift;
        if (length > INT32_MAX)
            break;
        if (part < 0x80)
            return {Take(length).data(), static_cast<std::size_t>(length)};
    }
    Fail("a string's length prefix is too long");
}

void ByteReader::Fail(std::string_view problem) const {
    throw Error(fmt::format("Malformed stream at byte {}: {}", position, problem));
}

}  // namespace nrbf
