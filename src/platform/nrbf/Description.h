#pragma once

#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

#include "platform/nrbf/Type.h"

namespace nrbf {

/// A stored member that is a data member.
template <class Record, class Content>
struct DataMember {
    using Stored = Content;

    std::string_view name;
    Content Record::*pointer;

    const Stored& Get(const Record& record) const { return record.*pointer; }
    void Set(Record& record, Stored value) const { record.*pointer = std::move(value); }
};

/// A stored member that is reached through a getter and a setter.
template <class Record, class Result, class Setter>
struct AccessedMember {
    using Stored = std::remove_cvref_t<Result>;

    std::string_view name;
    Result (Record::*getter)() const;
    Setter setter;

    Result Get(const Record& record) const { return (record.*getter)(); }
    void Set(Record& record, Stored value) const { (record.*setter)(std::move(value)); }
};

/// A record's class name and stored members, in stream order. It serves both reading and writing.
template <class... Members>
struct Description {
    Type::eKind kind;
    std::string_view name;
    std::tuple<Members...> members;
};

template <class Record, class Content>
constexpr DataMember<Record, Content> Member(std::string_view name, Content Record::*pointer) {
    return {name, pointer};
}

/// The setter may refuse what it is given by throwing an `Error`, which makes the stream unreadable.
template <class Record, class Result, class Setter>
constexpr AccessedMember<Record, Result, Setter> Property(std::string_view name, Result (Record::*getter)() const,
                                                          Setter setter) {
    return {name, getter, setter};
}

/// Describes a record. A nested class is named "Outer+Inner".
template <class... Members>
constexpr Description<Members...> Class(std::string_view name, Members... members) {
    return {Type::eKind::Class, name, {members...}};
}

/// Describes a value record, which stands inline in the record that holds it.
template <class... Members>
constexpr Description<Members...> Struct(std::string_view name, Members... members) {
    return {Type::eKind::Struct, name, {members...}};
}

}  // namespace nrbf
