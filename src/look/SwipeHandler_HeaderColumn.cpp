/*
 * Follows each press on the whole window and changes the skin when it ends as a long enough
 * sideways swipe that began near the left or right edge. Begin notes the start, and End judges the
 * distance and the direction. IgnoreSwipe can void the press at any time in between, through a
 * popup, a cancelled pointer or IgnoreGesture.
 */
#include "look/SwipeHandler_HeaderColumn.h"

#include "look/skins/ActiveSkin.h"
#include "platform/scene/Stage.h"
#include "rules/GameState.h"
#include "rules/Limits.h"
#include "rules/settings/Yatzy_Settings.h"

void SwipeHandler_HeaderColumn::Awake() {
    const Stage* screen = &Scene::Current().Screen();
    On(screen, &Stage::PointerBegan, &SwipeHandler_HeaderColumn::Begin);
    On(screen, &Stage::PointerEnded, &SwipeHandler_HeaderColumn::End);
    On(screen, &Stage::PointerCancelled, [this] { IgnoreSwipe = true; });
}

void SwipeHandler_HeaderColumn::Update() {
    // Adds to the flag and never clears it, so a popup seen open during the press voids the swipe
    // even if it has closed by the end.
    IgnoreSwipe |= GameState::Instance()->popupOpen;
}

void SwipeHandler_HeaderColumn::Begin(QPointF position) {
    startPos = position;
    // This overwrites the flag, so a call to IgnoreGesture counts only if it comes after Begin in
    // the same press.
    IgnoreSwipe = GameState::Instance()->popupOpen;
}

void SwipeHandler_HeaderColumn::End(QPointF endPos) {
    Yatzy_Settings* settings = Yatzy_Settings::Instance();
    // The flag is left true, so an end without a new beginning does nothing.
    if (std::exchange(IgnoreSwipe, true) || !settings->AllowSwipeToChangeSkin() || !StartsAtEdge())
        return;
    // Half an inch: at 160 dots per inch the finger must travel more than 80 pixels.
    const double minSwipeDistX = Scene::Current().Hardware().DotsPerInch() / 2;
    const double travel = endPos.x() - startPos.x();
    if (std::abs(travel) <= minSwipeDistX)
        return;
    travel > 0 ? ActiveSkin::Instance()->SetPreviousSkin() : ActiveSkin::Instance()->SetNextSkin();
    settings->Save(false);
}

bool SwipeHandler_HeaderColumn::StartsAtEdge() const {
    const Stage& screen = Scene::Current().Screen();
    const Yatzy_Settings* settings = Yatzy_Settings::Instance();
    const int columns = (settings->IsSheet() ? Limits::SheetColumns : settings->NumberOfPlayers()) + 2;
    // With four players there are 6 columns, so in a window 1200 pixels wide a swipe must start
    // left of 200 or right of 1000.
    const int minStartDistanceFormEdge = screen.width() / columns;
    const int maxStartDistanceFromLowerEdge = screen.height() / 10;

    // In portrait the lowest tenth belongs to the dice, which have a swipe of their own.
    if (!screen.IsLandscape() && screen.height() - startPos.y() < maxStartDistanceFromLowerEdge)
        return false;
    return startPos.x() < minStartDistanceFormEdge || startPos.x() > screen.width() - minStartDistanceFormEdge;
}
