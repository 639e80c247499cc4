#pragma once

#include <QObject>

#include "platform/device/Device.h"

/// A desktop computer: no vibrator, every permission granted, and a window that takes any shape.
class DesktopDevice : public Device {
public:
    /// `opener` is the program that opens a page, looked for on the PATH unless it is a path. Without it the system
    /// finds its own way.
    explicit DesktopDevice(QString opener = "xdg-open") : opener(std::move(opener)) {}
    ~DesktopDevice() override;

    QString Name() const override;
    QString Language() const override;
    double DotsPerInch() const override;
    QString PictureFolder() const override;

    bool HasVibrator() const override { return false; }
    void Vibrate(int) override {}

    int SystemSetting(const QString& name) const override;
    void AllowRotation(bool) override {}
    void KeepAwake() override {}

    bool HasPermission(const QString&) const override { return true; }
    void RequestPermission(const QString&, std::function<void()> granted, std::function<void()>) override { granted(); }

    void OpenUrl(const QUrl& url, std::function<void(bool opened)> ended) override;
    void Quit() override;

private:
    QString opener;
    QObject openers;  // the parent of those that still run
};
