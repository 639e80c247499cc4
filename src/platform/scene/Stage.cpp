/*
 * Turns what happens to the window into signals for the rest of the app, and keeps the root item
 * scaled to design units. Pointer signals go out before Qt hands the event to the items, while the
 * back key is reported only after the items have declined it. An X11 event filter notices when the
 * window is destroyed from outside and queues `CloseFromOutside`, which also ends the app when no
 * close event can arrive.
 */
#include "platform/scene/Stage.h"

#include <QCoreApplication>
#include <QScreen>
#include <algorithm>
#include <cstdint>

namespace {

/// Portrait, 9:16, and as tall as fits comfortably.
QSize FirstSize(const QScreen& screen) {
    // On a screen with 1000 available pixels the height is 900 and the width 506; from 1423 on it
    // stays at 1280 by 720.
    const int height = std::min(1280, screen.availableSize().height() * 9 / 10);
    return {height * 9 / 16, height};
}

void Polish(QQuickItem* item) {
    // Children of an invisible item are invisible too, so the whole branch can be skipped.
    if (!item->isVisible())
        return;
    if (!item->flags().testFlag(QQuickItem::ItemHasContents))  // those would only paint
        item->ensurePolished();
    for (QQuickItem* child : item->childItems())
        Polish(child);
}

/// The start of an X11 event as the xcb platform hands it on; a DestroyNotify goes on with the window's id.
struct XcbDestroyNotify {
    // Read straight from the event's memory, so the order and widths of these fields must stay: 12
    // bytes without padding.
    std::uint8_t responseType;
    std::uint8_t pad;
    std::uint16_t sequence;
    std::uint32_t event;
    std::uint32_t window;
};
constexpr std::uint8_t DestroyNotifyType = 17;

}  // namespace

Stage::Stage() : root(new QQuickItem(contentItem())) {
    engine->addImportPath("qrc:/qt/qml");
    // Scaling about the default origin, the centre, would move the root away from the window's
    // corner.
    root->setTransformOrigin(QQuickItem::TopLeft);
    setColor(Qt::black);
    setMinimumSize({240, 240});
    resize(FirstSize(*screen()));
    // Called by hand once, because the resize above came before the connections below.
    FitRoot();
    connect(this, &QWindow::widthChanged, this, &Stage::FitRoot);
    connect(this, &QWindow::heightChanged, this, &Stage::FitRoot);
    connect(this, &QWindow::screenChanged, this, &Stage::FitRoot);
    connect(this, &QWindow::activeChanged, this, [this] { emit FocusChanged(isActive()); });
    QCoreApplication::instance()->installNativeEventFilter(this);
}

Stage::~Stage() {
    // Cut first, so that no size change during teardown reaches `FitRoot` after `root` is deleted.
    // The items then go before the engine, which is freed with the members.
    disconnect(this, nullptr, this, nullptr);
    delete root;
}

void Stage::FitRoot() {
    // A window of 540 by 960 gives a scale of 540 / 768 = 0.703 and a root of 768 by 1365.3 units.
    // The lower bound of 1 keeps the scale from being zero in the division below.
    const double scale = std::max(1, std::min(width(), height())) / ShortSide;
    root->setScale(scale);
    root->setSize(QSizeF(size()) / scale);
    emit Resized();
}

void Stage::SettleLayouts() {
    // A wrapped text learns its height from the width that the first pass gives it.
    for (int pass = 0; pass < 3; ++pass)
        Polish(root);
}

QUrl Stage::DesignUrl(QString sceneName) {
    // Spaces are dropped from the name, so "Main Menu" leads to MainMenu.qml.
    return {"qrc:/qt/qml/Velmorrin/scenes/" + sceneName.remove(' ') + ".qml"};
}

void Stage::Fill(QQuickItem* item, QQuickItem* area) {
    const auto fit = [item, area] { item->setSize(area->size()); };
    // With `item` as the context, the connection ends when either item is destroyed.
    connect(area, &QQuickItem::widthChanged, item, fit);
    connect(area, &QQuickItem::heightChanged, item, fit);
    fit();
}

void Stage::CloseFromOutside() {
    // The close event is the one that the user's close sends. A window that is gone can take none.
    if (isLost || !handle() || !close())
        emit Closing();
    QCoreApplication::quit();
}

bool Stage::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    // The event type vouches for the layout assumed by the cast below. `handle()` is tested first
    // because `winId()` would create a native window if there were none.
    if (eventType != "xcb_generic_event_t" || isLost || !handle())
        return false;
    const auto& event = *static_cast<const XcbDestroyNotify*>(message);
    if (event.responseType == DestroyNotifyType && event.window == winId()) {
        isLost = true;
        // Queued, so that closing runs from the event loop and not inside the handling of this
        // native event.
        QMetaObject::invokeMethod(this, &Stage::CloseFromOutside, Qt::QueuedConnection);
    }
    return false;
}

bool Stage::event(QEvent* event) {
    switch (event->type()) {
    // Left to itself, Qt 6.4 forgets to arrange a nested layout whose window is resized while it is being measured.
    case QEvent::UpdateRequest: SettleLayouts(); break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
        // A mouse event synthesized from touch is left out, since the touch events report that
        // finger themselves.
        if (static_cast<QMouseEvent*>(event)->source() == Qt::MouseEventNotSynthesized)
            ReportPointer(*static_cast<QPointerEvent*>(event));
        break;
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd: ReportPointer(*static_cast<QPointerEvent*>(event)); break;
    case QEvent::Close: emit Closing(); break;
    case QEvent::TouchCancel:
        // A cancel is passed on only if a pointer was down, and clears it.
        if (std::exchange(pointer, std::nullopt))
            emit PointerCancelled();
        break;
    default: break;
    }
    return QQuickWindow::event(event);
}

void Stage::ReportPointer(const QPointerEvent& event) {
    // Moves are exempt, because their `button()` is no button at all and would count as another
    // one.
    const bool isOtherButton = event.isSinglePointEvent() && !event.isUpdateEvent() &&
                               static_cast<const QSinglePointEvent&>(event).button() != Qt::LeftButton;
    if (isOtherButton)
        return;
    for (const QEventPoint& point : event.points()) {
        // While one finger is down, a second arrives in an event with two points and is ignored. A
        // press that is alone in its event takes over even if an older id is still held.
        if (point.state() == QEventPoint::Pressed && (!pointer || event.pointCount() == 1)) {
            pointer = point.id();
            const QPointingDevice* device = event.pointingDevice();
            pointerIsTouch = device && device->type() == QInputDevice::DeviceType::TouchScreen;
            emit PointerBegan(point.position());
        } else if (pointer == point.id() && point.state() == QEventPoint::Updated) {
            emit PointerMoved(point.position());
        } else if (pointer == point.id() && point.state() == QEventPoint::Released) {
            pointer.reset();
            emit PointerEnded(point.position());
        }
    }
}

void Stage::keyPressEvent(QKeyEvent* event) {
    // Key events start out accepted. Ignoring this one first means that, after the base class has
    // offered it round, accepted can only mean that an item took it.
    event->ignore();
    QQuickWindow::keyPressEvent(event);
    const bool isBack = event->key() == Qt::Key_Escape || event->key() == Qt::Key_Back;
    // Holding the key down counts as one press, since its repeats are skipped.
    if (isBack && !event->isAccepted() && !event->isAutoRepeat()) {
        event->accept();
        emit BackKeyPressed(event->key() == Qt::Key_Escape);
    }
}
