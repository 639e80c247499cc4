/*
 * Turns the current skin and the user's settings into colours, outlines and shadows on texts. Most
 * text functions pick a TextRole and pass it to Apply, which swaps in the user's values for a
 * personalised skin and then sets colour, outline and shadow. Counters and placeholders get a
 * colour only. Skin and settings are read afresh on each call and nothing is remembered, so texts
 * must be dressed again after either changes.
 */
#include "look/skins/SkinHelper.h"

#include "look/art/PersonalPicture.h"
#include "look/skins/ActiveSkin.h"
#include "rules/settings/Yatzy_Settings.h"

namespace {

// The strength of an outline or a shadow at which it is as the skin gives it.
constexpr double OwnStrength = 30;

const Yatzy_Settings& Settings() {
    return *Yatzy_Settings::Instance();
}

/// `personalColor` stands in for the role's colour in a personalised skin.
void Apply(UiText* text, const TextRole& role, const QColor& personalColor) {
    // A copy, so that the user's values never reach the skin's own role.
    TextRole look = role;
    if (const Yatzy_Settings& settings = Settings(); CurrentSkin().PersonalizedSkin) {
        const QPointF outline(settings.PersonalizedOutline_X(), settings.PersonalizedOutline_Y());
        look.Color = personalColor;
        // The user's distances replace the role's, but the outline keeps the role's colour. The
        // shadow does the reverse: the user's colour with the role's distance.
        look.Outline = settings.PersonlizedTextOutline() ? outline : QPointF();
        look.Shadow_Color = settings.PersonlizedShadowColor();
        look.Shadow = settings.PersonlizedTextShadow() ? role.Shadow : QPointF();
    }
    text->SetColor(look.Color);
    SkinHelper::SkinOutline(text, look.Outline_Color, look.Outline);
    SkinHelper::SkinShadow(text, look.Shadow_Color, look.Shadow);
}

const TextRole& HeaderRole(bool activePlayer) {
    // The active player's header takes the ordinary text role only while the setting asks for it.
    // Otherwise both kinds of header look alike.
    const bool standsOut = activePlayer && Settings().DifferentColorOnActivePlayerHeader();
    return standsOut ? CurrentSkin().Text : CurrentSkin().Text_Header;
}

void SkinCounter(UiText* text, bool isOn, int column, bool activePlayer) {
    // With three players, column 3 shows its counter and column 4 does not.
    const bool shows = isOn && column <= Settings().NumberOfPlayers();
    text->SetColor(shows ? SkinHelper::ColorOf(HeaderRole(activePlayer)) : QColor(0, 0, 0, 0));
}

}  // namespace

void SkinHelper::SkinOutline(UiText* text, const QColor& color, QPointF distance) {
    const int strength = Settings().GenericTextOutline();
    // At strength 15 a distance of 0.7 becomes 0.35. A personalised skin uses the user's distance
    // unscaled, yet a negative strength still makes the third value below false.
    const double scale = CurrentSkin().PersonalizedSkin ? 1 : strength / OwnStrength;
    text->SetOutline({color, distance * scale, strength >= 0 && distance.x() >= 0});
}

void SkinHelper::SkinShadow(UiText* text, const QColor& color, QPointF distance) {
    const double scale = Settings().GenericTextShadow() / OwnStrength;
    const QPointF scaled = distance * scale;
    // The strength scales both distance and opacity: at 15, (0.7, -1.3) becomes (0.35, -0.65) and
    // WithOpacity gets 0.5. In a personalised skin the distance is scaled too, but the user's
    // colour keeps its own alpha. At strength 0 the distance is null and the third value false.
    text->SetShadow({CurrentSkin().PersonalizedSkin ? color : WithOpacity(color, scale), scaled, !scaled.isNull()});
}

void SkinHelper::SkinRole(UiText* text, const TextRole& role) {
    Apply(text, role, Settings().PersonlizedTextColor());
}

QColor SkinHelper::ColorOf(const TextRole& role) {
    return CurrentSkin().PersonalizedSkin ? Settings().PersonlizedTextColor() : role.Color;
}

