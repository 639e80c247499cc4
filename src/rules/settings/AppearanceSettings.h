/*
 * Gives typed access to the appearance part of the settings record, reading and writing it
 * directly with no second copy. Many stored fields are optional, and each getter supplies the
 * default for an empty one, so reading never changes the record. A setter stores an explicit
 * value, after which the default no longer plays a part. Nothing here saves the record or
 * announces a change.
 */
#pragma once

#include <QColor>
#include <QString>
#include <optional>

#include "rules/settings/YatzySettingsDataV3.h"

/// The look-and-feel properties of `Yatzy_Settings`, with their defaults. They belong to this device alone.
class AppearanceSettings {
public:
    // The language code and the skin depth are plain fields without a fallback: what the record
    // holds is returned as it is.
    QString LanguageCode() const { return data.Appearence.LanguageCode; }
    void SetLanguageCode(const QString& text) { data.Appearence.LanguageCode = text; }
    int SkinDepth() const { return data.Appearence.SkinDepth; }
    void SetSkinDepth(int value) { data.Appearence.SkinDepth = value; }
    // Swiping, the summary and the coloured header of the active player are on until the record
    // says otherwise.
    bool AllowSwipeToChangeSkin() const { return data.Appearence.AllowSwipeToChangeSkin.value_or(true); }
    void SetAllowSwipeToChangeSkin(bool on) { data.Appearence.AllowSwipeToChangeSkin = on; }
    bool ShowSummary() const { return data.Appearence.ShowSummary.value_or(true); }
    void SetShowSummary(bool on) { data.Appearence.ShowSummary = on; }
    bool DifferentColorOnActivePlayerHeader() const {
        return data.Appearence.DifferentColorOnActivePlayerHeader.value_or(true);
    }
    void SetDifferentColorOnActivePlayerHeader(bool on) { data.Appearence.DifferentColorOnActivePlayerHeader = on; }
    // Off when the record is silent. Converting a settings file of the first generation writes
    // true for a missing value, so this fallback does not apply to those records.
    bool ShowRightHeaderColumn() const { return data.Appearence.ShowRightHeaderColumn.value_or(false); }
    void SetShowRightHeaderColumn(bool on) { data.Appearence.ShowRightHeaderColumn = on; }
    bool ShowDiceOnActiveColumn() const { return data.Appearence.ShowDiceOnActiveColumn.value_or(false); }
    void SetShowDiceOnActiveColumn(bool on) { data.Appearence.ShowDiceOnActiveColumn = on; }
    bool ShowIndividualDiceWhenCountAll() const {
        return data.Appearence.ShowIndividualDiceWhenCountAll.value_or(false);
    }
    void SetShowIndividualDiceWhenCountAll(bool on) { data.Appearence.ShowIndividualDiceWhenCountAll = on; }
    bool PersonalizedTextLarge() const { return data.Appearence.PersonalizedTextLarge.value_or(false); }
    void SetPersonalizedTextLarge(bool on) { data.Appearence.PersonalizedTextLarge = on; }
    // As with the right header column, false here meets a true written by the conversion of
    // first-generation files; the same goes for ShowFireworks.
    bool Vibrate() const { return data.Appearence.Vibrate.value_or(false); }
    void SetVibrate(bool on) { data.Appearence.Vibrate = on; }
    bool PlayWarningSounds() const { return data.Appearence.PlayWarningSounds.value_or(false); }
    void SetPlayWarningSounds(bool on) { data.Appearence.PlayWarningSounds = on; }
    bool ShowFireworks() const { return data.Appearence.ShowFireworks.value_or(false); }
    void SetShowFireworks(bool on) { data.Appearence.ShowFireworks = on; }
    // Outline and shadow both start from 30 when nothing is stored. A stored 0 is a value of its
    // own and is returned as 0.
    int GenericTextOutline() const { return data.Appearence.GenericTextOutline.value_or(30); }
    void SetGenericTextOutline(int value) { data.Appearence.GenericTextOutline = value; }
    int GenericTextShadow() const { return data.Appearence.GenericTextShadow.value_or(30); }
    void SetGenericTextShadow(int value) { data.Appearence.GenericTextShadow = value; }
    // Read-only at this level: the skin is stored in the same record, but this class offers no
    // setter for it.
    QString GlobalSkin() const { return data.Appearence.Skin; }

