/*
 * Serializes a tree of Nodes into one byte array, led by a queue of objects that still have to be
 * written. PutValue writes a value in place or, through PutLater, writes a reference and queues
 * the object under a new id. Write empties the queue, and each object it takes out may add more.
 * Ids and the classes already described are shared by the whole run, so a Writer serves for one
 * stream.
 */
#include "platform/nrbf/Writer.h"

#include <deque>
#include <map>

#include "platform/nrbf/Graph.h"

namespace nrbf {
namespace {

using eKind = Type::eKind;

constexpr std::int32_t RootId = 1;
constexpr std::int32_t LibraryId = 2;

Declaration DeclarationOf(const Type& type) {
    switch (type.kind) {
    case eKind::Primitive: return {eDeclared::Primitive, type.primitive};
    case eKind::String: return {eDeclared::String};
    case eKind::Bytes: return {eDeclared::PrimitiveArray, ePrimitive::Byte};
    default: return {type.IsOwn() ? eDeclared::Class : eDeclared::SystemClass, ePrimitive::None, type.FullName()};
    }
}

Declaration ArrayOf(const Type& element) {
    switch (element.kind) {
    case eKind::Primitive: return {eDeclared::PrimitiveArray, element.primitive};
    case eKind::String: return {eDeclared::StringArray};
    default: return {DeclarationOf(element).kind, ePrimitive::None, element.FullName() + "[]"};
    }
}

// The order of members here is the order in which PutObject writes their values; change both
// together.
Layout LayoutOf(const Type& type) {
    if (type.kind == eKind::List) {
        const Declaration number{eDeclared::Primitive, ePrimitive::Int32};
        return {{}, {"_items", "_size", "_version"}, {ArrayOf(*type.element), number, number}};
    }
    Layout layout;
    for (const Field& field : type.fields) {
        layout.memberNames.emplace_back(field.name);
        layout.memberTypes.push_back(DeclarationOf(*field.type));
    }
    return layout;
}

// An own class settles it at once. Any other type can lead to an own one only through its element,
// as in a list of lists of records.
bool NeedsOwnLibrary(const Type& type) {
    return type.IsOwn() || (type.element && NeedsOwnLibrary(*type.element));
}

/// Writes one stream breadth first: strings and value records inline, every other object after a reference to it.
class Writer {
public:
    QByteArray Write(const Node& root) {
        Put(eRecord::Header, RootId, std::int32_t{-1}, std::int32_t{1}, std::int32_t{0});
        if (NeedsOwnLibrary(*root.type))
            Put(eRecord::Library, LibraryId, OwnLibrary);
        // The entry is removed only after its object is written. Objects queued meanwhile go to
        // the back, which leaves the front in place.
        for (waiting.push_back({RootId, &root, &Writer::PutObject}); !waiting.empty(); waiting.pop_front())
            (this->*waiting.front().put)(waiting.front().id, *waiting.front().node);
        Put(eRecord::End);
        return out;
    }

private:
    using Putter = void (Writer::*)(std::int32_t id, const Node&);

    struct Waiting {
        std::int32_t id;
        // Points into the caller's tree, which must not change until the stream is complete.
        const Node* node;
        Putter put;
    };

    void PutValue(const Type& declared, const Node& node) {
        if (!node.type)
            return Put(eRecord::Null);
        switch (node.type->kind) {
        case eKind::Primitive:
            // An optional member is not declared as a primitive, so its number needs a type code
            // in front. A member declared as Int32 holds just the four bytes.
            if (declared.kind != eKind::Primitive)
                Put(eRecord::TypedPrimitive, node.type->primitive);
            return PutBits(node.bits, InfoOf(node.type->primitive).size);
        case eKind::String:
            return Put(eRecord::String, ++lastId, std::string_view(node.bytes.data(), node.bytes.size()));
        // A value record has a negative id from the same counter: after id 4 it gets -5, and the
        // next object 6.
        case eKind::Struct: return PutObject(-++lastId, node);
        case eKind::Bytes: return PutLater(node, &Writer::PutBytes);
        default: return PutLater(node, &Writer::PutObject);
        }
    }

    void PutLater(const Node& node, Putter put) {
        waiting.push_back({++lastId, &node, put});
        Put(eRecord::Reference, lastId);
    }

