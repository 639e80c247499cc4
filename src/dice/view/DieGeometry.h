#pragma once

#include <QtQml/qqmlregistration.h>

#include <QQuick3DGeometry>

/// The rounded cube of a die, in view space and world units.
class DieBodyGeometry : public QQuick3DGeometry {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit DieBodyGeometry(QQuick3DObject* parent = nullptr);
};

/// The pips of all six faces, placed by the same side table that reads the die.
class DiePipsGeometry : public QQuick3DGeometry {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit DiePipsGeometry(QQuick3DObject* parent = nullptr);
};
