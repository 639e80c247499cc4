/*
 * Builds the two meshes of a die, the rounded body and the pips, in the die's own axes. Both
 * constructors walk DieSides::Table, make a FaceFrame for each face, let Mesh::AddSheet turn a
 * formula into a grid of triangles, and pass the result on with Fill. The formulas work in half
 * edges; AddSheet scales them to world units.
 */
#include "dice/view/DieGeometry.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "dice/body/DieSides.h"
#include "dice/body/RollBox.h"
#include "dice/skins/DiePicture.h"
#include "dice/view/ViewSpace.h"

namespace {

constexpr float Pi = std::numbers::pi_v<float>;

/// Positions are in half edges.
struct Vertex {
    QVector3D position;
    QVector3D normal;
};

class Mesh {
public:
    /// A sheet of `vertexAt(row, column)`. Seen from its front, rows count upwards and columns to the right.
    template <class VertexAt>
    void AddSheet(int rows, int columns, VertexAt vertexAt) {
        // Indices count from the start of the whole mesh, so a sheet is offset by the vertices
        // already there. They are 16 bits wide, which limits a mesh to 65536 vertices; the body
        // has 100 for each face.
        const auto first = int(vertices.size());
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < columns; ++column) {
                const Vertex vertex = vertexAt(row, column);
                vertices.push_back({vertex.position * FloorLevel, vertex.normal});
                if (row == 0 || column == 0)
                    continue;
                const int here = first + row * columns + column;
                const int below = here - columns;
                // Both triangles run counterclockwise seen from the front, which marks that side
                // as the front face. The first row and column only supply corners.
                for (const int corner : {below - 1, below, here, below - 1, here, here - 1})
                    indices.push_back(quint16(corner));
            }
        }
    }

    void Fill(QQuick3DGeometry& geometry) const {
        using Attribute = QQuick3DGeometry::Attribute;
        geometry.setVertexData(Bytes(vertices));
        geometry.setIndexData(Bytes(indices));
        geometry.setStride(sizeof(Vertex));
        geometry.addAttribute(Attribute::PositionSemantic, offsetof(Vertex, position), Attribute::F32Type);
        geometry.addAttribute(Attribute::NormalSemantic, offsetof(Vertex, normal), Attribute::F32Type);
        geometry.addAttribute(Attribute::IndexSemantic, 0, Attribute::U16Type);
        geometry.setBounds(-DieHalfSize, DieHalfSize);
    }

private:
    template <class T>
    static QByteArray Bytes(const std::vector<T>& items) {
        return {reinterpret_cast<const char*>(items.data()), qsizetype(items.size() * sizeof(T))};
    }

    std::vector<Vertex> vertices;
    std::vector<quint16> indices;
};

/// The directions of a face as they appear when the board shows it squarely.
struct FaceFrame {
    explicit FaceFrame(const DieSide& side) {
        // The conjugate undoes the turn that shows this face, so the screen's right and up become
        // directions on the unturned die.
        const QQuaternion intoDie = ViewSpace::FromBoard(DieSides::GetRotationForNumber(side.value)).conjugated();
        right = intoDie * QVector3D(1, 0, 0);
        up = intoDie * QVector3D(0, 1, 0);
        out = ViewSpace::FromBoard(side.normal);
    }

    QVector3D At(float x, float y, float z) const { return right * x + up * y + out * z; }

    QVector3D right;
    QVector3D up;
    QVector3D out;
};

}  // namespace

DieBodyGeometry::DieBodyGeometry(QQuick3DObject* parent) : QQuick3DGeometry(parent) {
    // Each face brings its half of the rounded edges around it.
    constexpr int RimSteps = 4;
    constexpr int Lines = 2 * (RimSteps + 1);
    constexpr float Flat = 1 - DiePicture::EdgeRadius;
    const auto side = [](int line) { return line <= RimSteps ? -1.0f : 1.0f; };
    const auto slope = [](int line) {
        return std::tan(Pi / 4 * float(line <= RimSteps ? line - RimSteps : line - RimSteps - 1) / RimSteps);
    };

    Mesh mesh;
    for (const DieSide& face : DieSides::Table) {
        const FaceFrame frame(face);
        mesh.AddSheet(Lines, Lines, [&](int row, int column) {
            const QVector3D normal = frame.At(slope(column), slope(row), 1).normalized();
            // A corner of a smaller cube is moved out by the radius along the normal; on the flat
            // part Flat + EdgeRadius = 1, one half edge from the centre.
            return Vertex{frame.At(side(column), side(row), 1) * Flat + normal * DiePicture::EdgeRadius, normal};
        });
    }
    mesh.Fill(*this);
}

DiePipsGeometry::DiePipsGeometry(QQuick3DObject* parent) : QQuick3DGeometry(parent) {
    // A pip is a disc just above its face with the normals of a bowl: it is lit as a hollow, and the body stays whole.
    constexpr int Segments = 20;
    // At exactly 1 the disc would share its depth with the body's face and flicker.
    constexpr float AboveFace = 1.006f;
    constexpr float SlopeAtRim = 0.9f;

    Mesh mesh;
    for (const DieSide& face : DieSides::Table) {
        const FaceFrame frame(face);
        for (const QPointF pip : DiePicture::Pips(face.value)) {
            const QVector3D centre = frame.At(float(pip.x()), float(-pip.y()), AboveFace);
            // Column 0 repeats the centre and column 1 is the rim, so one triangle of each pair
            // has no area. The extra row repeats the first angle to close the ring.
            mesh.AddSheet(Segments + 1, 2, [&](int segment, int isRim) {
                const float angle = 2 * Pi * float(segment) / Segments;
                const QVector3D outwards = frame.At(std::cos(angle), std::sin(angle), 0) * float(isRim);
                return Vertex{centre + outwards * DiePicture::PipRadius,
                              (frame.out - outwards * SlopeAtRim).normalized()};
            });
        }
    }
    mesh.Fill(*this);
}
