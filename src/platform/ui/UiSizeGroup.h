#pragma once

#include <QQuickItem>
#include <climits>
#include <vector>

class UiText;

/// Texts that look alike side by side: each is fitted into its box alone, and then all are drawn at the smallest of
/// those sizes. Only shown texts count. Texts join through their `sizeGroup`.
class UiSizeGroup : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT

public:
    using QQuickItem::QQuickItem;

    /// The size that the members share, or `INT_MAX` while none is shown.
    int Size();

    void Join(UiText* member);
    void Leave(UiText* member);
    /// A member was fitted anew, or was shown or hidden.
    void Restale();

protected:
    void updatePolish() override { Size(); }

private:
    std::vector<UiText*> members;
    int size = INT_MAX;
    bool isStale = false;
};
