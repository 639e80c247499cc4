#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <array>
#include <bit>
#include <optional>
#include <tuple>
#include <type_traits>
#include <vector>

#include "platform/nrbf/Reader.h"
#include "platform/nrbf/Ticks.h"
#include "platform/nrbf/Type.h"
#include "platform/nrbf/Writer.h"

namespace nrbf {

/// How a C++ type is stored: its `type` in the stream, and the way there (`Encode`) and back (`Decode`).
template <class T>
struct Codec;

template <class T>
concept Number = std::is_arithmetic_v<T>;
template <class T>
concept Enumeration = std::is_enum_v<T>;
template <class T>
concept Described = requires {
    T::Stream;
};

template <Number T>
consteval ePrimitive PrimitiveOf() {
    using enum ePrimitive;
    if (std::is_same_v<T, bool>)
        return Boolean;
    if (std::is_floating_point_v<T>)
        return sizeof(T) == 4 ? Single : Double;
    const auto bySize = std::is_signed_v<T> ? std::array{SByte, Int16, Int32, Int64}  //
                                            : std::array{Byte, UInt16, UInt32, UInt64};
    return bySize[std::countr_zero(sizeof(T))];
}

template <Number T>
struct Codec<T> {
    static constexpr Type type{Type::eKind::Primitive, PrimitiveOf<T>()};
    using Bits = std::conditional_t<sizeof(T) == 4, std::uint32_t, std::uint64_t>;

    static Node Encode(T value) {
        if constexpr (std::is_floating_point_v<T>)
            return {&type, std::bit_cast<Bits>(value)};
        else
            return {&type, static_cast<Bits>(value)};
    }
    static T Decode(const Cursor& cursor) {
        const auto bits = static_cast<Bits>(cursor.AsBits(type.primitive));
        if constexpr (std::is_floating_point_v<T>)
            return std::bit_cast<T>(bits);
        else
            return static_cast<T>(bits);
    }
};

template <>
struct Codec<QDateTime> {
    static constexpr Type type{Type::eKind::Primitive, ePrimitive::DateTime};

    static Node Encode(const QDateTime& moment) { return {&type, ToTicks(moment)}; }
    static QDateTime Decode(const Cursor& cursor) { return FromTicks(cursor.AsBits(type.primitive)); }
};

template <>
struct Codec<QString> {
    static constexpr Type type{Type::eKind::String};

    static Node Encode(const QString& text) {
        return {.type = text.isNull() ? nullptr : &type, .bytes = text.toUtf8()};
    }
    static QString Decode(const Cursor& cursor) { return cursor.AsString(); }
};

template <>
struct Codec<QByteArray> {
    static constexpr Type type{Type::eKind::Bytes};

    static Node Encode(const QByteArray& bytes) { return {.type = bytes.isNull() ? nullptr : &type, .bytes = bytes}; }
    static QByteArray Decode(const Cursor& cursor) { return cursor.AsBytes(); }
};

template <Enumeration T>
struct Codec<T> {
    static constexpr std::array fields{Field{"value__", &Codec<std::int32_t>::type}};
    static constexpr Type type{.kind = Type::eKind::Struct, .name = StreamName(T{}), .fields = fields};

    static Node Encode(T value) {
        return {.type = &type, .children = {Codec<std::int32_t>::Encode(static_cast<std::int32_t>(value))}};
    }
    static T Decode(const Cursor& cursor) { return static_cast<T>(cursor.AsEnum()); }
};

template <class T>
struct Codec<std::optional<T>> {
    /// Only a value needs the optional class around it: anything else can be null as it is.
    static constexpr Type wrapper{.kind = Type::eKind::Optional, .element = &Codec<T>::type};
    static constexpr const Type& type = Codec<T>::type.IsValue() ? wrapper : Codec<T>::type;

    static Node Encode(const std::optional<T>& value) { return value ? Codec<T>::Encode(*value) : Node{}; }
    static std::optional<T> Decode(const Cursor& cursor) {
        const Cursor content = cursor.AsOptional();
        return content.IsNull() ? std::nullopt : std::optional<T>(Codec<T>::Decode(content));
    }
};

template <class T>
struct Codec<std::vector<T>> {
    static constexpr Type type{.kind = Type::eKind::List, .element = &Codec<T>::type};

    static Node Encode(const std::vector<T>& list) {
        Node node{&type};
        node.children.reserve(list.size());
        for (const T& element : list)
            node.children.push_back(Codec<T>::Encode(element));
        return node;
    }
    static std::vector<T> Decode(const Cursor& cursor) {
        // A null must not turn into a record or a number that nobody stored.
        constexpr bool allowNulls = !Described<T> && !std::is_scalar_v<T>;
        const std::vector<Cursor> elements = cursor.AsList(type, sizeof(T), allowNulls);
        std::vector<T> list;
        list.reserve(elements.size());
        for (const Cursor& element : elements)
            list.push_back(Codec<T>::Decode(element));
        return list;
    }
};

template <class Member>
using CodecOf = Codec<typename std::remove_cvref_t<Member>::Stored>;

template <Described T>
struct Codec<T> {
    static constexpr auto fields = std::apply(
        [](const auto&... member) {
            return std::array{Field{member.name, &CodecOf<decltype(member)>::type}...};
        },
        T::Stream.members);
    static constexpr Type type{.kind = T::Stream.kind, .name = T::Stream.name, .fields = fields};

    static Node Encode(const T& record) {
        Node node{&type};
        node.children.reserve(fields.size());
        ForEachMember(
            [&]<class M>(const M& member) { node.children.push_back(CodecOf<M>::Encode(member.Get(record))); });
        return node;
    }
    static T Decode(const Cursor& cursor) {
        cursor.ExpectRecord(type);
        T record{};
        ForEachMember(
            [&]<class M>(const M& member) { member.Set(record, CodecOf<M>::Decode(cursor.Member(member.name))); });
        return record;
    }

private:
    static void ForEachMember(const auto& visit) {
        std::apply([&](const auto&... member) { (visit(member), ...); }, T::Stream.members);
    }
};

}  // namespace nrbf
