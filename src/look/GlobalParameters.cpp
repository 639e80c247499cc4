/*
 * Supplies the values of named parameters in translated texts. The object registers itself as a
 * provider in Awake and withdraws in its destructor, and lookups in between go through
 * GetParameterValue.
 */
#include "look/GlobalParameters.h"

#include <QCoreApplication>

#include "rules/settings/Yatzy_Settings.h"

GlobalParameters::~GlobalParameters() {
    Scene::Current().Texts().RemoveProvider(this);
}

void GlobalParameters::Awake() {
    Scene::Current().Texts().AddProvider(this);
}

std::optional<QString> GlobalParameters::GetParameterValue(const QString& ParamName) const {
    // The table is built once and holds terms, not translations, so each lookup is translated
    // afresh. GAMETYPE is kept out of it because its term depends on the settings.
    static const QHash<QString, QString> terms{
        {"YATZY", "Game_Yatzy"},
        {"YATZYFORCED", "Game_Yatzy_Forced"},
        {"YAHTZEE", "Game_Yahtzee"},
        {"YAHTZEEFORCED", "Game_Yahtzee_Forced"},
        {"MAXI", "Game_Maxi"},
        {"MAXIFORCED", "Game_Maxi_Forced"},
        {"SHEET", "Settings_ScoreASheet"},
    };
    if (ParamName == "VERSION")
        return Version();
    if (ParamName == "GAMETYPE")
        return Translate(FamilyTerm());
    // A name that is not known gives null, not an empty text.
    return terms.contains(ParamName) ? std::optional(Translate(terms[ParamName])) : std::nullopt;
}

QString GlobalParameters::Version() {
    return QCoreApplication::applicationVersion();
}

QString GlobalParameters::FamilyTerm() {
    const Yatzy_Settings* settings = Yatzy_Settings::Instance();
    return settings->IsYatzy() ? "Game_Yatzy" : settings->IsMaxi() ? "Game_Maxi" : "Game_Yahtzee";
}

QString GlobalParameters::OnVibrate() {
    return Scene::Current().Hardware().HasVibrator() ? "Settings_Vibrate" : "Settings_AudioClick";
}
