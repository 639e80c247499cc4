/*
 * Holds the look and feel as plain fields, together with the names under which they are stored.
 * Optional fields keep "not chosen yet" apart from "off", which leaves the default to whoever
 * reads them. `Stream` has an entry for each field, so a new field needs one there as well to be
 * stored.
 */
#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "platform/nrbf/Nrbf.h"
#include "rules/settings/SerializableColor.h"

/// The stored look and feel.
struct YatzyAppearenceData {
    // In use while players do not take turns; it also fills the slots that `PlayerSkin` still
    // lacks.
    QString Skin;
    // A repair puts 4 in place of a depth outside 0 to `Limits::MaxSkinDepth`.
    int SkinDepth = 0;
    std::optional<SerializableColor> PersonlizedSkinColor;
    std::optional<SerializableColor> PersonlizedTextColor;
    // The skin defaults fill this with their above-bonus colour, and the negative one with their
    // below-bonus colour.
    std::optional<SerializableColor> PersonlizedTextPositiveColor;
    std::optional<SerializableColor> PersonlizedTextNegativeColor;
    std::optional<bool> PersonlizedTextShadow;
    std::optional<bool> PersonlizedTextOutline;
    std::optional<bool> PersonalizedTextLarge;
    std::optional<bool> ShowRightHeaderColumn;
    std::optional<bool> Vibrate;
    std::optional<bool> ShowFireworks;
    std::optional<bool> UsePersonalizedBackgroundImage;
    QString PersonalizedBackgroundImage;
    // May be unset or too short; `Yatzy_Settings::PlayerSkin` brings it to one entry per slot
    // before handing it out.
    std::optional<std::vector<QString>> PlayerSkin;
    std::optional<SerializableColor> PersonlizedShadowColor;
    // A repair clamps this to 0 to 255, so the largest distance is 25.5.
    int PersonalizedOutlineDistance = 0;  // in tenths
    std::optional<bool> PlayWarningSounds;
    std::optional<bool> ShowSummary;
    std::optional<bool> AllowSwipeToChangeSkin;
    QString LanguageCode;  // empty for the device's language
    // From 0 to 255; a repair unsets a value beyond that, where `PersonalizedOutlineDistance` is
    // clamped.
    std::optional<int> GenericTextOutline;
    std::optional<int> GenericTextShadow;
    std::optional<bool> ShowDiceOnActiveColumn;
    std::optional<bool> DifferentColorOnActivePlayerHeader;
    std::optional<bool> ShowIndividualDiceWhenCountAll;
    // Blank stands for the default dice skin, which the getter puts in on reading.
    QString DiceSkin;
    // New slots are filled with the default dice skin, not with `DiceSkin`, unlike the way
    // `PlayerSkin` takes over `Skin`.
    std::optional<std::vector<QString>> PlayerDiceSkin;

    /// No background picture, and the outline distance and shadow colour that go with the two text switches.
    void ResetPersonalizedExtras() {
        PersonalizedBackgroundImage = QStringLiteral("");
        UsePersonalizedBackgroundImage = false;
        // This and the shadow colour are derived from the two text switches, so set the switches
        // first and call this again after changing them. An outline that is on gives 10 tenths, a
        // distance of 1.
        PersonalizedOutlineDistance = PersonlizedTextOutline.value_or(false) ? 10 : 0;
        // The colour is set in both cases; without a shadow its alpha is 0, which makes it fully
        // transparent.
        PersonlizedShadowColor = SerializableColor{QColor(37, 37, 37, PersonlizedTextShadow.value_or(false) ? 50 : 0)};
    }

    // Unset and false are not equal here, so a record with a default filled in differs from one
    // that leaves it open.
    bool operator==(const YatzyAppearenceData&) const = default;

    // clang-format off
    static constexpr auto Stream = nrbf::Class("YatzyAppearenceData",
        nrbf::Member("Skin", &YatzyAppearenceData::Skin),
        nrbf::Member("SkinDepth", &YatzyAppearenceData::SkinDepth),
        nrbf::Member("PersonlizedSkinColor", &YatzyAppearenceData::PersonlizedSkinColor),
        nrbf::Member("PersonlizedTextColor", &YatzyAppearenceData::PersonlizedTextColor),
        nrbf::Member("PersonlizedTextPositiveColor", &YatzyAppearenceData::PersonlizedTextPositiveColor),
        nrbf::Member("PersonlizedTextNegativeColor", &YatzyAppearenceData::PersonlizedTextNegativeColor),
        nrbf::Member("PersonlizedTextShadow", &YatzyAppearenceData::PersonlizedTextShadow),
        nrbf::Member("PersonlizedTextOutline", &YatzyAppearenceData::PersonlizedTextOutline),
        nrbf::Member("PersonalizedTextLarge", &YatzyAppearenceData::PersonalizedTextLarge),
        nrbf::Member("ShowRightHeaderColumn", &YatzyAppearenceData::ShowRightHeaderColumn),
        nrbf::Member("Vibrate", &YatzyAppearenceData::Vibrate),
        nrbf::Member("ShowFireworks", &YatzyAppearenceData::ShowFireworks),
        nrbf::Member("UsePersonalizedBackgroundImage", &YatzyAppearenceData::UsePersonalizedBackgroundImage),
        nrbf::Member("PersonalizedBackgroundImage", &YatzyAppearenceData::PersonalizedBackgroundImage),
        nrbf::Member("PlayerSkin", &YatzyAppearenceData::PlayerSkin),
        nrbf::Member("PersonlizedShadowColor", &YatzyAppearenceData::PersonlizedShadowColor),
        nrbf::Member("PersonalizedOutlineDistance", &YatzyAppearenceData::PersonalizedOutlineDistance),
        nrbf::Member("PlayWarningSounds", &YatzyAppearenceData::PlayWarningSounds),
        nrbf::Member("ShowSummary", &YatzyAppearenceData::ShowSummary),
        nrbf::Member("AllowSwipeToChangeSkin", &YatzyAppearenceData::AllowSwipeToChangeSkin),
        nrbf::Member("LanguageCode", &YatzyAppearenceData::LanguageCode),
        nrbf::Member("GenericTextOutline", &YatzyAppearenceData::GenericTextOutline),
        nrbf::Member("GenericTextShadow", &YatzyAppearenceData::GenericTextShadow),
        nrbf::Member("ShowDiceOnActiveColumn", &YatzyAppearenceData::ShowDiceOnActiveColumn),
        nrbf::Member("DifferentColorOnActivePlayerHeader", &YatzyAppearenceData::DifferentColorOnActivePlayerHeader),
        nrbf::Member("ShowIndividualDiceWhenCountAll", &YatzyAppearenceData::ShowIndividualDiceWhenCountAll),
        nrbf::Member("DiceSkin", &YatzyAppearenceData::DiceSkin),
        nrbf::Member("PlayerDiceSkin", &YatzyAppearenceData::PlayerDiceSkin));
    // clang-format on
};
