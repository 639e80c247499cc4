#pragma once

#include "game/end/FireworksView.h"
#include "platform/scene/Component.h"

/// The fireworks at the end of a game. They are built when they first run, and cost nothing once they are over.
class Fireworks : public Component, public Singleton<Fireworks> {
    Q_OBJECT
    QML_ELEMENT
    SCREEN_OBJECT(FireworksView, fireworksObject)
    // The night sky. It stays for as long as the end-of-game popup does, whose backdrop it is.
    SCREEN_OBJECT(QQuickItem, fireworksBackground)

public:
    static constexpr int AnimationTime = 12;  // seconds

    using Component::Component;

    /// Does nothing when the settings have fireworks switched off.
    static void StartFireworks();
    static void StopFireworks();

private:
    void Play();

    Task running;
};