    // The personalised skin.
    QColor PersonlizedSkinColor() const { return ColorOf(data.Appearence.PersonlizedSkinColor); }
    // Colours are converted to their storable form on the way in; ColorOf makes the way back.
    void SetPersonlizedSkinColor(const QColor& color) {
        data.Appearence.PersonlizedSkinColor = SerializableColor::Of(color);
    }
    QColor PersonlizedTextColor() const { return ColorOf(data.Appearence.PersonlizedTextColor); }
    void SetPersonlizedTextColor(const QColor& color) {
        data.Appearence.PersonlizedTextColor = SerializableColor::Of(color);
    }
    QColor PersonlizedTextPositiveColor() const { return ColorOf(data.Appearence.PersonlizedTextPositiveColor); }
    void SetPersonlizedTextPositiveColor(const QColor& color) {
        data.Appearence.PersonlizedTextPositiveColor = SerializableColor::Of(color);
    }
    QColor PersonlizedTextNegativeColor() const { return ColorOf(data.Appearence.PersonlizedTextNegativeColor); }
    void SetPersonlizedTextNegativeColor(const QColor& color) {
        data.Appearence.PersonlizedTextNegativeColor = SerializableColor::Of(color);
    }
    QColor PersonlizedShadowColor() const { return ColorOf(data.Appearence.PersonlizedShadowColor); }
    void SetPersonlizedShadowColor(const QColor& color) {
        data.Appearence.PersonlizedShadowColor = SerializableColor::Of(color);
    }
    bool PersonlizedTextShadow() const { return data.Appearence.PersonlizedTextShadow.value_or(false); }
    void SetPersonlizedTextShadow(bool on) { data.Appearence.PersonlizedTextShadow = on; }
    bool PersonlizedTextOutline() const { return data.Appearence.PersonlizedTextOutline.value_or(false); }
    void SetPersonlizedTextOutline(bool on) { data.Appearence.PersonlizedTextOutline = on; }
    // Kept as a whole number in tenths of the offset that PersonalizedOutline_X returns.
    int PersonalizedOutlineDistance() const { return data.Appearence.PersonalizedOutlineDistance; }
    void SetPersonalizedOutlineDistance(int value) { data.Appearence.PersonalizedOutlineDistance = value; }
    // The switch and the image below are separate fields: setting one leaves the other alone, so
    // the image text survives while its use is off.
    bool UsePersonalizedBackgroundImage() const {
        return data.Appearence.UsePersonalizedBackgroundImage.value_or(false);
    }
    void SetUsePersonalizedBackgroundImage(bool on) { data.Appearence.UsePersonalizedBackgroundImage = on; }
    QString PersonalizedBackgroundImage() const { return data.Appearence.PersonalizedBackgroundImage; }
    void SetPersonalizedBackgroundImage(const QString& text) { data.Appearence.PersonalizedBackgroundImage = text; }
    // The cast comes before the division to keep the fraction: a distance of 25 gives 2.5, where
    // integer division would give 2.
    float PersonalizedOutline_X() const { return static_cast<float>(PersonalizedOutlineDistance()) / 10; }
    // The offset is the same in both directions, so one stored distance serves both.
    float PersonalizedOutline_Y() const { return PersonalizedOutline_X(); }

protected:
    // Protected so that a derived class can reach the whole record, not only its appearance part.
    // The accessors above see any change made there at once.
    YatzySettingsDataV3 data;  // the device's own record

private:
    // Tells two kinds of missing colour apart. With no stored entry the result is opaque black,
    // alpha 255; with an entry that holds no colour it is fully transparent, alpha 0.
    static QColor ColorOf(const std::optional<SerializableColor>& stored) {
        return stored ? stored->TheColor.value_or(QColor(0, 0, 0, 0)) : QColor(0, 0, 0, 255);
    }
};
