/*
 * Reads the skins from the program's resources once, at construction, and keeps a pointer to the
 * current one, which CurrentSkin() hands out. Requests by ID, by position or from the settings'
 * SkinRequested signal all end in Select, which moves the pointer, writes the ID to the settings
 * and flags the change in GameState.
 */
#include "look/skins/ActiveSkin.h"

#include <QDir>
#include <QJsonDocument>
#include <algorithm>

#include "rules/GameState.h"
#include "rules/settings/Yatzy_Settings.h"

namespace {

/// In the order of the files' names.
std::vector<Skin> ReadSkins() {
    std::vector<Skin> skins;
    for (const QFileInfo& entry : QDir(":/skins").entryInfoList({"*.json"}, QDir::Files, QDir::Name)) {
        if (QFile file(entry.filePath()); file.open(QFile::ReadOnly))
            skins.emplace_back(QJsonDocument::fromJson(file.readAll()).object());
    }
    // At least one skin is a precondition for the rest: DefaultSkin takes `Skins.front()`, and
    // Select falls back to position 0.
    if (skins.empty())
        qFatal("The program was built without skins.");
    return skins;
}

PersonalizedSkinDefaults FirstColorsOf(const Skin& skin) {
    return {.Background_Color = skin.Background_Color,
            .Text_Color = skin.Text.Color,
            .Text_BelowBonus_Color = skin.Text_BelowBonus.Color,
            .Text_AboveBonus_Color = skin.Text_AboveBonus.Color,
            .TextOutline = skin.Text.Outline.x() > 0,
            .TextShadow = skin.Text.Shadow.x() > 0};
}

}  // namespace

ActiveSkin::ActiveSkin(QObject* parent) : Component(parent), Skins(ReadSkins()) {}

void ActiveSkin::Awake() {
    SkinDefaults defaults{DefaultSkin->ID, {}};
    // The first personalised skin supplies the user's starting colours. Without one, they stay
    // default-constructed.
    if (const auto personal = std::ranges::find_if(Skins, &Skin::PersonalizedSkin); personal != Skins.end())
        defaults.Personalized = FirstColorsOf(*personal);
    Yatzy_Settings* settings = Yatzy_Settings::Instance();
    settings->SetSkinDefaults(defaults);
    On(settings, &Yatzy_Settings::SkinRequested, [this](const QString& id) { SetSkin(id); });
}

void ActiveSkin::SetSkin(const QString& skin) {
    const auto match =
        std::ranges::find_if(Skins, [&](const Skin& each) { return each.ID.compare(skin, Qt::CaseInsensitive) == 0; });
    // With no match this is the end position, which Select treats as out of range. Of five skins,
    // an unknown ID gives 5 and so selects 0.
    Select(int(match - Skins.begin()));
}

void ActiveSkin::SetSkin(int skinIndex) {
    Log::Always("VelmorrinV2: Set Skin {0}", skinIndex);
    Select(skinIndex);
}

int ActiveSkin::Select(int position) {
    // The pointer stays valid because `Skins` is const and never reallocates.
    TheSkin = &Skins[position >= 0 && position < Count() ? position : 0];
    Yatzy_Settings::Instance()->SetSkin(TheSkin->ID);
    GameState::Instance()->SkinChanged = true;
    return Position();
}

const Skin& CurrentSkin() {
    return *ActiveSkin::Instance()->TheSkin;
}
