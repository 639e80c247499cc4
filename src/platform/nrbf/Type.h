#pragma once

#include <span>
#include <string>
#include <string_view>

#include "platform/nrbf/Format.h"

namespace nrbf {

struct Type;

struct Field {
    std::string_view name;
    const Type* type = nullptr;
};

/// What a C++ type is in a stream. One constant per type, so that its address identifies it.
struct Type {
    enum class eKind { Primitive, String, Bytes, Class, Struct, Optional, List };

    eKind kind;
    ePrimitive primitive = ePrimitive::None;  // of a Primitive
    std::string_view name = {};               // of a Class or Struct
    std::span<const Field> fields = {};       // of a Class or Struct
    const Type* element = nullptr;            // of an Optional or List

    /// Whether this is a class of the program's own library.
    constexpr bool IsOwn() const { return kind == eKind::Class || kind == eKind::Struct; }
    constexpr bool IsValue() const { return kind == eKind::Primitive || kind == eKind::Struct; }

    /// The name in a stream, in which a generic argument carries its library's identity.
    std::string FullName() const;
    /// The name without library identities, by which a reader knows the type.
    std::string BareName() const;
};

inline constexpr std::string_view OwnLibrary = "Velmorrin, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

/// "List`1[[Item, Library, Version=1]]" gives "List`1[[Item]]".
std::string WithoutLibraries(std::string_view className);

}  // namespace nrbf
