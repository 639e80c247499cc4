#pragma once

#include <QQuickItem>

/// What the screen design may know of the window.
class Display : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool landscape READ IsLandscape NOTIFY Changed)
    Q_PROPERTY(double pixelsPerUnit READ PixelsPerUnit NOTIFY Changed)
    Q_PROPERTY(QQuickItem* root READ Root CONSTANT)

public:
    Display();

    bool IsLandscape() const;
    double PixelsPerUnit() const;
    QQuickItem* Root() const;

signals:
    void Changed();
};
