#pragma once

#include <QColor>
#include <QString>
#include <optional>

#include "rules/settings/YatzyAppearenceData.h"

/// How the personalised skin looks before the user changes it.
struct PersonalizedSkinDefaults {
    QColor Background_Color;
    QColor Text_Color;
    QColor Text_BelowBonus_Color;
    QColor Text_AboveBonus_Color;
    bool TextOutline = false;
    bool TextShadow = false;

    void ApplyTo(YatzyAppearenceData& look) const {
        look.PersonlizedSkinColor = SerializableColor::Of(Background_Color);
        look.PersonlizedTextColor = SerializableColor::Of(Text_Color);
        look.PersonlizedTextNegativeColor = SerializableColor::Of(Text_BelowBonus_Color);
        look.PersonlizedTextPositiveColor = SerializableColor::Of(Text_AboveBonus_Color);
        look.PersonlizedTextOutline = TextOutline;
        look.PersonlizedTextShadow = TextShadow;
    }
};

/// What the settings need to know of the skins for a first start or a conversion.
struct SkinDefaults {
    QString DefaultSkinID = QStringLiteral("MaterialMetal");
    std::optional<PersonalizedSkinDefaults> Personalized;
};
