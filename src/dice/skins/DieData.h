#pragma once

#include <QtQml/qqmlregistration.h>

#include <vector>

#include "dice/skins/DieSet.h"
#include "platform/scene/Component.h"

/// The dice skins, and the one that the dice wear.
class DieData : public Component, public Singleton<DieData> {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    const std::vector<DieSet> dieSet = DieSet::BuiltIn();

    /// 0 for a name that no skin has.
    int GetSkinIndex(const QString& DiceSkin) const;
    const DieSet& Applied() const { return dieSet[applied]; }

    /// Puts the skin of the settings on the dice and the lights.
    void ChangeDiceSkin();
    /// These two change the setting and apply it, but do not write the settings file.
    void SetPreviousDiceSkin() { StepDiceSkin(-1); }
    void SetNextDiceSkin() { StepDiceSkin(1); }

private:
    void StepDiceSkin(int step);

    int applied = 0;
};
