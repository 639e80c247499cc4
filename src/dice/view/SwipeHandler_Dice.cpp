#include "dice/view/SwipeHandler_Dice.h"

#include <cmath>

#include "dice/board/GameController_DiceThrower.h"
#include "dice/skins/DieData.h"
#include "platform/scene/Stage.h"
#include "rules/GameState.h"
#include "rules/Limits.h"
#include "rules/settings/Yatzy_Settings.h"

void SwipeHandler_Dice::Awake() {
    const Stage* screen = &Scene::Current().Screen();
    On(screen, &Stage::PointerBegan, &SwipeHandler_Dice::Begin);
    On(screen, &Stage::PointerEnded, &SwipeHandler_Dice::End);
    On(screen, &Stage::PointerCancelled, [this] { IgnoreSwipe = true; });
    // The camera gets a press only when nothing covers the die.
    On(diceCamera, &DiceCamera::PointerDown, [this](QPointF position) {
        startTouchedDie = diceCamera->CheckDieTouch(position);
        if (startTouchedDie)
            Log::Line("VelmorrinV2: SwipeHandler_Dice.CheckDieTouch touched {0}", startTouchedDie->Name());
    });
}

void SwipeHandler_Dice::Update() {
    IgnoreSwipe |= GameState::Instance()->popupOpen;
}

void SwipeHandler_Dice::Begin(QPointF position) {
    startPos = position;
    startTouchedDie = nullptr;
    IgnoreSwipe = GameState::Instance()->popupOpen || !diceCamera->isVisible();
}

void SwipeHandler_Dice::End(QPointF endPos) {
    if (std::exchange(IgnoreSwipe, true))
        return;
    if (const auto travel = SkinSwipeTravel(endPos)) {
        *travel >= 0 ? DieData::Instance()->SetPreviousDiceSkin() : DieData::Instance()->SetNextDiceSkin();
        Yatzy_Settings::Instance()->Save(false);
    } else {
        FireEeventIfDieTouched(diceCamera->mapFromScene(endPos));
    }
}

std::optional<double> SwipeHandler_Dice::SkinSwipeTravel(QPointF endPos) const {
    const Yatzy_Settings& settings = *Yatzy_Settings::Instance();
    if (!settings.AllowSwipeToChangeSkin())
        return std::nullopt;
    const Stage& screen = Scene::Current().Screen();
    const int columns = (settings.IsSheet() ? Limits::SheetColumns : settings.NumberOfPlayers()) + 2;
    const int minStartDistanceFromEdge = screen.width() / columns;
    const double fromRight = screen.width() - startPos.x();

    if (screen.IsLandscape()) {
        const double minSwipeDistY = Scene::Current().Hardware().DotsPerInch() / 2;
        const double travel = startPos.y() - endPos.y();
        const bool isSwipe = fromRight < minStartDistanceFromEdge && std::abs(travel) > minSwipeDistY;
        return isSwipe ? std::optional(travel) : std::nullopt;
    }
    const int minSwipeDistX = screen.width() / 10;
    const int maxStartDistanceFromLowerEdge = screen.height() / 10;
    const double travel = endPos.x() - startPos.x();
    const bool isSwipe = screen.height() - startPos.y() < maxStartDistanceFromLowerEdge &&
                         std::min(startPos.x(), fromRight) > minStartDistanceFromEdge &&
                         std::abs(travel) > minSwipeDistX;
    return isSwipe ? std::optional(travel) : std::nullopt;
}

void SwipeHandler_Dice::FireEeventIfDieTouched(QPointF pos) {
    GameController_DiceThrower& board = *GameController_DiceThrower::Instance();
    MyPhysicsDie* die = startTouchedDie;
    if (!die || diceCamera->CheckDieTouch(pos) != die || !board.rollState.IsRoundController())
        return;
    if (!die->Touched())
        return;
    die->IsSaved ? board.OnSavedDieClick(die) : board.OnDieClick(die);
}
