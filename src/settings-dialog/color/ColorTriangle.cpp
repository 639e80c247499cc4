/*
 * Lets the user choose one of four personal colours with a wheel, three sliders or hexadecimal
 * text. Sliders and text go through SetColor, which moves the wheel too, while the wheel reports
 * straight to Pick. Pick writes each new colour into the settings at once and brings the controls
 * into line. OpenPanel has to come first, as it sets the target and notes the values that a cancel
 * puts back.
 */
#include "settings-dialog/color/ColorTriangle.h"

#include <array>

#include "look/popups/PopupHelper.h"
#include "platform/scene/Stage.h"
#include "rules/GameState.h"
#include "rules/settings/Yatzy_Settings.h"

namespace {

constexpr int HexDigits = 6;
constexpr QSizeF PortraitSize(560, 0);
constexpr QSizeF LandscapeSize(920, 0);

struct PersonalColor {
    const char* term;
    QColor (AppearanceSettings::*read)() const;
    void (AppearanceSettings::*write)(const QColor&);
};

const PersonalColor& SettingOf(ColorTriangle::eObjectToColorize target) {
    using S = Yatzy_Settings;
    // The target's number is the index, so the rows must keep the order of eObjectToColorize. A
    // number past the last row makes at() throw.
    static constexpr std::array<PersonalColor, 4> Colors{{
        {"Picker_Background", &S::PersonlizedSkinColor, &S::SetPersonlizedSkinColor},
        {"Picker_Text", &S::PersonlizedTextColor, &S::SetPersonlizedTextColor},
        {"Picker_TextPositive", &S::PersonlizedTextPositiveColor, &S::SetPersonlizedTextPositiveColor},
        {"Picker_TextNegative", &S::PersonlizedTextNegativeColor, &S::SetPersonlizedTextNegativeColor},
    }};
    return Colors.at(size_t(target));
}

/// The hexadecimal digits of a text, in upper case.
QString MyValidate(QString text) {
    const QStringView digits = u"0123456789abcdefABCDEF";
    // Filtering comes before the cut, so a leading # takes no place: "#1a2b3c4d" becomes "1A2B3C".
    return text.removeIf([&](QChar character) { return !digits.contains(character); }).toUpper().left(HexDigits);
}

}  // namespace

void ColorTriangle::Awake() {
    ModalPanel::Awake();
    On(triangleWidget, &ColorWheel::ValueChanged, &ColorTriangle::Pick);
    for (const UiSlider* slider : {redSlider, greenSlider, blueSlider})
        On(slider, &UiSlider::ValueChanged, &ColorTriangle::HandleChangedSlider);
    On(inputField, &UiInputField::ValueChanged, &ColorTriangle::inputFieldValueChanged);
    On(inputField, &UiInputField::EditEnded, &ColorTriangle::ShowColor);
    On(saveButton, &UiButton::Clicked, &ColorTriangle::CloseAndSave);
    On(cancelButton, &UiButton::Clicked, &ColorTriangle::CloseAndCancel);
    On(&Scene::Current().Screen(), &Stage::Resized, &ColorTriangle::Place);
}

void ColorTriangle::OpenPanel(eObjectToColorize target) {
    const Yatzy_Settings* settings = Yatzy_Settings::Instance();
    ObjectToColorize = target;
    // Set before the wheel is, so that Pick would take an echo of the opening colour for no change
    // and leave a background picture on.
    lastColor = initialColor = (settings->*SettingOf(target).read)();
    initialUseImage = settings->UsePersonalizedBackgroundImage();

    headerText->SetTerm(SettingOf(target).term);
    triangleWidget->SetColor(initialColor);
    ShowColor();
    Show();
    PopupHelper::SetPopupPanelSkin(popup);
    // The settings dialog beneath has dimmed the sheet already.
    popup->SetColor(Qt::transparent);
    Place();
}

void ColorTriangle::Place() {
    popup->Place(Scene::Current().Screen().IsLandscape() ? LandscapeSize : PortraitSize);
}

void ColorTriangle::HandleChangedSlider() {
    SetColor({int(redSlider->Value()), int(greenSlider->Value()), int(blueSlider->Value())});
}

void ColorTriangle::inputFieldValueChanged(const QString& value) {
    const QString digits = MyValidate(value);
    inputField->SetText(digits);
    // A shorter text stays in the field without changing the colour. "FF8000" gives red 255, green
    // 128, blue 0.
    if (digits.size() == HexDigits)
        SetColor(QColor::fromRgb(digits.toUInt(nullptr, 16)));
}

void ColorTriangle::SetColor(const QColor& color) {
    triangleWidget->SetColor(color);
    Pick(color);
}

void ColorTriangle::Pick(const QColor& color) {
    // Comparing rgba() ignores how a QColor is specified, which its own == does not: the same
    // colour given as HSV and as RGB counts as one.
    if (color.rgba() == lastColor.rgba())
        return;
    Log::Line("VelmorrinV2: ColorTriangle.Update");
    lastColor = color;
    // False makes a picked background colour replace the picture; for the other targets Store
    // ignores it.
    Store(color, false);
    ShowColor();
}

void ColorTriangle::Store(const QColor& color, bool useImage) const {
    Yatzy_Settings* settings = Yatzy_Settings::Instance();
    (settings->*SettingOf(ObjectToColorize).write)(color);
    if (ObjectToColorize == eObjectToColorize::Background) {
        settings->SetUsePersonalizedBackgroundImage(useImage);
        GameState::Instance()->BackgroundChanged = true;
    } else {
        GameState::Instance()->SkinChanged = true;
    }
}

void ColorTriangle::ShowColor() {
    redSlider->SetValue(lastColor.red());
    greenSlider->SetValue(lastColor.green());
    blueSlider->SetValue(lastColor.blue());
    inputField->SetText(MyValidate(lastColor.name()));
    emit ColorShown();
}

void ColorTriangle::CloseAndSave() {
    Log::Line("VelmorrinV2: ColorTriangle.CloseAndSave");
    // Nothing is left to store, since Pick has done so along the way.
    ModalPanel::ClosePanel();
}

void ColorTriangle::CloseAndCancel() {
    Log::Line("VelmorrinV2: ColorTriangle.CloseAndCancel");
    // The picture's switch goes back together with the colour, because a pick for the background
    // has turned it off.
    Store(initialColor, initialUseImage);
    ModalPanel::ClosePanel();
}
