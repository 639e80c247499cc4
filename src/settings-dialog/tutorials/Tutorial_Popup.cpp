/*
 * Fills one window with a page and finds a place for it. OpenPanel does so at once, while
 * MorfPanel glides the window and fades the old text out before it lays out the new one and fades
 * it in. Both begin with TurnTo, which stores the page that the later steps read, and then call
 * ChooseArea. That measures the message with the very texts on screen, so LayOut records what it
 * last laid out, for ChooseArea to put back.
 */
#include "settings-dialog/tutorials/Tutorial_Popup.h"

#include <algorithm>
#include <array>

#include "look/popups/PopupHelper.h"
#include "settings-dialog/tutorials/Motion.h"

using enum Tutorial_Popup::ePosition;

namespace {

constexpr double FadeTime = 0.25;
constexpr double Margin = 12;
constexpr double Padding = 22;
constexpr double HeadingGap = 8;
constexpr double ButtonGap = 14;
constexpr double NarrowWidth = 315;

struct Placement {
    QPointF anchor;  // in the unit square of both the screen and the window, from the top left
    double width;
};

// By position. `Right` stops short of the dice strip.
constexpr std::array<Placement, 5> Placements{{
    {{0.5, 0.5}, 600},
    {{0, 0.5}, NarrowWidth},
    {{0.5, 0}, 720},
    {{0.87, 0.5}, NarrowWidth},
    {{0.5, 1}, 720},
}};

// Areas that don't meet the window add 0. Where two areas overlap each other, the shared part
// counts twice.
double Covered(const QRectF& window, const std::vector<QRectF>& areas) {
    double sum = 0;
    for (const QRectF& area : areas)
        sum += (window & area).width() * (window & area).height();
    return sum;
}

}  // namespace

void Tutorial_Popup::Awake() {
    On(nextButton, &UiButton::Clicked, &Tutorial_Popup::Button_Click);
}

void Tutorial_Popup::Button_Click() {
    // A copy, since the action turns the page.
    if (const std::function<void()> action = page.nextAction)
        action();
}

void Tutorial_Popup::TurnTo(Page next) {
    page = std::move(next);
    // The previous page's tweens must stop here, or their steps would go on moving the window and
    // fading the text of the new page.
    moving.Cancel();
    fading.Cancel();
    nextButton->label->SetText(page.button);
    nextButton->setVisible(page.nextAction != nullptr);
    PopupHelper::SkinWindow(popupWindowObject);
    PopupHelper::SkinTexts(popupContentObject);
}

void Tutorial_Popup::OpenPanel(Page next) {
    TurnTo(std::move(next));
    Motion::Put(popupWindowObject, ChooseArea());
    LayOut(page.message, popupWindowObject->width());
    popupContentObject->setOpacity(1);
    popupWindowObject->setVisible(true);
}

void Tutorial_Popup::MorfPanel(Page next) {
    TurnTo(std::move(next));
    const QRectF from(popupWindowObject->position(), popupWindowObject->size());
    const QRectF to = ChooseArea();
    Timeline& tasks = Scene::Current().Tasks();
    // The fade starts from the present opacity, so a page turned in the middle of a fade goes on
    // from there instead of flashing up.
    const auto glide = [this, from, to, opacity = popupContentObject->opacity()](float progress) {
        Motion::Put(popupWindowObject, Motion::Between(from, to, progress));
        popupContentObject->setOpacity(opacity * (1 - progress));
    };
    moving = tasks.Tween(FadeTime, QEasingCurve::OutQuad, this, glide, [this, &tasks] {
        // The old text has faded to nothing by now, so the change of words and line breaks goes
        // unseen.
        LayOut(page.message, popupWindowObject->width());
        fading = tasks.Tween(FadeTime, QEasingCurve::OutQuad, this,
                             [this](float progress) { popupContentObject->setOpacity(progress); });
    });
}

void Tutorial_Popup::Hide() {
    // The empty page cancels both tweens, hides the button and lets go of the old action with all
    // it captured.
    TurnTo({});
    popupWindowObject->setVisible(false);
}

QRectF Tutorial_Popup::ChooseArea() {
    const QString message = shownMessage;
    const double width = shownWidth;
    QRectF best = AreaAt(page.position);
    // The wanted position is kept if it covers nothing. Another replaces it only by covering
    // strictly less, so in a tie the one tried earlier stays.
    for (const ePosition other : {Top, Bottom, Left, Right, Center}) {
        if (Covered(best, page.keepClear) == 0)
            break;
        if (const QRectF area = AreaAt(other); Covered(area, page.keepClear) < Covered(best, page.keepClear))
            best = area;
    }
    // Measuring has used the texts on screen.
    LayOut(message, width);
    return best;
}

QRectF Tutorial_Popup::AreaAt(ePosition position) {
    const auto& [anchor, width] = Placements.at(size_t(position));
    const QSizeF size(width, LayOut(page.message, width));
    // The anchor shares out the room that is left over. On a screen 1000 wide, the centred window
    // of 600 leaves 1000 - 600 - 24 = 376, and so starts at 12 + 0.5 * 376 = 200.
    const QSizeF play = popupWindowObject->parentItem()->size() - size - QSizeF(2 * Margin, 2 * Margin);
    return {QPointF(Margin + play.width() * anchor.x(), Margin + play.height() * anchor.y()), size};
}

double Tutorial_Popup::LayOut(const QString& message, double width) {
    shownMessage = message;
    shownWidth = width;
    double bottom = Padding;
    const auto stack = [&](UiText* text, const QString& words, int fontSize) {
        text->SetFontSize(fontSize);
        text->SetText(words);
        text->setPosition({Padding, bottom});
        // Before the first page `shownWidth` is 0, and ChooseArea passes it back in here. The
        // lower bound then keeps the texts at 315 - 44 = 271 instead of a negative width.
        text->setWidth(std::max(width, NarrowWidth) - 2 * Padding);
        bottom += text->implicitHeight();
    };
    const bool isNarrow = width <= NarrowWidth;
    stack(headerText, message.section('\n', 0, 0), isNarrow ? 26 : 30);
    bottom += HeadingGap;
    // A message without a line break is all heading and leaves this text empty.
    stack(messageText, message.section('\n', 1), isNarrow ? 22 : 24);
    return bottom + (page.nextAction ? ButtonGap + nextButton->height() : 0) + Padding;
}
