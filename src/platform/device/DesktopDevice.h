#pragma once

#include "platform/device/Device.h"

/// A desktop computer: no vibrator, every permission granted, and a window that takes any shape.
class DesktopDevice : public Device {
public:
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

    bool OpenUrl(const QUrl& url) override;
    void Quit() override;
};
