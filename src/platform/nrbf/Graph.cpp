#include "platform/nrbf/Graph.h"

#include <fmt/format.h>

#include <QStringDecoder>
#include <algorithm>
#include <bit>

#include "platform/nrbf/ByteReader.h"
#include "platform/nrbf/Type.h"

namespace nrbf {
namespace {

/// Fills a graph from a stream. It keeps its own stack of unfinished objects, so nesting costs no call stack.
class Parser {
public:
    Parser(const QByteArray& stream, Graph& graph) : in(stream), graph(graph) {}

    void Parse() {
        ReadHeader();
        while (!ended) {
            if (unfinished.empty())
                ReadRecord();
            else
                ContinueObject();
        }
        CheckReferences();
    }

private:
    struct Unfinished {
        Object* object;
        ePrimitive bareElements;  // of an array whose elements have no records around them
        std::int32_t next = 0;
    };

    void ReadHeader() {
        if (eRecord{in.Byte()} != eRecord::Header)
            in.Fail("no stream header");
        graph.root = {in.Int32()};
        in.Int32();  // the id of the message headers, which object graphs do not have
        if (in.Int32() != 1 || in.Int32() != 0)
            in.Fail("unknown format version");
    }

    void ContinueObject() {
        const auto [object, bareElements, next] = unfinished.back();
        if (next == object->length)
            return unfinished.pop_back();

        ePrimitive bare = bareElements;
        if (object->layout && object->layout->memberTypes[next].kind == eDeclared::Primitive)
            bare = object->layout->memberTypes[next].primitive;
        if (bare != ePrimitive::None)
            Place(ReadPrimitive(bare));
        else
            ReadRecord();
    }

    void ReadRecord() {
        const eRecord record{in.Byte()};
        switch (record) {
        case eRecord::Class:
        case eRecord::SystemClass: return ReadClass(record);
        case eRecord::ClassWithId: return ReadClassWithId();
        case eRecord::String: return ReadString();
        case eRecord::Array: return ReadGeneralArray();
        case eRecord::PrimitiveArray:
        case eRecord::ObjectArray:
        case eRecord::StringArray: return ReadSimpleArray(record);
        case eRecord::TypedPrimitive: return Place(ReadPrimitive(ReadPrimitiveType()));
        case eRecord::Reference: return Place(Reference{in.Int32()});
        case eRecord::Null: return Advance(1);
        case eRecord::ShortNullRun: return Advance(in.Byte());
        case eRecord::NullRun: return Advance(in.Count());
        case eRecord::Library: return SkipLibrary();
        case eRecord::End: return ReadEnd();
        default: in.Fail(fmt::format("unknown record type {}", static_cast<int>(record)));
        }
    }

    void ReadClass(eRecord record) {
        const std::int32_t id = in.Int32();
        Layout layout;
        layout.bareName = WithoutLibraries(in.Text());
        const std::int32_t count = in.Count();
        for (std::int32_t member = 0; member < count; ++member)
            layout.memberNames.emplace_back(in.Text());
        for (const char kind : in.Take(count))
            layout.memberTypes.push_back(ReadDeclaration(static_cast<eDeclared>(kind)));
        if (record == eRecord::Class)
            in.Int32();  // its library
        OpenRecord(id, graph.layouts.emplace(id, std::move(layout)).first->second);
    }

    void ReadClassWithId() {
        const std::int32_t id = in.Int32();
        const std::int32_t layoutId = in.Int32();
        const auto layout = graph.layouts.find(layoutId);
        if (layout == graph.layouts.end())
            in.Fail(fmt::format("no earlier class record has the id {}", layoutId));
        OpenRecord(id, layout->second);
    }

    Declaration ReadDeclaration(eDeclared kind) {
        if (kind > eDeclared::PrimitiveArray)
            in.Fail(fmt::format("unknown member type {}", static_cast<int>(kind)));
        Declaration declaration{kind};
        if (kind == eDeclared::Primitive || kind == eDeclared::PrimitiveArray)
            declaration.primitive = ReadPrimitiveType();
        if (kind == eDeclared::SystemClass || kind == eDeclared::Class)
            declaration.className = in.Text();
        if (kind == eDeclared::Class)
            in.Int32();  // its library
        return declaration;
    }

