/*
 * Cuts a payload into slices of at most Chunk::size bytes and joins slices that arrive in order
 * back into one.
 */
#include "net/payload/Chunk.h"

#include "platform/link/Wire.h"
#include "platform/nrbf/Nrbf.h"

std::vector<Chunk> Chunk::GetChunks(const QByteArray& fulldata) {
    std::vector<Chunk> chunks;
    // For 2500 bytes the slices hold 1000, 1000 and 500; the one at offset 2000 is last, since
    // 2000 + 1000 reaches the end. Empty data gives no slices.
    for (qsizetype offset = 0; offset < fulldata.size(); offset += size)
        chunks.push_back({fulldata.mid(offset, size), offset + size >= fulldata.size(), offset == 0});
    return chunks;
}

std::optional<QByteArray> ChunkBuffer::Add(const QByteArray& slice) {
    // Taken out first, so that a bad slice spoils its whole payload instead of leaving a hole in it.
    std::optional<QByteArray> payload = std::exchange(unfinished, std::nullopt);
    const auto chunk = nrbf::Read<Chunk>(slice);
    wire::Require(!chunk.data.isEmpty() && chunk.data.size() <= Chunk::size, "a slice of {0} bytes", chunk.data.size());
    if (chunk.IsFirst)
        payload.emplace();
    wire::Require(payload.has_value(), "a slice without a first one");
    payload->append(chunk.data);
    wire::Require(payload->size() <= LargestPayload, "a payload without end");
    if (chunk.IsLast)
        return payload;
    unfinished = std::move(payload);
    return std::nullopt;
}
