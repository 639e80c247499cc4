#pragma once

#include <QByteArray>

#include "platform/nrbf/Codec.h"
#include "platform/nrbf/Description.h"

/// Records as MS-NRBF streams: the serializer and deserializer of every data file and payload.
///
/// A record has a default constructor and describes itself once:
///
///     static constexpr auto Stream = nrbf::Class("Opponent", nrbf::Member("Name", &Opponent::Name), ...);
///
/// | member type                    | in the stream                                                              |
/// |--------------------------------|----------------------------------------------------------------------------|
/// | bool, integers, float, double  | the primitive                                                              |
/// | QDateTime                      | a date; the invalid QDateTime is the minimum date                          |
/// | QString, QByteArray            | a string, a byte array; null when `isNull()`                               |
/// | an enumeration                 | its record, named by `constexpr std::string_view StreamName(eKind)` beside |
/// |                                | it; any number may come back, so check one before it serves as an index    |
/// | a described record             | its record                                                                 |
/// | std::vector                    | a generic list                                                             |
/// | std::optional                  | an optional value, or a record or list that may be null                    |
///
/// Members are read by name, and unknown ones are passed over. One that is null or missing reads as unset, zero or
/// empty, whatever its initialiser says; so do all members of a missing record.
namespace nrbf {

/// The stream of a record, or of a `std::vector`.
template <class T>
QByteArray Write(const T& root) {
    static_assert(Codec<T>::type.IsOwn() || Codec<T>::type.kind == Type::eKind::List);
    static_assert(
        !requires { root.has_value(); }, "a root is never null");
    return WriteStream(Codec<T>::Encode(root));
}

/// Throws an `Error` when the stream is malformed or its root is not a T.
template <class T>
T Read(const QByteArray& stream) {
    Reader reader(stream);
    return Codec<T>::Decode(reader.Root());
}

}  // namespace nrbf
