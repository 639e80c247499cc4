#pragma once

#include <QQuickItem>
#include <QUrl>

/// A part of the screen that is built only when it is first needed: when `Instance()` asks for one of the classes that
/// it provides, or at `Build()`. It holds the part's place in the stacking order, and the part fills it.
class Deferred : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl source MEMBER source REQUIRED)
    Q_PROPERTY(QStringList provides MEMBER provides)

public:
    bool Provides(const char* className) const { return !isBuilt && provides.contains(QLatin1String(className)); }

    /// Builds the part unless it exists, and wakes and starts its components.
    void Build();

protected:
    void componentComplete() override;

private:
    QUrl source;
    QStringList provides;
    bool isBuilt = false;
};
