#pragma once

#include <QByteArray>
#include <optional>
#include <vector>

#include "platform/nrbf/Description.h"

/// One slice of a payload that is too large for one call.
struct Chunk {
    static constexpr qsizetype size = 1000;

    QByteArray data;
    bool IsLast = false;
    bool IsFirst = false;

    static std::vector<Chunk> GetChunks(const QByteArray& fulldata);

    // clang-format off
    static constexpr auto Stream = nrbf::Class("Chunk",
        nrbf::Member("data", &Chunk::data),
        nrbf::Member("IsLast", &Chunk::IsLast),
        nrbf::Member("IsFirst", &Chunk::IsFirst));
    // clang-format on
};

/// Joins the slices of one payload after another.
class ChunkBuffer {
public:
    /// Many times the largest game: six full sheets.
    static constexpr qsizetype LargestPayload = qsizetype{2} * 1024 * 1024;

    /// Takes the stream of one slice, and gives the payload that it completes, if any. Throws on a slice that is
    /// malformed, has no beginning or makes the payload too large.
    std::optional<QByteArray> Add(const QByteArray& slice);

private:
    std::optional<QByteArray> unfinished;
};
