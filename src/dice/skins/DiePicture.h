#pragma once

#include <QPointF>
#include <vector>

class QPainter;
struct DieMaterial;

/// The shape of a die, shared by its mesh and its flat picture. Lengths are shares of half an edge.
namespace DiePicture {

constexpr float EdgeRadius = 0.3f;
constexpr float PipRadius = 0.185f;

/// The centres of a face's pips, from the middle of the face.
std::vector<QPointF> Pips(int face);

/// Paints one face, `side` wide, around the painter's origin.
void Paint(QPainter& painter, double side, const DieMaterial& material, int face);

}  // namespace DiePicture
