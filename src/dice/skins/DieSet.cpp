/*
 * Defines the built-in skins, picks the material for a die and draws the picker's picture. The
 * picture goes through MaterialOf as well, so a skin with differing dice shows two of its own
 * materials.
 */
#include "dice/skins/DieSet.h"

#include <QPainter>
#include <algorithm>

#include "dice/skins/DiePicture.h"
#include "rules/settings/Yatzy_Settings.h"

namespace {

/// A key light from the upper left, a fill from the lower right, and a soft one from nearly overhead.
std::array<DieLight, 3> Lighting(QColor key, QColor fill) {
    return {{{0.62f, 48, -40, key}, {0.16f, 30, 140, fill}, {0.42f, 72, 50, Qt::white}}};
}

}  // namespace

const DieMaterial& DieSet::MaterialOf(int idx) const {
    if (Materials.empty())
        return D6RPips_Material;
    // A negative index turns into a huge one in the cast, so it falls back to the first material
    // just like one past the end.
    return size_t(idx) < Materials.size() ? Materials[idx] : Materials.front();
}

Sprite DieSet::D6RPips_Images() const {
    // The painting function holds its own copy of the skin, so it still works after this DieSet is
    // gone.
    return {"dice/" + Name, [set = *this](QPainter& painter, QSizeF size) {
                const double side = std::min(size.width(), size.height());
                const auto paint = [&](int idx, int face, QPointF offset, double degrees) {
                    painter.save();
                    // Offsets are shares of the shorter side from the middle: in a 100 by 100
                    // area, die 3 is centred at (70, 32) and die 0 at (32, 67), each 48 wide.
                    painter.translate(QPointF(size.width(), size.height()) / 2 + offset * side);
                    painter.rotate(degrees);
                    DiePicture::Paint(painter, side * 0.48, set.MaterialOf(idx), face);
                    painter.restore();
                };
                // The die painted second lies on top where the two meet.
                paint(3, 3, {0.2, -0.18}, 14);
                paint(0, 5, {-0.18, 0.17}, -10);
            }};
}

std::vector<DieSet> DieSet::BuiltIn() {
    const auto daylight = Lighting(Qt::white, 0xdce6ff);
    const auto lamplight = Lighting(0xfff3e0, 0xffe9d0);
    const auto candy = [](QRgb body, QRgb pips = 0xffffff) { return DieMaterial{body, pips, 0.32f}; };
    // The default must stay first, because DieData falls back to index 0. The names are what the
    // settings store, so renaming a skin makes a saved choice fall back to the default.
    return {
        {Yatzy_Settings::DefaultDiceSkin, {0xf7f7f5, 0x17191d, 0.45f}, {}, daylight},
        {"D6RPips_IvoryMaterial", {0xf3e6c6, 0x4a2a16, 0.35f}, {}, lamplight},
        {"D6RPips_RubyMaterial", {0xc8182d, 0xffffff, 0.28f}, {}, daylight},
        {"D6RPips_SapphireMaterial", {0x1d5bd0, 0xffffff, 0.28f}, {}, daylight},
        {"D6RPips_JadeMaterial", {0x11895f, 0xfff6dc, 0.3f}, {}, daylight},
        {"D6RPips_OnyxMaterial", {0x2d3038, 0xffcf5c, 0.3f}, {}, lamplight},
        {"D6RPips_BrassMaterial", {0xf0bc45, 0x2b1c08, 0.38f, 0.12f}, {}, lamplight},
        {"D6RPips_RainbowMaterial",
         candy(0xd92b3a),
         {candy(0xd92b3a), candy(0xf58a1f, 0x2a1500), candy(0xf7d231, 0x2a2000), candy(0x1f9650), candy(0x2470dc),
          candy(0x8a44cc)},
         daylight},
    };
}
