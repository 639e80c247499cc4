#pragma once

#include "platform/scene/Component.h"
#include "platform/text/Translator.h"

/// Gives translations the names of the game types and the app's version, as %GAMETYPE%, %VERSION% and their kin.
class GlobalParameters : public Component, public ParameterProvider {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;
    ~GlobalParameters() override;
    void Awake() override;

    std::optional<QString> GetParameterValue(const QString& ParamName) const override;

    static QString Version();
    /// The term that names the rule family being played.
    static QString FamilyTerm();
    /// The term that labels the feedback setting: a vibration where the device can, else a click.
    static QString OnVibrate();
};
