/*
 * Runs a guided tour as a chain of stages, each a member function kept in `stage`. GoTo first
 * undoes what the previous stage set up, then runs the next one, which marks its element through
 * the highlighter or the arrows and speaks through the popup last. The popup's button or an
 * awaited signal leads to the next GoTo, until StopTutorial sets `stage` to null, which is what
 * IsRunning tests.
 */
#include "settings-dialog/tutorials/Tutorial.h"

#include "game/BackKey.h"
#include "look/popups/Overlays.h"
#include "platform/scene/Stage.h"
#include "platform/ui/controls/UiScrollView.h"
#include "settings-dialog/tutorials/Tutorial_Arrows.h"
#include "settings-dialog/tutorials/Tutorial_Highlighter.h"

namespace {

// By then the sheet and the dice have found their new places.
constexpr double SettleSeconds = 0.05;
constexpr QMarginsF AroundElement(14, 14, 14, 14);

}  // namespace

Tutorial::~Tutorial() {
    Overlays::Current().Remove(this);
}

void Tutorial::Awake() {
    On(&Scene::Current().Screen(), &Stage::Resized, [this] {
        // Dropping the repeat still pending means that a burst of resizes runs the stage again
        // once, after the last of them.
        repeat.Cancel();
        if (IsRunning())
            repeat = Scene::Current().Tasks().After(SettleSeconds, this, [this] { GoTo(stage); });
    });
}

void Tutorial::Begin(Step first) {
    shield->setVisible(true);
    BackKey::Current().insteadOfQuitting = [this] { StopTutorial(); };
    GoTo(first);
}

void Tutorial::StopTutorial() {
    // Cleared before the rest, so that GoTo, which tests IsRunning after the stage returns, raises
    // no overlay for a tour that its stage has ended.
    stage = nullptr;
    Overlays::Current().Remove(this);
    repeat.Cancel();
    LeaveStage();
    Hush();
    shield->setVisible(false);
    BackKey::Current().insteadOfQuitting = nullptr;
}

void Tutorial::GoTo(Step next) {
    LeaveStage();
    stage = next.run;
    (this->*stage)();
    // The tour lies over all that its stages show, so Escape ends the tour instead of taking a part of it away.
    if (IsRunning())
        Overlays::Current().Raise(this, [this] { StopTutorial(); });
}

void Tutorial::LeaveStage() {
    for (const QMetaObject::Connection& listener : std::exchange(listeners, {}))
        disconnect(listener);
    keepClear.clear();
    highlights = false;
    shield->letsThrough = nullptr;
    Tutorial_Arrows::Instance()->HideArrows();
}

void Tutorial::Highlight(QSizeF inTheMiddle) {
    Tutorial_Highlighter::Instance()->OpenHighlighter(inTheMiddle);
    highlights = true;
}

void Tutorial::Highlight(QQuickItem* element, double padding) {
    // Layouts are settled first, since both the reveal and the area measured below depend on final
    // positions. The loop goes on past the first scroll view, so nested ones each reveal the
    // element.
    Scene::Current().Screen().SettleLayouts();
    for (QQuickItem* above = element->parentItem(); above; above = above->parentItem()) {
        if (auto* view = qobject_cast<UiScrollView*>(above))
            view->Reveal(element);
    }
    // With no frame on screen, one of zero size opens in the middle, and the move to the element
    // grows from there.
    if (!Tutorial_Highlighter::Instance()->IsShown())
        Highlight(QSizeF(0, 0));
    Tutorial_Highlighter::Instance()->MorpHighlighter(element, padding);
    highlights = true;
    KeepClear(AreaIn(shield, element) + AroundElement);
}

void Tutorial::Offer(QQuickItem* element) {
    Highlight(element);
    // The area is worked out anew for each point tested, so the opening follows an element that
    // moves. LeaveStage closes it.
    shield->letsThrough = [this, element](QPointF point) { return AreaIn(shield, element).contains(point); };
}

void Tutorial::Tell(const QString& term, Place place, Step next, const QString& buttonTerm) {
    Speak(place, term, Translate(buttonTerm), [this, next] { GoTo(next); });
}

void Tutorial::Speak(Place place, const QString& term, const QString& button, std::function<void()> nextAction) {
    // LeaveStage resets the flag but leaves the frame up, so that the next highlight can glide on
    // from it. A stage that has highlighted nothing by now loses the old frame here, which is why
    // a stage must highlight before it speaks.
    if (!highlights)
        Tutorial_Highlighter::Instance()->Hide();
    const auto position = Scene::Current().Screen().IsLandscape() ? place.landscape : place.portrait;
    const Tutorial_Popup::Page page{Translate(term), button, std::move(nextAction), position, keepClear};
    Tutorial_Popup* popup = Tutorial_Popup::Instance();
    popup->IsShown() ? popup->MorfPanel(page) : popup->OpenPanel(page);
}

void Tutorial::Hush() {
    Tutorial_Popup::Instance()->Hide();
    Tutorial_Highlighter::Instance()->Hide();
}
