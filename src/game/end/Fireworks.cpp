/*
 * Runs one timed show: Play hands the planned shells to the view, then a tween tells it which
 * moment to draw until StopFireworks ends it.
 */
#include "game/end/Fireworks.h"

#include "rules/settings/Yatzy_Settings.h"

void Fireworks::StartFireworks() {
    Log::Line("VelmorrinV2: GameController_Game.StartFireworks");
    if (Yatzy_Settings::Instance()->ShowFireworks())
        Instance()->Play();
}

void Fireworks::StopFireworks() {
    Log::Line("VelmorrinV2: GameController_Game.StopFireworks.1");
    // Asks only for an existing object, so that stopping a show that never ran does not build one.
    Fireworks* fireworks = Existing();
    if (!fireworks || !fireworks->fireworksObject->isVisible())
        return;
    Log::Line("VelmorrinV2: GameController_Game.StopFireworks.2");
    fireworks->running.Cancel();
    fireworks->fireworksObject->Stop();
    Log::Line("VelmorrinV2: GameController_Game.StopFireworks.3");
}

void Fireworks::Play() {
    Scene& scene = Scene::Current();
    // The clock is chance enough, and leaves the scene's draws to the dice.
    fireworksObject->Play(PlanShells(quint32(scene.Now().toMSecsSinceEpoch()), AnimationTime));
    fireworksBackground->setVisible(true);

    // A tween left from an earlier show would otherwise keep setting moments and stop the new show
    // early.
    running.Cancel();
    // Progress runs from 0 to 1, so 0.25 shows second 3 of 12.
    const auto step = [this](float progress) { fireworksObject->ShowMoment(progress * AnimationTime); };
    running = scene.Tasks().Tween(AnimationTime, QEasingCurve::Linear, this, step, StopFireworks);
}
