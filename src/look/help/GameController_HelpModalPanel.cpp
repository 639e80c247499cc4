/*
 * Fills the help dialog with translated prose, one tab at a time, and keeps the dice out of sight
 * meanwhile. Opening hides the dice, skins the popup and selects a tab; selecting one turns its
 * terms into paragraphs, announces them and colours the resulting texts. While the dialog is open,
 * `diceCameraActive` holds whether the dice are to be shown afterwards, and requests from
 * elsewhere change that flag instead of the dice. The steps of opening and closing therefore
 * depend on whether the dialog counts as open at that moment.
 */
#include "look/help/GameController_HelpModalPanel.h"

#include "look/help/HelpPages.h"
#include "look/popups/PopupColors.h"
#include "look/popups/PopupHelper.h"
#include "look/skins/ActiveSkin.h"
#include "look/skins/SkinHelper.h"
#include "rules/GameState.h"
#include "rules/settings/Yatzy_Settings.h"

namespace {

constexpr QSizeF WindowSize(748, 1100);

QStringList WithPrefix(const QString& prefix, QStringList names) {
    for (QString& name : names)
        name.prepend(prefix);
    return names;
}

// The translation keys of a tab, in the order in which they appear on the page. The about tab and
// any unknown number share the default.
QStringList TermsOf(int tab) {
    using enum GameController_HelpModalPanel::eTab;
    switch (tab) {
    case Game:
        return WithPrefix("Help_Content_Game_",
                          {"GameTypes", "FullHousePosition", "ChancePosition", "UpperSumToGetBonus", "Bonus",
                           "SmallStraightPoints", "LargeStraightPoints", "BonusYahtzee", "FullStraightPoints",
                           "FullHousePoints", "AllowYatzyAsFullHouse", "CountAllDice", "AddDiceToYatzy",
                           "ColumnMultipliers", "ShowMultiplier", "ShowThrows", "MarkActivePlayer", "AutoAdvance"});
    case Appearence:
        return WithPrefix(
            "Help_Content_Appearence_",
            {"Skin", "3D", "SwipeFromEdge", "BothSides", "HideSums", "LargeFont", "Vibrate", "Click", "WarningSound",
             "Fireworks", "ShowDice", "ShowActivePLayerInDifferentColor", "TextAdjustments", "MyColor"});
    case Statistics: return {"Help_Statistics_Content_Text"};
    case SaveLoad: return {"Help_SaveLoad_Content_Text"};
    case News: return {"Help_Content_News"};
    default: return {"Help_Content_About"};
    }
}

/// In the translations, an empty line parts the paragraphs and bold text is a heading.
QStringList ParagraphsOf(int tab) {
    // The style goes before every paragraph because each is a rich text of its own and would not
    // inherit it. The accent is read at each call, so a change of skin shows the next time a tab
    // is selected.
    const QString style = "<style>a, b { color: " + PopupColors::create()->accent.name() + " }</style>";
    QStringList paragraphs;
    for (const QString& term : TermsOf(tab))
        paragraphs << Translate(term).split("\n\n");
    return WithPrefix(style, paragraphs);
}

/// Pages of prose keep the popup's own outline and shadow, unscaled: the strengths that the user sets are for short
/// labels, and would blur or bare a page. In a personalised skin the user's two switches say whether they show.
void SkinTexts(QQuickItem* content) {
    const Skin& skin = CurrentSkin();
    const Yatzy_Settings& settings = *Yatzy_Settings::Instance();
    const TextRole& role = skin.Popup_Text;
    for (UiText* text : FindAll<UiText>(content, SkinHelper::SkinnableText)) {
        text->SetColor(SkinHelper::ColorOf(role));
        TextEffect outline = text->Outline();
        TextEffect shadow = text->Shadow();
        // Both effects stay enabled; a switch that is off takes the distance away instead.
        outline.enabled = shadow.enabled = true;
        if (!skin.PersonalizedSkin || settings.PersonlizedTextOutline()) {
            outline.color = role.Outline_Color;
            outline.distance = role.Outline;
        } else {
            outline.distance = {};
        }
        if (!skin.PersonalizedSkin || settings.PersonlizedTextShadow()) {
            shadow.color = role.Shadow_Color;
            shadow.distance = role.Shadow;
        } else {
            shadow.distance = {};
        }
        text->SetOutline(outline);
        text->SetShadow(shadow);
    }
}

}  // namespace

void GameController_HelpModalPanel::Awake() {
    ModalPanel::Awake();
    tabs = FindAll<UiTab>(tabsPanel);
    // A tab's place in the list serves as its `eTab` number, so the tabs must be found in the
    // order of that enum.
    for (int index = 0; index < std::ssize(tabs); ++index)
        On(tabs[index], &UiTab::Clicked, [this, index] { SetTabActive(index); });
    On(helpButton, &UiButton::Clicked, &GameController_HelpModalPanel::Button_Help_Pressed);
}

void GameController_HelpModalPanel::OpenHelpPanel(int tab) {
    // When the dialog is already open, the dice are hidden by it, and looking again would note
    // that they should stay so.
    if (!IsOpen()) {
        const QQuickItem* diceCamera = GameState::Instance()->diceCamera;
        diceCameraActive = diceCamera && diceCamera->isVisible();
        // This has to come before Show: once the dialog is open, the call would just change the
        // flag and leave the dice in view.
        if (diceCameraActive)
            SetDiceCameraActive(false);
    }
    // The game is not marked as having a popup open for this dialog.
    Show(eBlocks::Nothing);
    PopupHelper::SkinImages(popup);
    SkinTexts(popup->popupContentObject);
    PopupHelper::SkinButtons(popup->popupContentObject);
    popup->Place(WindowSize);
    SetTabActive(tab >= About && tab <= News ? tab : About);
}

void GameController_HelpModalPanel::ClosePanel() {
    ModalPanel::ClosePanel();
    // The dialog must be closed first, or the call would set the flag again rather than show the
    // dice. The exchange clears the flag, so closing twice does not show them a second time.
    if (std::exchange(diceCameraActive, false))
        SetDiceCameraActive(true);
}

void GameController_HelpModalPanel::SetDiceCameraActive(bool active) {
    // The latest request wins: dice that were hidden at opening still appear at closing if someone
    // asked for them in between.
    if (GameController_HelpModalPanel* help = Existing(); help && help->IsOpen())
        help->diceCameraActive = active;
    else if (QQuickItem* diceCamera = GameState::Instance()->diceCamera)
        diceCamera->setVisible(active);
}

// The index must be that of an existing tab, since `at` throws otherwise. OpenHelpPanel checks the
// numbers that come from outside.
void GameController_HelpModalPanel::SetTabActive(int tabIndex) {
    for (UiTab* tab : tabs)
        tab->SetSelected(tab == tabs.at(tabIndex));
    SkinHelper::SkinTab(tabsPanel);

    paragraphs = ParagraphsOf(tabIndex);
    // Announced before the texts are coloured, so that those made for the new paragraphs get their
    // colours too.
    emit paragraphsChanged();
    SkinTexts(scrollContent);
    // Set for every tab, so that the place reached in one is not carried over to the next.
    scrollContent->SetValue(1);
}

void GameController_HelpModalPanel::Button_Help_Pressed() {
    Log::Line("VelmorrinV2: GameController_HelpModalPanel.Button_Help_Pressed");
    // The dialog stays open behind the browser.
    HelpPages::Open(HelpPages::ePage::Main);
}
