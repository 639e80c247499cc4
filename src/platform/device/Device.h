#pragma once

#include <QString>
#include <QUrl>
#include <functional>

/// What the app asks of the machine that it runs on.
class Device {
public:
    virtual ~Device() = default;

    virtual QString Name() const = 0;
    /// A code such as "sv" or "de-AT".
    virtual QString Language() const = 0;
    virtual double DotsPerInch() const = 0;
    virtual QString PictureFolder() const = 0;

    virtual bool HasVibrator() const = 0;
    virtual void Vibrate(int milliseconds) = 0;

    /// An integer of the system's settings. Throws when there is no such setting.
    virtual int SystemSetting(const QString& name) const = 0;
    virtual void AllowRotation(bool allowed) = 0;
    virtual void KeepAwake() = 0;

    virtual bool HasPermission(const QString& permission) const = 0;
    virtual void RequestPermission(const QString& permission, std::function<void()> granted,
                                   std::function<void()> denied) = 0;

    /// Opens a page in the system's browser, and does not wait for it. `ended` tells on the main thread whether the
    /// opener showed the page: at once when none could be started, otherwise when it has ended.
    virtual void OpenUrl(const QUrl& url, std::function<void(bool opened)> ended) = 0;
    virtual void Quit() = 0;
};
