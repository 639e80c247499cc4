#pragma once

#include <QtQml/qqmlregistration.h>

#include <QColor>
#include <QJSEngine>
#include <QObject>

class QQmlEngine;

/// The colours of the popup that was styled last, for the parts of controls that carry no tag.
class PopupColors : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QColor window MEMBER window NOTIFY Changed)
    Q_PROPERTY(QColor text MEMBER text NOTIFY Changed)
    Q_PROPERTY(QColor muted MEMBER muted NOTIFY Changed)
    Q_PROPERTY(QColor field MEMBER field NOTIFY Changed)
    Q_PROPERTY(QColor line MEMBER line NOTIFY Changed)
    Q_PROPERTY(QColor accent MEMBER accent NOTIFY Changed)
    Q_PROPERTY(QColor accentText MEMBER accentText NOTIFY Changed)

public:
    /// The current scene's.
    static PopupColors* create(QQmlEngine* = nullptr, QJSEngine* = nullptr);

    /// Takes the colours of the current skin.
    void Refresh();

    QColor window{40, 45, 52};
    QColor text = Qt::white;
    QColor muted{255, 255, 255, 190};  // secondary texts
    QColor field{255, 255, 255, 22};   // the ground of a control or a row
    QColor line{255, 255, 255, 56};
    QColor accent{92, 200, 240};
    QColor accentText = Qt::black;

signals:
    void Changed();

private:
    // Private, so that QML calls `create` instead of making one of its own.
    PopupColors() = default;
};
