/*
 * Remembers what Place asked for and works the window's rectangle out afresh from it whenever the
 * stage is resized or the content's implicit height changes. Starting from the wanted size each
 * time lets a window that was once shortened grow back.
 */
#include "look/popups/PopupView.h"

#include "look/popups/PopupHelper.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Stage.h"

void PopupView::componentComplete() {
    UiImage::componentComplete();
    connect(&Scene::Current().Screen(), &Stage::Resized, this, &PopupView::Replace);
    connect(popupWindowObject, &QQuickItem::implicitHeightChanged, this, &PopupView::Replace);
}

void PopupView::Place(QSizeF size, QQuickItem* over, bool avoidSavedDiceArea) {
    wantedSize = size;
    // A QPointer, so if the anchor is destroyed the window falls back to the centre.
    anchor = over;
    avoidsSavedDice = avoidSavedDiceArea;
    Replace();
}

void PopupView::Replace() {
    // A default QSizeF is invalid, so signals that arrive before the first Place change nothing.
    if (!wantedSize.isValid())
        return;
    QRectF window(0, 0, wantedSize.width(), std::max(wantedSize.height(), popupWindowObject->implicitHeight()));
    window.moveCenter(anchor ? AreaIn(this, anchor).center() : boundingRect().center());
    window = PopupHelper::ClampToWindow(window, boundingRect(), avoidsSavedDice);
    popupWindowObject->setPosition(window.topLeft());
    popupWindowObject->setSize(window.size());
}
