#pragma once

#include <QByteArray>
#include <cstdint>
#include <vector>

#include "platform/nrbf/Type.h"

namespace nrbf {

/// A value on its way into a stream, with everything it holds. Without a type it is null.
struct Node {
    const Type* type = nullptr;
    std::uint64_t bits = 0;           // of a primitive
    QByteArray bytes = {};            // of a byte array, or of a string as UTF-8
    std::vector<Node> children = {};  // the members of a record, or the elements of a list
};

/// The stream whose root is the record or list.
QByteArray WriteStream(const Node& root);

}  // namespace nrbf
