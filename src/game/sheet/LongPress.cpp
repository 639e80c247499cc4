/*
 * Turns the down, exit and up events of one press area into either a hold or a release. Begin
 * starts a delayed task, and isPointerDown goes to whichever comes first, the task or End, so at
 * most one of OnHold and OnPointerUp runs for a press. Leaving the area cancels the task but keeps
 * the press.
 */
#include "game/sheet/LongPress.h"

#include "game/GameController_Game.h"

namespace {
// Seconds. A press of exactly this length is still a tap.
constexpr double durationThreshold = 0.4 + 1e-6;
}  // namespace

LongPress::LongPress(UiPressArea* area, QObject* parent) : Component(parent) {
    On(area, &UiPressArea::PointerDown, &LongPress::Begin);
    On(area, &UiPressArea::PointerExit, &LongPress::Leave);
    On(area, &UiPressArea::PointerUp, &LongPress::End);
}

void LongPress::Begin() {
    if (auto* game = GameController_Game::Instance(); game->AutoAdvanceRunning)
        game->StopAutoAdvance(true);
    moveInAction = false;
    isPointerDown = OnPointerDown();
    if (!isPointerDown)
        return;
    holding = Scene::Current().Tasks().After(durationThreshold, this, [this] {
        // Cleared before OnHold, so that the release which follows a hold finds false and does
        // nothing.
        isPointerDown = false;
        Guarded("VelmorrinV2: LongPressEventTrigger.Update exception: {0}", [this] { OnHold(); });
    });
}

void LongPress::Leave() {
    holding.Cancel();
    moveInAction = true;
    OnPointerExit();
}

void LongPress::End(QPointF position) {
    holding.Cancel();
    if (std::exchange(isPointerDown, false))
        OnPointerUp(position, moveInAction);
}
