#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/nrbf/Graph.h"
#include "platform/nrbf/Type.h"

namespace nrbf {

class Cursor;

/// A stream being read into C++ values, with the allowance that keeps shared references from multiplying.
class Reader {
public:
    explicit Reader(const QByteArray& stream);

    Cursor Root();

private:
    friend class Cursor;

    /// Accounts for memory about to be taken, or work about to be done.
    void Spend(std::int64_t bytes);

    Graph graph;
    std::int64_t allowance;
};

/// One value of a stream, taken as the type its reader expects. Null gives zero or empty; a mismatch throws `Error`.
class Cursor {
public:
    bool IsNull() const { return std::holds_alternative<Null>(value); }

    std::uint64_t AsBits(ePrimitive type) const;
    std::int32_t AsEnum() const;
    QString AsString() const;
    QByteArray AsBytes() const;
    /// The content of an optional member, whether it stands bare or in a record with `hasValue` and `value`.
    Cursor AsOptional() const;
    /// The elements of a list, each of which is going to take `elementSize` bytes.
    std::vector<Cursor> AsList(const Type& list, std::size_t elementSize, bool allowNulls) const;
    /// Checks the class of a record ahead of the calls of `Member`.
    void ExpectRecord(const Type& record) const;
    /// Null when the record lacks the member, or is null itself.
    Cursor Member(std::string_view name) const;

private:
    friend class Reader;

    Cursor(Reader& reader, Value value, std::string_view place) : reader(&reader), value(value), place(place) {}

    const Object* Target() const;
    const Object& Expect(Object::eKind kind, std::string_view expected) const;
    Cursor At(const Object& object, std::int32_t position, std::string_view name) const;
    std::string Found() const;
    [[noreturn]] void Mismatch(std::string_view expected) const;

    Reader* reader;
    Value value;
    std::string_view place;  // for error texts
};

}  // namespace nrbf
