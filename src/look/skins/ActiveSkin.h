#pragma once

#include <vector>

#include "look/skins/Skin.h"
#include "platform/scene/Component.h"

/// Owns the skins and knows the current one. Every selection stores its ID in the settings, without saving them, and
/// asks the game screen to apply it.
class ActiveSkin : public Component, public Singleton<ActiveSkin> {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit ActiveSkin(QObject* parent = nullptr);
    void Awake() override;

    /// By ID, whatever its case. An unknown one selects the first skin.
    void SetSkin(const QString& skin);
    /// By position. One outside the list selects the first skin.
    void SetSkin(int skinIndex);
    /// Each gives the new position.
    int SetNextSkin() { return Select((Position() + 1) % Count()); }
    int SetPreviousSkin() { return Select((Position() + Count() - 1) % Count()); }
    int Position() const { return int(TheSkin - Skins.data()); }

    const std::vector<Skin> Skins;
    const Skin* const DefaultSkin = &Skins.front();
    const Skin* TheSkin = DefaultSkin;

private:
    int Count() const { return int(Skins.size()); }
    int Select(int position);
};

/// Short for `*ActiveSkin::Instance()->TheSkin`.
const Skin& CurrentSkin();
