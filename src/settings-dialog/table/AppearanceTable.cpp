// The page of skins, display, feedback and language.
#include "game/GameController_Game.h"
#include "look/GlobalParameters.h"
#include "look/skins/ActiveSkin.h"
#include "platform/text/Translator.h"
#include "settings-dialog/color/ColorTriangle.h"
#include "settings-dialog/pictures/FileBrowser.h"
#include "settings-dialog/table/Setting.h"

namespace {

using S = Yatzy_Settings;
using G = GameState;
using eTarget = ColorTriangle::eObjectToColorize;

/// The steps of the personal shadow's opacity.
constexpr int ShadowStep = 5;

// Decides between two groups of rows: `PersonalColorRows` uses it as it is and
// `NotPersonalColorRows` negated, so one of the two is shown at a time. The answer comes from the
// current skin; the settings parameter is there only to fit the form of a condition.
bool IsPersonal(S&) {
    return CurrentSkin().PersonalizedSkin;
}

// The names must stay in the order of `Skins`, because the chosen position goes to `SetSkin` as an
// index.
std::vector<Option> SkinNames() {
    QStringList names;
    for (const Skin& skin : ActiveSkin::Instance()->Skins)
        names << skin.Name();
    return Numbered(names);
}

// The skin dropdown reads and writes through `ActiveSkin` and ignores the settings passed to it,
// as do the previous and next buttons. The sliders for depth, outline and shadow write to the
// settings themselves, and so have to raise `SkinChanged`. Rows without a getter and setter hold
// no value: they act through `Does` or are only shown and hidden.
std::vector<Setting> Skins() {
    const auto position = [](S&) { return ActiveSkin::Instance()->Position(); };
    const auto select = [](S&, int index) { ActiveSkin::Instance()->SetSkin(index); };
    return {
        Setting("SkinsDropdown", position, select).Among(SkinNames).Logs("Dropdown_Skin_Changed"),
        Setting("PreviousSkinButton")
            .Does([] { ActiveSkin::Instance()->SetPreviousSkin(); })
            .Logs("Button_PreviousSkin_Pressed"),
        Setting("NextSkinButton").Does([] { ActiveSkin::Instance()->SetNextSkin(); }).Logs("Button_NextSkin_Pressed"),
        Setting("SkinPerPlayerHint").ShownIf(&S::PlayersTakeTurns),
        Setting("AllowSwipeToChangeSkin", &S::AllowSwipeToChangeSkin, &S::SetAllowSwipeToChangeSkin),
        Setting("SkinDepthSlider", &S::SkinDepth, &S::SetSkinDepth)
            .Raises(&G::SkinChanged)
            .Logs("Slider_SkinDepth_Changed"),
        Setting("NotPersonalColorRows").ShownIf(std::not_fn(IsPersonal)),
        Setting("GenericTextOutlineSlider", &S::GenericTextOutline, &S::SetGenericTextOutline)
            .Raises(&G::SkinChanged)
            .Logs("Slider_GenericTextOutline_Changed"),
        Setting("GenericTextShadowSlider", &S::GenericTextShadow, &S::SetGenericTextShadow)
            .Raises(&G::SkinChanged)
            .Logs("Slider_GenericTextShadow_Changed"),
    };
}

// One slider drives two settings. Distance 3 stores 3 and switches the outline on; distance 0
// stores 0 and switches it off, so the two can't disagree when set from here.
void SetPersonalOutline(S& settings, int distance) {
    settings.SetPersonalizedOutlineDistance(distance);
    settings.SetPersonlizedTextOutline(distance != 0);
}

// The slider's position isn't stored but derived from the colour's alpha: 120 is step 24. An alpha
// between two steps, such as 123, also reads as 24 and becomes 120 once that step is written.
int PersonalShadow(S& settings) {
    return settings.PersonlizedShadowColor().alpha() / ShadowStep;
}

// The inverse of `PersonalShadow`. The grey is fixed and only its opacity varies. Steps must lie
// from 0 to 51, since 51 * 5 = 255 is the highest alpha that a colour takes. Step 0 also switches
// the shadow off.
void SetPersonalShadow(S& settings, int steps) {
    settings.SetPersonlizedShadowColor(QColor(37, 37, 37, steps * ShadowStep));
    settings.SetPersonlizedTextShadow(steps != 0);
}

// The button shows the colour that it edits, and has no setter because the picker does the
// storing. `color` and `target` must name the same colour: the first tints the button, the second
// tells the picker what to open on. The getter is a pointer to a member of `AppearanceSettings`,
// the base class that declares these colours.
Setting ColorButton(const char* name, QColor (AppearanceSettings::*color)() const, eTarget target) {
    return Setting(name).Tinted(color).Does([target] { ColorTriangle::Instance()->OpenPanel(target); });
}

// The background dropdown edits a yes-or-no setting, so its two terms must stay in this order:
// colour for no, image for yes. The same setting decides which button is shown, the one that opens
// the colour picker or the one that opens the picture browser.
std::vector<Setting> PersonalSkin() {
    return {
        Setting("PersonalColorRows").ShownIf(IsPersonal),
        Setting("BackgroundDropdown", &S::UsePersonalizedBackgroundImage, &S::SetUsePersonalizedBackgroundImage)
            .Among(Terms({"Settings_Background_Color", "Settings_Background_Image"}))
            .Raises(&G::BackgroundChanged)
            .SavedAtOnce(),
        ColorButton("BackgroundColorButton", &S::PersonlizedSkinColor, eTarget::Background)
            .Logs("Button_SelectBackgroundColor_Pressed")
            .ShownIf(std::not_fn(&S::UsePersonalizedBackgroundImage)),
        Setting("BackgroundImageButton")
            .Does([] { FileBrowser::Instance()->ViewImages(); })
            .Logs("Button_SelectBackgroundImage_Pressed")
            .ShownIf(&S::UsePersonalizedBackgroundImage),
        ColorButton("TextColorButton", &S::PersonlizedTextColor, eTarget::TextNormal)
            .Logs("Button_SelectTextColor_Pressed"),
        ColorButton("PositiveTextColorButton", &S::PersonlizedTextPositiveColor, eTarget::TextPositive)
            .Logs("Button_SelectPositiveTextColor_Pressed"),
        ColorButton("NegativeTextColorButton", &S::PersonlizedTextNegativeColor, eTarget::TextNegative)
            .Logs("Button_SelectNegativeTextColor_Pressed"),
        Setting("PersonalizedTextOutlineSlider", &S::PersonalizedOutlineDistance, SetPersonalOutline)
            .Raises(&G::SkinChanged)
            .Logs("Slider_PersonalizedTextOutline_Changed"),
        Setting("PersonalizedTextShadowSlider", PersonalShadow, SetPersonalShadow)
            .Raises(&G::SkinChanged)
            .Logs("Slider_PersonalizedTextShadow_Changed"),
    };
}

// Rows raise the flag for what they affect, such as `TextSizeChanged` or `DiceVisibilityChanged`;
// `ShowIndividualDiceWhenCountAll` raises none. The totals' switch has to be inverted both in its
// getter and in its setter: switched on, it stores false for `ShowSummary`, which then reads back
// as on. With only one of them inverted, the switch would contradict what was just chosen.
std::vector<Setting> Display() {
    // The switch is on while the totals are hidden.
    const auto hideTotals = [](S& settings, bool hides) { settings.SetShowSummary(!hides); };
    return {
        Setting("PersonalizedTextLarge", &S::PersonalizedTextLarge, &S::SetPersonalizedTextLarge)
            .Raises(&G::TextSizeChanged)
            .Logs("Toggle_PersonalizedTextLarge"),
        Setting("ShowHeaderOnBothSides", &S::ShowRightHeaderColumn, &S::SetShowRightHeaderColumn)
            .Raises(&G::RightHeaderVisibilityChanged)
            .Logs("Toggle_ShowHeaderOnBothSides"),
        Setting("ShowSummaries", std::not_fn(&S::ShowSummary), hideTotals)
            .Raises(&G::SkinChanged)
            .Logs("ShowSummaries"),
        Setting("DifferentColorOnActivePlayerHeader", &S::DifferentColorOnActivePlayerHeader,
                &S::SetDifferentColorOnActivePlayerHeader)
            .Raises(&G::SkinChanged),
        Setting("ShowDiceOnActiveColumn", &S::ShowDiceOnActiveColumn, &S::SetShowDiceOnActiveColumn)
            .Raises(&G::DiceVisibilityChanged),
        Setting("ShowIndividualDiceWhenCountAll", &S::ShowIndividualDiceWhenCountAll,
                &S::SetShowIndividualDiceWhenCountAll),
    };
}

// These rows raise no flag on the game state; they only store their value.
std::vector<Setting> Feedback() {
    return {
        Setting("Vibrate", &S::Vibrate, &S::SetVibrate).Labelled(GlobalParameters::OnVibrate).Logs("Toggle_Vibrate"),
        Setting("PlayWarningSounds", &S::PlayWarningSounds, &S::SetPlayWarningSounds).Logs("Toggle_PlayWarningSounds"),
        Setting("ShowFireworks", &S::ShowFireworks, &S::SetShowFireworks).Logs("Toggle_ShowFireworks"),
    };
}

/// The first line, an empty code, is the device's language. Every other is named in its own words.
Setting Language() {
    // The position in this list is the position in the dropdown, so `names` is built from it in
    // the same order. If the translator offered "de" and "sv", position 0 would be the device's
    // language and position 2 "sv".
    const QStringList codes = QStringList("") + Translator::Languages();
    QStringList names;
    for (const QString& code : codes)
        names << "Settings_Language_" + (code.isEmpty() ? "Default" : code);

    // Both functions keep their own copy of the codes, because they are called after this function
    // has returned. A stored code that is not in the list gives position -1.
    const auto get = [codes](S& settings) { return int(codes.indexOf(settings.LanguageCode())); };
    const auto set = [codes](S& settings, int position) { settings.SetLanguageCode(codes.at(position)); };
    return Setting("LanguageDropdown", get, set)
        .Among(Terms(names))
        .Does([] { GameController_Game::Instance()->SetLanguage(); })
        .Raises(&G::PageChanged)
        .SavedAtOnce();
}

}  // namespace

std::vector<Setting> AppearanceTable() {
    // `Language` makes a single row, so it is wrapped in a list to be joined with the others.
    return Joined({{Language()}, Skins(), PersonalSkin(), Display(), Feedback()});
}
