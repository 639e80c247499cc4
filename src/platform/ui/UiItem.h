#pragma once

#include <QQuickItem>
#include <vector>

/// A screen object. Its tag tells the styling code what kind of thing it is.
class UiItem : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString tag MEMBER tag)

public:
    using QQuickItem::QQuickItem;

    QString tag;

protected:
    /// Stores `value` and returns true, unless `member` holds it already.
    template <class T>
    static bool Change(T& member, const T& value) {
        return member != value && (member = value, true);
    }
};

/// Every T at or below `root`, shown or not, in the order of drawing. With a tag, only those that carry it.
template <class T>
std::vector<T*> FindAll(QQuickItem* root, const QString& tag = {}) {
    std::vector<T*> found;
    const auto visit = [&](const auto& self, QQuickItem* item) -> void {
        if (T* match = qobject_cast<T*>(item); match && (tag.isEmpty() || match->tag == tag))
            found.push_back(match);
        for (QQuickItem* child : item->childItems())
            self(self, child);
    };
    visit(visit, root);
    return found;
}

/// The rectangle that `item` covers, in the units of `space`.
inline QRectF AreaIn(const QQuickItem* space, const QQuickItem* item) {
    return item->mapRectToItem(space, QRectF(QPointF(), item->size()));
}
