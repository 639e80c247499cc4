/*
 * Builds the class names that go into a stream, and reduces them to the form by which types are
 * compared.
 */
#include "platform/nrbf/Type.h"

#include <fmt/format.h>

namespace nrbf {
namespace {

// Other readers of the format find the list and optional classes under this identity.
constexpr std::string_view SystemLibrary =
    "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

// The argument's own name may be generic too, so nested lists repeat this at each level.
std::string GenericName(std::string_view generic, const Type& argument) {
    return fmt::format("{}[[{}, {}]]", generic, argument.FullName(), argument.IsOwn() ? OwnLibrary : SystemLibrary);
}

}  // namespace

std::string Type::FullName() const {
    switch (kind) {
    case eKind::Primitive: return std::string(InfoOf(primitive).name);
    case eKind::String: return "System.String";
    case eKind::Bytes: return "System.Byte[]";
    case eKind::Optional: return GenericName(OptionalClass, *element);
    case eKind::List: return GenericName(ListClass, *element);
    default: return std::string(name);
    }
}

std::string Type::BareName() const {
    return WithoutLibraries(FullName());
}

std::string WithoutLibraries(std::string_view className) {
    std::string bare;
    bool inLibrary = false;
    for (const char letter : className) {
        // A comma starts a skipped stretch and the next bracket ends it, and is kept. "A[[B[[C,
        // L]], M]]" thus gives "A[[B[[C]]]]".
        inLibrary = letter == ',' || (inLibrary && letter != ']');
        if (!inLibrary)
            bare += letter;
    }
    return bare;
}

}  // namespace nrbf
