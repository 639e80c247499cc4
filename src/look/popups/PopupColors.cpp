/*
 * Keeps one PopupColors for the scene, made on the first `create` and refilled by Refresh from the
 * current skin. Changed is emitted once, after all seven colours are set, so bindings never read a
 * mix of two skins.
 */
#include "look/popups/PopupColors.h"

#include "look/skins/ActiveSkin.h"
#include "look/skins/SkinHelper.h"
#include "rules/settings/Yatzy_Settings.h"

PopupColors* PopupColors::create(QQmlEngine*, QJSEngine*) {
    auto*& colors = Scene::Current().Static<PopupColors*>();
    if (!colors) {
        colors = new PopupColors;
        colors->setParent(&Scene::Current());
        // The scene is the parent and deletes it, so the QML engine must not.
        QJSEngine::setObjectOwnership(colors, QJSEngine::CppOwnership);
    }
    return colors;
}

void PopupColors::Refresh() {
    const Skin& skin = CurrentSkin();
    const QColor personal = Yatzy_Settings::Instance()->PersonlizedSkinColor();
    // `rgb()` drops the alpha, so the window colour is opaque even when the skin's or the user's
    // colour is not.
    window = QColor((skin.PersonalizedSkin ? personal : skin.Popup_Window_FrameBackground_Color).rgb());
    text = SkinHelper::ColorOf(skin.Popup_Text);
    muted = WithOpacity(text, 0.75);
    field = WithOpacity(text, 0.085);
    line = WithOpacity(text, 0.22);
    accent = skin.Accent_Color;
    accentText = skin.AccentText_Color;
    emit Changed();
}
