#pragma once

#include <QQmlComponent>

#include "platform/ui/UiItem.h"

/// Rows made from one template, as children of a container that lays them out.
class UiList : public UiItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlComponent* rowTemplate MEMBER rowTemplate REQUIRED)
    Q_PROPERTY(QQuickItem* container MEMBER container REQUIRED)

public:
    using UiItem::UiItem;

    /// Adds a row at the end, and gives the row if it is a T, else the first T that it holds: usually its component.
    template <class T>
    T* Add() {
        QQuickItem* row = AddRow();
        T* itself = qobject_cast<T*>(row);
        return itself ? itself : row->findChild<T*>();
    }

    QQuickItem* AddRow();
    const QList<QQuickItem*>& Rows() const { return rows; }
    /// Safe to call from a handler of one of the rows.
    void Clear();

private:
    QQmlComponent* rowTemplate = nullptr;
    QQuickItem* container = nullptr;
    QList<QQuickItem*> rows;
};
