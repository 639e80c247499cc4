#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "platform/nrbf/Format.h"

namespace nrbf {

struct Null {};

struct Primitive {
    ePrimitive type;
    std::uint64_t bits;
};

struct Reference {
    std::int32_t id;
};

/// What a member or an element holds. An object is always a reference, even where the stream has it inline.
using Value = std::variant<Null, Primitive, Reference>;

/// The declared type of a member or of an array's elements.
struct Declaration {
    eDeclared kind = eDeclared::Object;
    ePrimitive primitive = ePrimitive::None;
    std::string className = {};

    bool operator==(const Declaration&) const = default;
};

/// A class as a stream declares it, once for all its records.
struct Layout {
    std::string bareName;
    std::vector<std::string> memberNames;
    std::vector<Declaration> memberTypes;
};

/// One object of a stream: a record of a class, an array, a string or a byte array.
struct Object {
    enum class eKind { Record, Array, String, Bytes };

    eKind kind;
    const Layout* layout = nullptr;  // of a Record
    std::int32_t length = 0;         // how many members or elements it has
    /// Members or elements by position. Nulls are left out: five bytes can claim two thousand million of them.
    std::vector<std::pair<std::int32_t, Value>> values = {};
    QString text = {};
    QByteArray bytes = {};
};

/// A whole stream, untyped. It takes memory in proportion to the stream's size, and no reference in it dangles.
struct Graph {
    /// Throws an `Error` that says what is wrong with a malformed stream.
    explicit Graph(const QByteArray& stream);
    Graph(const Graph&) = delete;
    Graph& operator=(const Graph&) = delete;

    Reference root = {};
    // Ordered maps, since the stream chooses the ids and could make them collide in a hash table.
    std::map<std::int32_t, Object> objects;
    std::map<std::int32_t, Layout> layouts;
};

}  // namespace nrbf
