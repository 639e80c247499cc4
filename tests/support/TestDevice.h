#pragma once

#include <QList>
#include <utility>

#include "platform/device/Device.h"

/// What a test's device answers, and what it has been asked to do.
struct DeviceFacts {
    QString name = "Kitchen";
    QString language = "en";
    QString pictureFolder;
    bool hasVibrator = false;
    std::optional<int> autoRotate = 1;  // empty when the setting cannot be read
    bool hasPermission = true;
    bool grantsPermission = true;
    bool opensUrls = true;  // whether an opener starts, which then runs until `EndOpeners`

    QList<int> vibrations;
    QList<QUrl> openedUrls;
    QList<std::function<void(bool)>> runningOpeners;
    std::optional<bool> rotationAllowed;
    bool hasQuit = false;

    /// Ends the openers that run, as the desktop's event loop reports it some time after the press.
    void EndOpeners(bool opened) {
        for (const std::function<void(bool)>& ended : std::exchange(runningOpeners, {}))
            ended(opened);
    }
};

/// A device that answers from, and takes notes in, its `DeviceFacts`.
class TestDevice : public Device {
public:
    explicit TestDevice(DeviceFacts& facts) : facts(facts) {}

    QString Name() const override { return facts.name; }
    QString Language() const override { return facts.language; }
    double DotsPerInch() const override { return 96; }
    QString PictureFolder() const override { return facts.pictureFolder; }
    bool HasVibrator() const override { return facts.hasVibrator; }
    void Vibrate(int milliseconds) override { facts.vibrations << milliseconds; }
    int SystemSetting(const QString&) const override { return facts.autoRotate.value(); }
    void AllowRotation(bool allowed) override { facts.rotationAllowed = allowed; }
    void KeepAwake() override {}
    bool HasPermission(const QString&) const override { return facts.hasPermission; }
    void OpenUrl(const QUrl& url, std::function<void(bool)> ended) override {
        facts.openedUrls << url;
        if (facts.opensUrls)
            facts.runningOpeners << std::move(ended);
        else
            ended(false);
    }
    void Quit() override { facts.hasQuit = true; }

    void RequestPermission(const QString&, std::function<void()> granted, std::function<void()> denied) override {
        facts.hasPermission = facts.grantsPermission;
        (facts.hasPermission ? granted : denied)();
    }

private:
    DeviceFacts& facts;
};
