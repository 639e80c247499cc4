#include <cstdint>
#include <cstdlib>
#include <optional>

#include "platform/SampleRecords.h"

namespace {

/// Reading may fail with an `nrbf::Error` and in no other way. What was read must be writable, and read back the same.
template <class T>
void ReadAs(nrbf::Reader& reader) {
    std::optional<T> root;
    try {
        root = nrbf::Codec<T>::Decode(reader.Root());
    } catch (const nrbf::Error&) {
        return;
    }
    const QByteArray written = nrbf::Write(*root);
    if (samples::Rewrite<T>(written) != written)
        std::abort();
}

template <class... Roots>
void ReadAsEach(const QByteArray& stream) {
    std::optional<nrbf::Reader> reader;
    try {
        reader.emplace(stream);
    } catch (const nrbf::Error&) {
        return;
    }
    (ReadAs<Roots>(*reader), ...);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace samples;
    ReadAsEach<Marker, Chunk, Statistics, Dice, Column, SavedGame, Settings, Strings>(
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    return 0;
}
