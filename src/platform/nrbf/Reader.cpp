/*
 * Turns the parsed graph of a stream into Qt and C++ values, one member at a time. The first
 * Cursor comes from Root, further ones from Member, AsOptional and AsList, and they keep a pointer
 * to the Reader, which must stay alive and in place while they are in use. Null passes through the
 * conversions as zero or empty, while a value of another type ends in Mismatch, which throws.
 * Copies and long searches draw on one allowance for the whole stream.
 */
#include "platform/nrbf/Reader.h"

#include <fmt/format.h>

#include <algorithm>

namespace nrbf {
namespace {

// Without sharing, the densest stream is a list of null strings: one byte for each 24 in memory.
constexpr std::int64_t BaseAllowance = 1 << 20;
// A stream of 1,000 bytes may thus take 1,048,576 + 32,000 = 1,080,576 bytes.
constexpr std::int64_t AllowancePerByte = 32;

}  // namespace

Reader::Reader(const QByteArray& stream) : graph(stream), allowance(BaseAllowance + AllowancePerByte * stream.size()) {}

Cursor Reader::Root() {
    return {*this, graph.root, "the root"};
}

// The allowance is never refunded, so an object referred to twice is paid for twice. Call this
// before allocating, so that an excessive claim throws first.
void Reader::Spend(std::int64_t bytes) {
    allowance -= bytes;
    if (allowance < 0)
        throw Error("Malformed stream: its content is out of proportion to its size");
}

std::uint64_t Cursor::AsBits(ePrimitive type) const {
    if (IsNull())
        return 0;
    const auto* primitive = std::get_if<Primitive>(&value);
    if (!primitive || primitive->type != type)
        Mismatch(InfoOf(type).name);
    return primitive->bits;
}

// Accepts a bare Int32 or a record that holds it in `value__`. A null enumeration is 0, but a
// record without `value__` is a mismatch.
std::int32_t Cursor::AsEnum() const {
    const Cursor number = Target() ? Member("value__") : *this;
    if (Target() && number.IsNull())
        Mismatch("an enumeration");
    return static_cast<std::int32_t>(number.AsBits(ePrimitive::Int32));
}

QString Cursor::AsString() const {
    if (IsNull())
        return {};
    // The copy is shared, but whoever shows or stores it pays for every use.
    const QString& text = Expect(Object::eKind::String, "a string").text;
    reader->Spend(text.size());
    return text;
}

QByteArray Cursor::AsBytes() const {
    if (IsNull())
        return {};
    const QByteArray& bytes = Expect(Object::eKind::Bytes, "a byte array").bytes;
    reader->Spend(bytes.size());
    return bytes;
}

// A record whose `hasValue` is false or missing becomes null and keeps its place for error texts.
// Anything that is not such a record is returned as it is.
Cursor Cursor::AsOptional() const {
    const Object* object = Target();
    if (!object || !object->layout || !object->layout->bareName.starts_with(OptionalClass))
        return *this;
    return Member("hasValue").AsBits(ePrimitive::Boolean) ? Member("value") : Cursor(*reader, Null{}, place);
}

std::vector<Cursor> Cursor::AsList(const Type& list, std::size_t elementSize, bool allowNulls) const {
    if (IsNull())
        return {};
    ExpectRecord(list);
    const Object& items = Member("_items").Expect(Object::eKind::Array, "an array");
    const auto size = static_cast<std::int32_t>(Member("_size").AsBits(ePrimitive::Int32));
    // The array may be longer than the list: with `_size` 3 and four slots, the last slot is
    // ignored. A larger `_size` would reach past the array.
    if (size < 0 || size > items.length)
        throw Error(fmt::format("Malformed stream: {} claims {} of {} items", place, size, items.length));
    reader->Spend(size * static_cast<std::int64_t>(elementSize));

    std::vector<Cursor> elements;
    elements.reserve(size);
    for (std::int32_t position = 0; position < size; ++position) {
        elements.push_back(At(items, position, place));
        if (!allowNulls && elements.back().IsNull())
            elements.back().Mismatch(list.element->BareName());
    }
    return elements;
}

void Cursor::ExpectRecord(const Type& record) const {
    if (IsNull())
        return;
    const std::string name = record.BareName();
    if (Expect(Object::eKind::Record, name).layout->bareName != name)
        Mismatch(name);
}

Cursor Cursor::Member(std::string_view name) const {
    if (IsNull())
        return *this;
    const Object& record = Expect(Object::eKind::Record, "a record");
    const std::vector<std::string>& names = record.layout->memberNames;
    // For an unknown name this is the number of members, a position at which At finds nothing and
    // gives null.
    const auto position = static_cast<std::int32_t>(std::find(names.begin(), names.end(), name) - names.begin());
    reader->Spend(position / 8);  // the search, in a record that may be very wide and much referred to
    // The new cursor holds only a view of `name`, so the text must outlive it.
    return At(record, position, name);
}

const Object* Cursor::Target() const {
    const auto* reference = std::get_if<Reference>(&value);
    return reference ? &reader->graph.objects.at(reference->id) : nullptr;
}

const Object& Cursor::Expect(Object::eKind kind, std::string_view expected) const {
    const Object* object = Target();
    if (!object || object->kind != kind)
        Mismatch(expected);
    return *object;
}

// Values are sorted by position and may have gaps, which read as null. With entries at 0 and 3, a
// search for 2 stops at 3, which is no match.
Cursor Cursor::At(const Object& object, std::int32_t position, std::string_view name) const {
    const auto entry = std::partition_point(object.values.begin(), object.values.end(),
                                            [&](const auto& candidate) { return candidate.first < position; });
    const bool isStored = entry != object.values.end() && entry->first == position;
    return {*reader, isStored ? entry->second : Null{}, name};
}

std::string Cursor::Found() const {
    if (const auto* primitive = std::get_if<Primitive>(&value))
        return std::string(InfoOf(primitive->type).name);
    if (IsNull())
        return "null";
    // The class name comes from the stream and can be of any length, so error texts take only its
    // start.
    constexpr std::size_t longestNameShown = 200;
    switch (Target()->kind) {
    case Object::eKind::Record: return Target()->layout->bareName.substr(0, longestNameShown);
    case Object::eKind::String: return "a string";
    case Object::eKind::Bytes: return "a byte array";
    default: return "an array";
    }
}

void Cursor::Mismatch(std::string_view expected) const {
    throw Error(fmt::format("Invalid cast in {}: expected {}, found {}", place, expected, Found()));
}

}  // namespace nrbf
