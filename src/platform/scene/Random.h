#pragma once

#include <QRandomGenerator>
#include <QVector3D>

/// The scene's source of chance. The same seed gives the same draws.
class Random {
public:
    explicit Random(quint32 seed) : generator(seed) {}

    /// From `min` to `max`.
    float Range(float min, float max) { return min + float(generator.generateDouble()) * (max - min); }
    /// From `min` to `max` - 1.
    int Range(int min, int max) { return generator.bounded(min, max); }
    QVector3D OnUnitSphere();

private:
    QRandomGenerator generator;
};
