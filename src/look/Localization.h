#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/UiText.h"

/// Shows a text that brings its own three languages, in the device's. For what is seen before the settings are read.
class Localization : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString english MEMBER english)
    Q_PROPERTY(QString swedish MEMBER swedish)
    Q_PROPERTY(QString german MEMBER german)
    SCREEN_OBJECT(UiText, text)

public:
    using Component::Component;

    void Awake() override {
        const QString language = Scene::Current().Hardware().Language().left(2);
        const QString chosen = language == "de" ? german : language == "sv" ? swedish : english;
        if (!chosen.isEmpty() || !english.isEmpty())
            text->SetText(chosen.isEmpty() ? english : chosen);
    }

private:
    QString english;
    QString swedish;
    QString german;
};
