/*
 * Checks how a payload is cut into slices of at most 1000 bytes and put together again, and that a
 * recorded game survives reading and writing. ChunkBuffer takes the slices in order and gives the
 * payload back with the last one. A first slice starts afresh, and a bad slice makes the rest of
 * its payload useless.
 */
#include <gtest/gtest.h>

#include <QFile>

#include "net/payload/Chunk.h"
#include "net/payload/ClientInitData.h"
#include "platform/link/Wire.h"

namespace {

QByteArray Sample(const QString& name) {
    QFile file(VELMORRIN_SAMPLES "/" + name);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

QByteArray Slice(const QByteArray& data, bool isFirst, bool isLast) {
    return nrbf::Write(Chunk{.data = data, .IsLast = isLast, .IsFirst = isFirst});
}

TEST(ChunkTest, APayloadIsCutIntoThousandsAndComesBackWhole) {
    // 1000 bytes just fill one slice, and one byte more needs a second.
    for (const auto& [bytes, slices] : {std::pair{1, 1U}, {1000, 1U}, {1001, 2U}, {2000, 2U}}) {
        const QByteArray payload = Sample("client-init.bin").left(bytes);
        const std::vector<Chunk> chunks = Chunk::GetChunks(payload);
        ASSERT_EQ(chunks.size(), slices);
        ChunkBuffer buffer;
        // Comparing addresses finds the last slice. Before it, Add() must return nothing.
        for (const Chunk& chunk : chunks)
            EXPECT_EQ(buffer.Add(nrbf::Write(chunk)), &chunk == &chunks.back() ? std::optional(payload) : std::nullopt);
    }
}

TEST(ChunkTest, TheSampleSlicesJoinAndDiscardAnUnfinishedPayload) {
    ChunkBuffer buffer;
    // This payload is never finished. The first slice of the next one throws it away, so "stale"
    // must not turn up in the result.
    buffer.Add(Slice("stale", true, false));
    buffer.Add(Sample("chunk-0.bin"));
    buffer.Add(Sample("chunk-1.bin"));
    EXPECT_EQ(buffer.Add(Sample("chunk-2.bin")), Sample("end-game.bin"));
}

TEST(ChunkTest, ABadSliceSpoilsItsPayload) {
    // In turn: unreadable bytes, a readable object of another type, an empty slice, and a slice
    // one byte too long.
    for (const QByteArray& bad :
         {QByteArray("noise"), Sample("dice-state.bin"), Slice("", false, false), Slice({1001, 'x'}, false, false)}) {
        ChunkBuffer buffer;
        buffer.Add(Slice("first", true, false));
        EXPECT_ANY_THROW(buffer.Add(bad));
        // A sound last slice must not complete a payload that has lost its middle.
        EXPECT_THROW(buffer.Add(Slice("last", false, true)), wire::Error);
    }

    ChunkBuffer buffer;
    buffer.Add(Slice("first", true, false));
    const QByteArray middle = Slice({Chunk::size, 'x'}, false, false);
    const auto goOn = [&] {
        // The last round starts with at most LargestPayload bytes sent and adds a full slice, so
        // the total is sure to pass the limit. With a limit of 3000 it would send four slices,
        // 4000 bytes.
        for (qsizetype sent = 0; sent <= ChunkBuffer::LargestPayload; sent += Chunk::size)
            buffer.Add(middle);
    };
    EXPECT_THROW(goOn(), wire::Error);
}

TEST(ClientInitDataTest, TheSampleKeepsItsMembersThroughAStream) {
    // Read, written and read again, so a member lost in writing shows up here.
    const auto data = nrbf::Read<ClientInitData>(nrbf::Write(nrbf::Read<ClientInitData>(Sample("client-init.bin"))));
    EXPECT_EQ(data.gamefiles.size(), 12U);
    EXPECT_EQ(data.settings, Sample("settings.dat"));
    EXPECT_EQ(data.DiceState, Sample("dice-state.bin"));
    EXPECT_EQ(data.RollState.value().EState, RollState::eState::WaitingForNextRoll);
    EXPECT_EQ(data.RollState.value().NumberOfRollsMade, 2);
}

}  // namespace