    void ReadString() {
        const std::int32_t id = in.Int32();
        // QString::fromUtf8 would drop a leading U+FEFF, which here is part of the text.
        QStringDecoder utf8(QStringDecoder::Utf8,
                            QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
        const QString text = utf8(QByteArrayView(in.Text()));
        Add(id, {.kind = Object::eKind::String, .text = text.isNull() ? QString("") : text});
    }

    void ReadSimpleArray(eRecord record) {
        const std::int32_t id = in.Int32();
        const std::int32_t length = in.Count();
        OpenArray(id, length, record == eRecord::PrimitiveArray ? ReadPrimitiveType() : ePrimitive::None);
    }

    void ReadGeneralArray() {
        constexpr int firstShapeWithBounds = 3;
        constexpr int lastShape = 5;
        const std::int32_t id = in.Int32();
        const int shape = in.Byte();
        const std::int32_t rank = in.Count();
        if (shape > lastShape || rank == 0)
            in.Fail("unknown array shape");

        std::int64_t length = 1;
        for (std::int32_t dimension = 0; dimension < rank; ++dimension) {
            length *= in.Count();
            if (length > INT32_MAX)
                in.Fail("an array is too large");
        }
        if (shape >= firstShapeWithBounds)
            in.Take(qsizetype{rank} * 4);
        const Declaration element = ReadDeclaration(eDeclared{in.Byte()});
        OpenArray(id, static_cast<std::int32_t>(length),
                  element.kind == eDeclared::Primitive ? element.primitive : ePrimitive::None);
    }

    ePrimitive ReadPrimitiveType() {
        const ePrimitive type{in.Byte()};
        if (InfoOf(type).name.empty())
            in.Fail(fmt::format("unknown primitive type {}", static_cast<int>(type)));
        return type;
    }

    /// No record of ours has a character or a decimal, so these two are only passed over.
    Primitive ReadPrimitive(ePrimitive type) {
        if (type == ePrimitive::Char)
            in.Take(std::max(std::countl_one(in.Byte()) - 1, 0));
        else if (type == ePrimitive::Decimal)
            in.Text();
        return {type, in.Bits(InfoOf(type).size)};
    }

    void SkipLibrary() {
        in.Int32();
        in.Text();
    }

    void ReadEnd() {
        if (!unfinished.empty())
            in.Fail("the end record comes inside an object");
        ended = true;
    }

    void OpenRecord(std::int32_t id, const Layout& layout) {
        const auto length = static_cast<std::int32_t>(layout.memberNames.size());
        Object& record = Add(id, {.kind = Object::eKind::Record, .layout = &layout, .length = length});
        unfinished.push_back({&record, ePrimitive::None});
    }

    void OpenArray(std::int32_t id, std::int32_t length, ePrimitive bareElements) {
        if (bareElements == ePrimitive::Byte)
            Add(id, {.kind = Object::eKind::Bytes, .bytes = in.Take(length).toByteArray()});
        else
            unfinished.push_back({&Add(id, {.kind = Object::eKind::Array, .length = length}), bareElements});
    }

    Object& Add(std::int32_t id, Object object) {
        const auto [entry, isNew] = graph.objects.emplace(id, std::move(object));
        if (!isNew)
            in.Fail(fmt::format("two objects have the id {}", id));
        if (!unfinished.empty())
            Place(Reference{id});
        return entry->second;
    }

    /// Makes the value the next member or element of the innermost unfinished object.
    void Place(Value value) {
        Advance(1);
        unfinished.back().object->values.emplace_back(unfinished.back().next - 1, value);
    }

    void Advance(std::int32_t count) {
        if (unfinished.empty())
            in.Fail("a value stands outside any object");
        Unfinished& innermost = unfinished.back();
        if (count > innermost.object->length - innermost.next)
            in.Fail(fmt::format("a run of {} nulls passes the end of its object", count));
        innermost.next += count;
    }

    void CheckReferences() const {
        Check(graph.root);
        for (const auto& [id, object] : graph.objects)
            for (const auto& [position, value] : object.values)
                if (const auto* reference = std::get_if<Reference>(&value))
                    Check(*reference);
    }

    void Check(Reference reference) const {
        if (!graph.objects.contains(reference.id))
            in.Fail(fmt::format("no object has the id {}", reference.id));
    }

    ByteReader in;
    Graph& graph;
    std::vector<Unfinished> unfinished;
    bool ended = false;
};

}  // namespace

Graph::Graph(const QByteArray& stream) {
    Parser(stream, *this).Parse();
}

}  // namespace nrbf