    // The first object of a type carries the class description, and later ones name the id of that
    // first object instead. Types are told apart by address, so two constants for one class would
    // describe it twice.
    void PutObject(std::int32_t id, const Node& node) {
        const auto [earlier, isFirst] = firstOfClass.emplace(node.type, id);
        if (isFirst)
            PutClass(id, *node.type);
        else
            Put(eRecord::ClassWithId, id, earlier->second);

        if (node.type->kind == eKind::List) {
            // The same node is queued again, under another id, for its elements. The reference
            // stands for `_items`; the two numbers after it are `_size` and `_version`, in the
            // order of LayoutOf.
            PutLater(node, &Writer::PutItems);
            return Put(CountOf(node.children), CountOf(node.children));  // the size, and one change per element
        }
        // Expects one child for each field, in the same order; an absent value needs a Node
        // without a type, not a gap.
        for (std::size_t index = 0; index < node.children.size(); ++index)
            PutValue(*node.type->fields[index].type, node.children[index]);
    }

    // All names come first, then the kinds of all members, then the details of all. A reader needs
    // the kinds to know which details follow, so these loops can't be merged.
    void PutClass(std::int32_t id, const Type& type) {
        const Layout layout = LayoutOf(type);
        Put(type.IsOwn() ? eRecord::Class : eRecord::SystemClass, id, type.FullName(), CountOf(layout.memberNames));
        for (const std::string& name : layout.memberNames)
            Put(name);
        for (const Declaration& member : layout.memberTypes)
            Put(member.kind);
        for (const Declaration& member : layout.memberTypes)
            PutDetails(member);
        if (type.IsOwn())
            Put(LibraryId);
    }

    void PutDetails(const Declaration& declaration) {
        if (declaration.primitive != ePrimitive::None)
            Put(declaration.primitive);
        if (!declaration.className.empty())
            Put(declaration.className);
        if (declaration.kind == eDeclared::Class)
            Put(LibraryId);
    }

    void PutItems(std::int32_t id, const Node& list) {
        const Type& element = *list.type->element;
        const std::int32_t length = CountOf(list.children);
        if (element.kind == eKind::Primitive) {
            Put(eRecord::PrimitiveArray, id, length, element.primitive);
        } else if (element.kind == eKind::String) {
            Put(eRecord::StringArray, id, length);
        } else {
            constexpr std::uint8_t plainShape = 0;
            constexpr std::int32_t rank = 1;
            const Declaration declaration = DeclarationOf(element);
            Put(eRecord::Array, id, plainShape, rank, length, declaration.kind);
            PutDetails(declaration);
        }
        // The declared type is the element's, so numbers in a primitive array follow each other
        // without type codes.
        for (const Node& child : list.children)
            PutValue(element, child);
    }

    void PutBytes(std::int32_t id, const Node& node) {
        Put(eRecord::PrimitiveArray, id, CountOf(node.bytes), ePrimitive::Byte);
        out += node.bytes;
    }

    static std::int32_t CountOf(const auto& container) { return static_cast<std::int32_t>(container.size()); }

    /// Appends texts behind their lengths, and numbers and codes in the size of their types.
    void Put(const auto&... parts) { (PutPart(parts), ...); }

    // The C++ type of an argument decides its width in the stream. Passing a 64-bit count where
    // the format has 32 bits would shift everything behind it.
    template <class Part>
    void PutPart(const Part& part) {
        if constexpr (std::is_scalar_v<Part>)
            PutBits(static_cast<std::uint64_t>(part), sizeof(Part));
        else
            PutText(part);
    }

    // Lowest byte first on any machine: 0x0102 in four bytes is 02 01 00 00. Negative numbers keep
    // their two's complement form, cut to the size.
    void PutBits(std::uint64_t bits, int size) {
        for (int index = 0; index < size; ++index)
            out += static_cast<char>(bits >> (8 * index));
    }

    // The length counts bytes, not characters, in groups of seven bits with the lowest first; the
    // top bit says that another group follows. A length of 300 becomes AC 02.
    void PutText(std::string_view text) {
        std::size_t length = text.size();
        for (; length >= 0x80; length >>= 7)
            PutBits(length | 0x80, 1);
        PutBits(length, 1);
        out.append(text.data(), CountOf(text));
    }

    QByteArray out;
    // The first id given out is 3, even when no library record is written.
    std::int32_t lastId = LibraryId;
    std::deque<Waiting> waiting;
    std::map<const Type*, std::int32_t> firstOfClass;
};

}  // namespace

QByteArray WriteStream(const Node& root) {
    return Writer().Write(root);
}

}  // namespace nrbf
