#pragma once

#include <QAbstractNativeEventFilter>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

/// The window. Its root item is measured in design units, of which the window's shorter side always has 768.
class Stage : public QQuickWindow, private QAbstractNativeEventFilter {
    Q_OBJECT

public:
    static constexpr double ShortSide = 768;

    Stage();
    ~Stage() override;

    QQuickItem* Root() const { return root; }
    QQmlEngine& Engine() { return *engine; }
    bool IsLandscape() const { return height() < width(); }
    /// Device pixels per design unit.
    double PixelsPerUnit() const { return root->scale() * effectiveDevicePixelRatio(); }

    /// Whether the pointer that began last is a finger rather than the mouse.
    bool PointerIsTouch() const { return pointerIsTouch; }

    /// Gives every layout its final geometry now, instead of just before the next picture.
    void SettleLayouts();

    /// Where the design of the named scene is kept.
    static QUrl DesignUrl(QString sceneName);
    /// Keeps `item` as large as `area`.
    static void Fill(QQuickItem* item, QQuickItem* area);

    /// Ends the app as the user's close of the window does, for a stop that comes from elsewhere: `Closing` is told,
    /// and the app quits. Also when the window is gone already, as it is when another program has destroyed it.
    void CloseFromOutside();

signals:
    /// The window has another size, or has moved to a screen of another density.
    void Resized();
    /// The system's back key, or Escape, which no item took. On a desktop Escape first dismisses what lies in front.
    void BackKeyPressed(bool isEscape);
    void FocusChanged(bool hasFocus);
    /// The user closes the window, which ends the app; or the app ends by `CloseFromOutside`.
    void Closing();

    /// The first finger or the primary mouse button, wherever it is and whichever item takes it. Positions are in
    /// window pixels from the top left; `Root()->mapFromScene` gives design units. Each comes before the item's own.
    void PointerBegan(QPointF position);
    void PointerMoved(QPointF position);
    void PointerEnded(QPointF position);
    void PointerCancelled();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    /// Watches for the system's window being destroyed by another program, which Qt does not notice: without it, the
    /// app would go on with no window.
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

    void FitRoot();
    void ReportPointer(const QPointerEvent& event);

    std::unique_ptr<QQmlEngine> engine = std::make_unique<QQmlEngine>();
    QQuickItem* root;
    std::optional<int> pointer;  // the point that is down
    bool pointerIsTouch = false;
    bool isLost = false;
};