void SkinHelper::SkinItem(UiText* text, eValueIndicator ValueIndicator) {
    const Skin& skin = CurrentSkin();
    const Yatzy_Settings& settings = Settings();
    // The personal colour passed along counts only in a personalised skin. The user has no
    // separate leader colour, so a leader shares the positive one with AboveBonus.
    switch (ValueIndicator) {
    case eValueIndicator::Normal: return SkinRole(text, skin.Text);
    case eValueIndicator::BelowBonus: return Apply(text, skin.Text_BelowBonus, settings.PersonlizedTextNegativeColor());
    case eValueIndicator::AboveBonus: return Apply(text, skin.Text_AboveBonus, settings.PersonlizedTextPositiveColor());
    case eValueIndicator::IsLeader:
        return Apply(text, settings.IsSheet() ? skin.Text_IsSheetLeader : skin.Text_IsLeader,
                     settings.PersonlizedTextPositiveColor());
    }
}

void SkinHelper::SkinSheetSummary(UiText* text, eValueIndicator ValueIndicator, bool ActivePlayer) {
    // A summary singles out the leader alone; BelowBonus and AboveBonus look like Normal here.
    if (ValueIndicator == eValueIndicator::IsLeader)
        Apply(text, CurrentSkin().Text_IsSheetLeader, Settings().PersonlizedTextPositiveColor());
    else
        SkinRole(text, HeaderRole(ActivePlayer));
}

void SkinHelper::SkinName(UiText* name, UiText* placeholder, bool ActivePlayer) {
    const Skin& skin = CurrentSkin();
    // A fixed colour could vanish on a background of the user's choice.
    placeholder->SetColor(skin.PersonalizedSkin ? WithOpacity(ColorOf(skin.Text), 0.75)
                                                : skin.Text_Header_Placeholder_Color);
    SkinRole(name, HeaderRole(ActivePlayer));
}

void SkinHelper::SkinSheetThrowCounter(UiText* text, int column, bool ActivePlayer) {
    SkinCounter(text, Settings().ShowRegisteredThrows(), column, ActivePlayer);
}

void SkinHelper::SkinSheetSavedThrowCounter(UiText* text, int column, bool ActivePlayer) {
    SkinCounter(text, Settings().AllowSavedThrows(), column, ActivePlayer);
}

void SkinHelper::SkinText(UiText* text, bool isSheetSummary) {
    SkinRole(text, isSheetSummary ? CurrentSkin().Text_Header : CurrentSkin().Text);
}

void SkinHelper::SkinTab(QQuickItem* popupContentObject) {
    const Skin& skin = CurrentSkin();
    // UseTabTextColor is false by default, so tabs look like other popup texts unless a skin turns
    // it on.
    for (UiText* text : FindAll<UiText>(popupContentObject, SkinnableText))
        SkinRole(text, skin.UseTabTextColor ? skin.Popup_TabText : skin.Popup_Text);
}

void SkinHelper::SetSprite(UiImage* image, const Sprite& sprite, std::optional<QColor> color,
                           std::optional<UiImage::eType> type, std::optional<bool> fillCenter) {
    image->SetSprite(sprite);
    // Images are dressed again and again, so a value left out here keeps what an earlier call or
    // the design set.
    if (color)
        image->SetColor(*color);
    if (type)
        image->SetType(*type);
    if (fillCenter)
        image->SetFillCenter(*fillCenter);
}

Sprite SkinHelper::PersonalPicture() {
    // Both the skin and the user's switch must agree before the picture is loaded. Callers test
    // the result, as an empty sprite means there is none.
    const bool isWanted = CurrentSkin().PersonalizedSkin && Settings().UsePersonalizedBackgroundImage();
    return isWanted ? LoadNewSprite(Settings().PersonalizedBackgroundImage()) : Sprite();
}

QColor SkinHelper::FrameColor() {
    const QColor color = CurrentSkin().SheetFrameColor;
    // Only a colour with all four channels at 0 counts as unset and becomes half-transparent
    // white. A transparent red, for example, is returned as it is.
    return color.rgba() == 0 ? WithOpacity(Qt::white, 0.5) : color;
}
