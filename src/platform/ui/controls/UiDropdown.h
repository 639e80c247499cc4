#pragma once

#include "platform/ui/UiPressArea.h"

/// A choice of one among several texts, whose list a click opens.
class UiDropdown : public UiPressArea {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList options READ Options NOTIFY StateChanged)
    Q_PROPERTY(int value READ Value NOTIFY StateChanged)
    Q_PROPERTY(QString caption READ Caption NOTIFY StateChanged)
    Q_PROPERTY(bool open READ IsOpen WRITE SetOpen NOTIFY OpenChanged)

public:
    explicit UiDropdown(QQuickItem* parent = nullptr);

    const QStringList& Options() const { return options; }
    void SetOptions(const QStringList& texts);
    int Value() const { return value; }
    void SetValue(int position);
    QString Caption() const { return options.value(value); }
    bool IsOpen() const { return open; }
    void SetOpen(bool isOpen);

    /// The user's pick from the open list.
    Q_INVOKABLE void choose(int position);

signals:
    /// The user picked another option. `SetValue` is silent.
    void ValueChanged(int position);
    void StateChanged();
    void OpenChanged();

private:
    QStringList options;
    int value = 0;
    bool open = false;
};
