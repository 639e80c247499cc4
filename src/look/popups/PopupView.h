#pragma once

#include <QPointer>

#include "platform/ui/UiImage.h"

/// A popup on screen: this item is its backdrop, which holds the window, which holds the content.
class PopupView : public UiImage {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* popupWindow MEMBER popupWindowObject)
    Q_PROPERTY(QQuickItem* popupContent MEMBER popupContentObject)

public:
    using UiImage::UiImage;

    /// Gives the window that size, or more height where its content needs it, and centres it on `over` or else on the
    /// screen. It stays inside the screen from then on, whatever shape the screen takes.
    void Place(QSizeF size, QQuickItem* over = nullptr, bool avoidSavedDiceArea = false);

    QQuickItem* popupWindowObject = nullptr;
    QQuickItem* popupContentObject = nullptr;

signals:
    /// The user pressed the close button or the backdrop.
    void dismissed();

protected:
    void componentComplete() override;

private:
    void Replace();

    QSizeF wantedSize;
    QPointer<QQuickItem> anchor;
    bool avoidsSavedDice = false;
};
