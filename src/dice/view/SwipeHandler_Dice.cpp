/*
 * Follows one pointer gesture from press to release and settles it as a skin swipe or a tap on a
 * die. Begin resets the state, the camera's PointerDown may then record a die, and End first tries
 * the swipe and otherwise tests for a tap. IgnoreSwipe drops a gesture in between and is true
 * while none is under way.
 */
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
    // A popup that opens during a gesture spoils it for good, even if it closes before the
    // release; only the next Begin clears the flag.
    IgnoreSwipe |= GameState::Instance()->popupOpen;
}

void SwipeHandler_Dice::Begin(QPointF position) {
    startPos = position;
    // Cleared even for an ignored press, so a die from an earlier gesture cannot be carried into
    // this one.
    startTouchedDie = nullptr;
    IgnoreSwipe = GameState::Instance()->popupOpen || !diceCamera->isVisible();
    if (IgnoreSwipe)
        return;
    // The camera hears of the press only after this, and only when nothing covers the die: the log looks for itself.
    const auto dieUnderStart = [this] {
        const MyPhysicsDie* die = diceCamera->CheckDieTouch(diceCamera->mapFromScene(startPos));
        return die ? die->Name() : QString();
    };
    Log::Line("VelmorrinV2: SwipeHandler_Dice.Update {0} Die:{1}, Pos: {2}",
              Scene::Current().Screen().PointerIsTouch() ? "TouchPhase.Began" : "MouseButtonDown", dieUnderStart,
              position);
}

void SwipeHandler_Dice::End(QPointF endPos) {
    // Setting the flag while reading it ends the gesture: a second release without a new press
    // does nothing.
    if (std::exchange(IgnoreSwipe, true))
        return;
    const bool isTouch = Scene::Current().Screen().PointerIsTouch();
    const auto startDie = [this] { return StartDieName(); };
    if (!isTouch)
        Log::Line("VelmorrinV2: SwipeHandler_Dice.Update MouseButtonUp Die:{0}, Pos: {1}", startDie, endPos);
    const std::variant<double, const char*> gesture = SkinSwipeTravel(endPos);
    // A swipe wins over a tap, even when it began on a die. Travel up or to the right goes to the
    // previous skin, down or to the left to the next.
    if (const double* travel = std::get_if<double>(&gesture)) {
        *travel >= 0 ? DieData::Instance()->SetPreviousDiceSkin() : DieData::Instance()->SetNextDiceSkin();
        Yatzy_Settings::Instance()->Save(false);
        return;
    }
    if (const char* why = std::get<const char*>(gesture); why && isTouch)
        Log::Line("VelmorrinV2: SwipeHandler_Dice.Update TouchPhase.Ended {0} Die:{1}, Pos: {2}", why, startDie,
                  endPos);
    FireEeventIfDieTouched(diceCamera->mapFromScene(endPos));
}

std::variant<double, const char*> SwipeHandler_Dice::SkinSwipeTravel(QPointF endPos) const {
    const Yatzy_Settings& settings = *Yatzy_Settings::Instance();
    if (!settings.AllowSwipeToChangeSkin())
        return nullptr;
    const Stage& screen = Scene::Current().Screen();
    const int columns = (settings.IsSheet() ? Limits::SheetColumns : settings.NumberOfPlayers()) + 2;
    // The width of one column of the page, header columns included: four players on a 1080 pixel
    // wide screen give 1080 / 6 = 180.
    const int minStartDistanceFromEdge = screen.width() / columns;
    const double fromRight = screen.width() - startPos.x();

    if (screen.IsLandscape()) {
        const double minSwipeDistY = Scene::Current().Hardware().DotsPerInch() / 2;
        const double travel = startPos.y() - endPos.y();
        // In landscape the swipe must start within one column's width of the right edge and cover
        // more than half an inch vertically.
        if (fromRight >= minStartDistanceFromEdge)
            return "landscape2";
        if (std::abs(travel) <= minSwipeDistY)
            return "landscape";
        return travel;
    }
    const int minSwipeDistX = screen.width() / 10;
    const int maxStartDistanceFromLowerEdge = screen.height() / 10;
    const double travel = endPos.x() - startPos.x();
    // In portrait it must start in the lowest tenth of the screen and cover more than a tenth of
    // the width. It must also start over a column's width from both sides: with 1080 pixels and
    // four players, between x = 180 and 900, travelling more than 108.
    if (screen.height() - startPos.y() >= maxStartDistanceFromLowerEdge)
        return "portrait3";
    if (std::abs(travel) <= minSwipeDistX)
        return "portrait2";
    if (std::min(startPos.x(), fromRight) <= minStartDistanceFromEdge)
        return "portrait";
    return travel;
}

QString SwipeHandler_Dice::StartDieName() const {
    return startTouchedDie ? startTouchedDie->Name() : QString();
}

void SwipeHandler_Dice::FireEeventIfDieTouched(QPointF pos) {
    GameController_DiceThrower& board = *GameController_DiceThrower::Instance();
    MyPhysicsDie* die = startTouchedDie;
    // Press and release must hit the same die, so sliding off it cancels the tap. The QPointer
    // also reads as null if the die was destroyed meanwhile.
    if (!die || diceCamera->CheckDieTouch(pos) != die || !board.rollState.IsRoundController())
        return;
    if (!die->Touched())
        return;
    die->IsSaved ? board.OnSavedDieClick(die) : board.OnDieClick(die);
}
