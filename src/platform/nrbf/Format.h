#pragma once

#include <cstdint>
#include <stdexcept>
#include <string_view>

/// The vocabulary of the MS-NRBF binary format.
namespace nrbf {

/// A stream that is malformed, or that holds something else than was asked for.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The byte that opens each record of a stream.
enum class eRecord : std::uint8_t {
    Header = 0,
    ClassWithId = 1,
    SystemClass = 4,
    Class = 5,
    String = 6,
    Array = 7,
    TypedPrimitive = 8,
    Reference = 9,
    Null = 10,
    End = 11,
    Library = 12,
    ShortNullRun = 13,
    NullRun = 14,
    PrimitiveArray = 15,
    ObjectArray = 16,
    StringArray = 17,
};

/// How a class declares a member, or an array its elements. Only a `Primitive` is stored without a record around it.
enum class eDeclared : std::uint8_t {
    Primitive,
    String,
    Object,
    SystemClass,
    Class,
    ObjectArray,
    StringArray,
    PrimitiveArray,
};

enum class ePrimitive : std::uint8_t {
    None = 0,
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
};

struct PrimitiveInfo {
    std::string_view name;  // empty for a code that is no primitive
    int size = 0;           // in bytes; 0 where it varies
};

constexpr PrimitiveInfo InfoOf(ePrimitive primitive) {
    switch (primitive) {
    case ePrimitive::Boolean: return {"System.Boolean", 1};
    case ePrimitive::Byte: return {"System.Byte", 1};
    case ePrimitive::Char: return {"System.Char", 0};
    case ePrimitive::Decimal: return {"System.Decimal", 0};
    case ePrimitive::Double: return {"System.Double", 8};
    case ePrimitive::Int16: return {"System.Int16", 2};
    case ePrimitive::Int32: return {"System.Int32", 4};
    case ePrimitive::Int64: return {"System.Int64", 8};
    case ePrimitive::SByte: return {"System.SByte", 1};
    case ePrimitive::Single: return {"System.Single", 4};
    case ePrimitive::TimeSpan: return {"System.TimeSpan", 8};
    case ePrimitive::DateTime: return {"System.DateTime", 8};
    case ePrimitive::UInt16: return {"System.UInt16", 2};
    case ePrimitive::UInt32: return {"System.UInt32", 4};
    case ePrimitive::UInt64: return {"System.UInt64", 8};
    default: return {};
    }
}

inline constexpr std::string_view ListClass = "System.Collections.Generic.List`1";
inline constexpr std::string_view OptionalClass = "System.Nullable`1";

}  // namespace nrbf
