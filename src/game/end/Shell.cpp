/*
 * Plans a whole show from a seed, and tells where a spark is at a given age. PlanShells sets the
 * burst times, and MakeShell draws place, colours and sparks for each shell from one shared
 * Random. The order of the draws is therefore part of the result: an added, dropped or moved draw
 * changes what follows it for the same seed.
 */
#include "game/end/Shell.h"

#include <array>
#include <cmath>
#include <numbers>

#include "platform/scene/Random.h"

namespace {

constexpr double AirDrag = 2.8;  // per second
// PlanShells keeps the last burst this far from the end, so no shell may get sparks with a longer
// life.
constexpr float LongestLife = 2.8f;
constexpr int SalvoShells = 6;

constexpr QColor Gold(255, 196, 92);
constexpr std::array Colors{QColor(255, 84, 104),  QColor(84, 200, 255), QColor(120, 245, 140),
                            QColor(214, 122, 255), QColor(255, 150, 60), QColor(255, 120, 200)};

/// Spreads sparks evenly over a ball, which is seen from the side.
void AddBall(Shell& shell, Random& chance, int count, float radius, float life, bool isCore = false) {
    // In radians, about 137.5 degrees. Successive sparks turned by it do not line up in spokes.
    constexpr double GoldenAngle = 2.399963;
    for (int index = 0; index < count; ++index) {
        // The height of the spark on the half ball that faces the viewer. Equal steps in height
        // cover equal areas of a sphere, which makes the spread even. Of 90 sparks the first has
        // depth 0.006 and lands near the rim; the last has 0.994 and lands at about a tenth of the
        // radius.
        const double depth = (index + 0.5) / count;
        const double reach = radius * std::sqrt(1 - depth * depth) * chance.Range(0.92f, 1.f);
        const double angle = index * GoldenAngle + chance.Range(0.f, 0.15f);
        shell.sparks.push_back(
            {reach * QPointF(std::cos(angle), std::sin(angle)), life * chance.Range(0.75f, 1.f), isCore});
    }
}

void AddRing(Shell& shell, Random& chance, int count, float radius, float life) {
    const double flatness = chance.Range(0.35f, 0.7f);
    const double skew = chance.Range(-0.5f, 0.5f);
    for (int index = 0; index < count; ++index) {
        const double angle = 2 * std::numbers::pi * index / count;
        // A circle squeezed in height and then sheared, which looks like a ring tilted towards the
        // viewer.
        const QPointF direction(std::cos(angle), flatness * std::sin(angle) + skew * std::cos(angle));
        shell.sparks.push_back({radius * direction, life * chance.Range(0.9f, 1.f), false});
    }
}

Shell MakeShell(Random& chance, int number, double burstTime) {
    // The popup takes the middle, so the shells go to either end of the window in turn.
    const float fromEnd = chance.Range(0.07f, 0.22f);
    Shell shell{.burstTime = burstTime,
                .place = {chance.Range(0.14f, 0.86f), number % 2 == 0 ? fromEnd : 1 - fromEnd},
                .lean = chance.Range(-90.f, 90.f),
                .color = Colors[number % Colors.size()],
                .coreColor = Gold,
                .weight = 46,
                .tailSeconds = 0.3,
                .glitters = false,
                .sparks = {}};
    const float radius = chance.Range(150.f, 230.f);
    // The number alone picks the kind: 1, 6 and 11 are willows, 3, 8 and 13 are rings with a core,
    // and the rest are balls with a core.
    switch (number % 5) {
    case 1:  // a golden willow
        shell.color = Gold;
        shell.weight = 80;
        shell.tailSeconds = 0.9;
        shell.glitters = true;
        AddBall(shell, chance, 70, radius, LongestLife);
        break;
    case 3:
        // Two places on in the six colours, so the core differs from its ring.
        shell.coreColor = Colors[(number + 2) % Colors.size()];
        AddRing(shell, chance, 48, radius, 1.7f);
        AddBall(shell, chance, 36, radius * 0.4f, 1.5f, true);
        break;
    default:
        shell.glitters = number % 3 == 0;
        AddBall(shell, chance, 90, radius, 2.0f);
        AddBall(shell, chance, 26, radius * 0.42f, 1.4f, true);
    }
    return shell;
}

}  // namespace

// Drag uses up the throw exponentially, while sinking starts from rest and nears `weight` units a
// second. At age 1 a spark has covered 94% of its reach and, with weight 46, sunk about 31 units;
// y grows downwards.
QPointF Shell::Offset(const Spark& spark, double age) const {
    const double spent = 1 - std::exp(-AirDrag * age);
    return spark.reach * spent + QPointF(0, weight * (age - spent / AirDrag));
}

std::vector<Shell> PlanShells(quint32 seed, double seconds) {
    Random chance(seed);
    std::vector<Shell> shells;
    // The size before the push is the new shell's number, which decides its colour, kind and end
    // of the window.
    const auto add = [&](double burstTime) { shells.push_back(MakeShell(chance, int(shells.size()), burstTime)); };

    const double lastBurst = seconds - LongestLife;
    // For a show of 10 seconds the last burst is at 7.2, single shells stop before 5.8, and the
    // salvo runs from 6.7 to 7.2. At 4.6 seconds or less there are no single shells.
    for (double time = 0.4; time < lastBurst - 1.4; time += chance.Range(0.25f, 0.6f))
        add(time);
    for (int left = SalvoShells - 1; left >= 0; --left)
        add(lastBurst - 0.1 * left);
    return shells;
}
