#pragma once

#include <QColor>
#include <QString>
#include <array>
#include <vector>

#include "platform/ui/Sprite.h"

/// What a die is made of.
struct DieMaterial {
    QColor body;
    QColor pips;
    /// From 0, a mirror, to 1, chalk.
    float roughness = 0.4f;
    float metalness = 0;

    bool operator==(const DieMaterial&) const = default;
};

/// One of the three lights over the board, turned by Euler angles in degrees. Unturned, it shines along +z.
struct DieLight {
    float Intensity = 0;
    int RotationX = 0;
    int RotationY = 0;
    QColor Color = Qt::white;

    bool operator==(const DieLight&) const = default;
};

/// A dice skin.
struct DieSet {
    /// What `Yatzy_Settings::DiceSkin` stores.
    QString Name;
    DieMaterial D6RPips_Material;
    /// By die index, for a skin whose dice differ.
    std::vector<DieMaterial> Materials;
    std::array<DieLight, 3> Lights;

    const DieMaterial& MaterialOf(int idx) const;
    /// The skin's picture in the picker. It fits itself into any area, and is shown untinted.
    Sprite D6RPips_Images() const;

    /// The skins that ship with the app, the default first.
    static std::vector<DieSet> BuiltIn();
};
