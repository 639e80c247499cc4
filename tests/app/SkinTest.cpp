/*
 * Checks how the game looks and how its popups, texts and rotation behave, with a Pad standing in
 * for the user and the device. Colours are judged on a rendered picture, using the contrast
 * helpers at the top, as well as on the values in a skin. The popup tests share one confirmation
 * panel instance and answer it by pressing its buttons. Where a test depends on the device's
 * language or rotation setting, it creates the Pad unstarted, sets the device and then calls
 * Restart, so that the value is in place when the app starts.
 */
#include <gmock/gmock.h>

#include <QDirIterator>
#include <QXmlStreamReader>
#include <cmath>

#include "look/popups/GameController_GenericConfirmationModalPanel.h"
#include "look/popups/PopupHelper.h"
#include "look/skins/ActiveSkin.h"
#include "pad/Pad.h"

using enum eCellType;

namespace {

// Relative luminance as WCAG defines it, from 0 for black to 1 for white. The channels are first
// turned from sRGB into linear light, because the weights apply to light and not to the stored
// values.
double Luminance(const QColor& color) {
    const auto linear = [](double part) {
        return part <= 0.04045 ? part / 12.92 : std::pow((part + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(color.redF()) + 0.7152 * linear(color.greenF()) + 0.0722 * linear(color.blueF());
}

// WCAG contrast ratio, from 1 for equal colours to 21 for black on white: (1 + 0.05) / (0 + 0.05).
// The order of the arguments does not matter.
double Contrast(const QColor& one, const QColor& other) {
    // The braces pick the overload that returns values; with two plain arguments minmax would
    // return references to temporaries that are gone by the next line.
    const auto [darker, lighter] = std::minmax({Luminance(one), Luminance(other)});
    return (lighter + 0.05) / (darker + 0.05);
}

// A positive distance swipes to the right and a negative one to the left.
void SwipeFrom(Pad& pad, QPointF start, double distance) {
    pad.Drag(start, start + QPointF(distance, 0));
}

TEST(Skins, ASwipeFromAnEdgeStepsTheActivePlayersSkin) {
    Pad pad;
    // Starting near the right edge and moving left steps to Paper. The three swipes after it each
    // miss one condition, so the skin has to stay.
    SwipeFrom(pad, {740, 500}, -200);
    EXPECT_EQ(CurrentSkin().ID, "Paper");
    SwipeFrom(pad, {384, 500}, 200);  // from the middle
    SwipeFrom(pad, {20, 500}, 30);    // too short
    SwipeFrom(pad, {20, 1340}, 200);  // where the dice are
    EXPECT_EQ(CurrentSkin().ID, "Paper");

    // Skins belong to players: player 1 still has the one that player 0 started with. A swipe from
    // the left edge steps the other way, to Personalized.
    pad.TapName(1);
    EXPECT_EQ(CurrentSkin().ID, "MaterialMetal");
    SwipeFrom(pad, {20, 500}, 200);
    EXPECT_EQ(CurrentSkin().ID, "Personalized");

    pad.Restart();
    EXPECT_EQ(CurrentSkin().ID, "Paper");
    // An open popup keeps the swipe from reaching the skins, although its start and length would
    // otherwise do.
    GameController_GenericConfirmationModalPanel::Instance()->OpenConfirmationPanel({}, "A", "B", 300, true, false);
    SwipeFrom(pad, {20, 100}, 200);
    EXPECT_EQ(CurrentSkin().ID, "Paper");
}

// Names and entries are added first so that filled cells are measured too. The 4.5 used throughout
// is the WCAG AA minimum for text of normal size.
TEST(Skins, EveryTextOfTheSheetStandsOutFromItsCell) {
    Pad pad(eGameType::Yatzy, 3);
    pad.Rename(0, "Al");
    pad.Rename(1, "Bo");
    pad.Cell(1, Ones).SetValue(1);
    pad.Cell(2, Twos).SetValue(2);
    pad.Cell(0, Ones).SetValue(5);
    for (const Skin& skin : ActiveSkin::Instance()->Skins) {
        // Gives each player the same skin, so the whole picture shows the one under test whoever
        // is active.
        pad.Set([&](Yatzy_Settings& settings) { std::ranges::fill(settings.PlayerSkin(), skin.ID); });
        const QImage picture = pad.Picture();
        for (UiText* text : FindAll<UiText>(pad.Root())) {
            if (!text->isVisible() || text->Text().isEmpty() || text->Text().size() > 8)
                continue;
            // Samples the background two pixels in from the text item's left side at half its
            // height. This holds as long as no glyph covers that point, which is a risk for text
            // that fills its item; texts over eight characters are skipped above.
            const QColor ground = picture.pixelColor(text->mapToScene({2, text->height() / 2}).toPoint());
            EXPECT_GE(Contrast(text->Color(), ground), 4.5) << (skin.ID + ": " + text->Text()).toStdString();
        }
        EXPECT_GE(Contrast(skin.Popup_Text.Color, skin.Popup_Window_FrameBackground_Color), 4.5);
        EXPECT_GE(Contrast(skin.Popup_ButtonText_Color, skin.Popup_Button_Color), 4.5);
        EXPECT_GE(Contrast(skin.AccentText_Color, skin.Accent_Color), 4.5);
    }
}

// The settings scale what the skin prescribes: 15 halves the outline, and 60 doubles both the
// shadow's distance and its opacity. The alpha may differ by 1 because it is rounded to a whole
// number.
TEST(Skins, TheUsersTextSettingsScaleOutlineAndShadow) {
    Pad pad;
    const UiText& label = *pad.Cell(0, Ones).view->label;
    const TextRole& role = CurrentSkin().Text;
    pad.Set([](Yatzy_Settings& settings) {
        settings.SetGenericTextOutline(15);
        settings.SetGenericTextShadow(60);
    });
    EXPECT_EQ(label.Outline().distance, role.Outline / 2);
    EXPECT_EQ(label.Shadow().distance, role.Shadow * 2);
    EXPECT_NEAR(label.Shadow().color.alpha(), role.Shadow_Color.alpha() * 2, 1);

    // An outline of -1 and a shadow of 0 turn the effects off altogether.
    pad.Set([](Yatzy_Settings& settings) {
        settings.SetGenericTextOutline(-1);
        settings.SetGenericTextShadow(0);
    });
    EXPECT_FALSE(label.Outline().enabled);
    EXPECT_FALSE(label.Shadow().enabled);
}

TEST(Skins, APersonalPictureThatCannotBeReadGivesThePersonalColour) {
    Pad pad;
    const QString file = pad.Folder() + "/picture.png";
    QImage red(40, 30, QImage::Format_RGB32);
    red.fill(Qt::red);
    red.save(file);
    pad.Set([&](Yatzy_Settings& settings) {
        settings.SetSkin("personalized");
        settings.SetPersonlizedSkinColor(Qt::blue);
        settings.SetUsePersonalizedBackgroundImage(true);
        settings.SetPersonalizedBackgroundImage(file);
    });
    // Shows that the picture really was in use, without which the fallback below would prove
    // nothing.
    EXPECT_GT(pad.Picture().pixelColor(360, 200).red(), 200);

    QFile::remove(file);
    // The callback changes nothing; the call is there to have the settings applied again now that
    // the file is gone.
    pad.Set([](Yatzy_Settings&) {});
    const QColor plain = pad.Picture().pixelColor(360, 200);
    EXPECT_GT(plain.blue(), 200);
    EXPECT_LT(plain.red(), 80);
}

// A window keeps 10 from the edges. One 1375 tall is cut to 1000 - 20 = 980, and one too far right
// and down moves to x = 768 - 10 - 300 = 458 and y = 1000 - 10 - 200 = 790.
TEST(Popups, AWindowStaysOnScreenAndClearOfTheSavedDice) {
    Pad pad;
    const QRectF screen(0, 0, 768, 1000);
    EXPECT_EQ(PopupHelper::ClampToWindow({-50, 0, 600, 1375}, screen, false), QRectF(10, 10, 600, 980));
    EXPECT_EQ(PopupHelper::ClampToWindow({700, 900, 300, 200}, screen, true), QRectF(458, 790, 300, 200));
    pad.Settings().SetInAppDicePlay(true);
    // With dice play on, the same call keeps another 100 free at the bottom, so y drops from 790
    // to 690.
    EXPECT_EQ(PopupHelper::ClampToWindow({700, 900, 300, 200}, screen, true), QRectF(458, 690, 300, 200));
}

TEST(Popups, AQuestionRunsOnlyTheActionsOfItsAnswer) {
    Pad pad;
    auto* dialog = GameController_GenericConfirmationModalPanel::Instance();
    QStringList ran;
    // Builds an action that appends its name to ran. The name is copied into the action, while ran
    // is held by reference and so must outlive the dialogs.
    const auto note = [&](const QString& name) { return [&ran, name] { ran << name; }; };

    dialog->OpenConfirmationPanelWithOption(note("yes"), note("option"), "A", "B", "Also", 400, true, false);
    EXPECT_TRUE(pad.Game().popupOpen);
    // Ticking the option runs nothing yet. The answer does, with the option's action ahead of the
    // yes action.
    pad.Press("Also");
    pad.Press("Button_Yes");
    dialog->OpenConfirmationPanel(note("plain"), "A", "B", 300, true, false);
    pad.Press("Button_Yes");
    dialog->OpenConfirmationPanelWithCancelAction(note("never"), note("no"), "A", "B", 300, true, false);
    pad.Press("Button_No");
    // Without an action there is nothing to decide, so the panel offers OK in place of Yes and No.
    dialog->OpenConfirmationPanel({}, "A", "B", 300, true, false);
    EXPECT_FALSE(pad.Shows("Button_Yes"));
    pad.Press("Button_OK");

    EXPECT_EQ(ran.join(' '), "option yes plain no");
    EXPECT_FALSE(pad.Game().popupOpen);
}

// Opens three panels at once. They must appear one after another in the order they were opened,
// and the game counts as covered until the last is answered.
TEST(Popups, ANoticeWaitsForTheNoticeOrTheAnswerBeforeIt) {
    Pad pad;
    auto* dialog = GameController_GenericConfirmationModalPanel::Instance();
    QStringList ran;
    dialog->OpenConfirmationPanel([&] { ran << "yes"; }, "Question", "B", 300, true, false);
    dialog->OpenConfirmationPanel({}, "First", "B", 300, true, false);
    dialog->OpenConfirmationPanel({}, "Second", "B", 300, true, false);

    for (const char* header : {"Question", "First", "Second"}) {
        EXPECT_TRUE(pad.Shows(header)) << header;
        // Nothing has run while the question is showing, so it gets Yes; from then on ran is
        // filled and the notices get OK.
        pad.Press(ran.isEmpty() ? "Button_Yes" : "Button_OK");
    }
    EXPECT_EQ(ran, QStringList{"yes"});
    EXPECT_FALSE(pad.Game().popupOpen);
}

// The dialog lies over the menu. Closing it must not clear popupOpen, because the menu is still
// there.
TEST(Popups, TheGameWaitsUntilTheLastOfThemHasClosed) {
    Pad pad;
    pad.OpenMenu();
    GameController_GenericConfirmationModalPanel::Instance()->OpenConfirmationPanel({}, "A", "B", 300, true, false);
    pad.Press("Button_OK");
    EXPECT_FALSE(pad.Shows("Button_OK"));
    EXPECT_TRUE(pad.Game().popupOpen);
}

// A region is ignored when the language is matched, so sv-SE gives Swedish. French has no texts of
// its own here and falls back to English. Parameter names are case-sensitive, which is why the
// lower-case one is left as it stands.
TEST(Texts, TheDevicesLanguageIsUsedWithEnglishBehindItAndParametersFilled) {
    for (const auto& [language, ones] : {std::pair("sv-SE", "Ettor"), {"de", "Einser"}, {"fr", "Ones"}}) {
        Pad pad(Pad::Unstarted);
        pad.device.language = language;
        pad.Restart();
        EXPECT_TRUE(pad.Shows(ones));
    }
    Pad pad(eGameType::MaxiSheet, 1);
    EXPECT_EQ(pad->Texts().ApplyParameters("%GAMETYPE% %VERSION% %gametype%"), "Maxi Yatzy 2.0.0 %gametype%");
}

TEST(Texts, EveryLanguageHasEveryTermOnce) {
    // Collects the message ids from the .ts files in a language's folder. Sorting makes the lists
    // comparable however the terms are spread over files, and puts duplicates side by side for
    // adjacent_find.
    const auto termsOf = [](const QString& language) {
        QStringList terms;
        for (QDirIterator files(VELMORRIN_SOURCES "/screen/translations/" + language, {"*.ts"}); files.hasNext();) {
            QFile file(files.next());
            file.open(QFile::ReadOnly);
            for (QXmlStreamReader xml(&file); !xml.atEnd(); xml.readNext()) {
                if (xml.isStartElement() && xml.name() == u"message")
                    terms << xml.attributes().value("id").toString();
            }
        }
        terms.sort();
        return terms;
    };
    const QStringList english = termsOf("en");
    const auto twice = std::ranges::adjacent_find(english);
    // The message after << is evaluated on failure alone, so the end iterator is not dereferenced
    // when there is no duplicate.
    EXPECT_TRUE(twice == english.end()) << twice->toStdString();
    EXPECT_THAT(Translator::Languages(), testing::IsSupersetOf({"en", "de", "sv"}));
    // Equal lists rule out missing and surplus terms, and also a term that stands twice in a
    // translation, since English has none.
    for (const QString& language : Translator::Languages())
        EXPECT_EQ(termsOf(language), english);
}

// A system setting of 0 forbids turning. When the system gives no setting at all, turning is
// allowed.
TEST(Orientation, TheScreenTurnsUnlessTheSystemForbidsIt) {
    for (const auto& [setting, allowed] : {std::pair(std::optional(1), true), {0, false}, {std::nullopt, true}}) {
        Pad pad(Pad::Unstarted);
        pad.device.autoRotate = setting;
        pad.Restart();
        EXPECT_EQ(pad.device.rotationAllowed, allowed);
    }
}

TEST(Skins, DraggingANameFromTheEdgeMovesThePlayerAndIsNoSwipe) {
    Pad pad(eGameType::Yatzy, 3);
    // Without the right label column the last player's name lies at the screen edge, where a
    // leftward drag could also be taken for a skin swipe.
    pad.Set([](Yatzy_Settings& settings) { settings.SetShowRightHeaderColumn(false); });
    pad.Rename(2, "Ada");
    // A copy, so that a change made during the drag shows up in the comparison.
    const std::vector<QString> skins = pad.Settings().PlayerSkin();
    pad.DragPlayer(2, 0);
    EXPECT_EQ(pad.NameOf(0), "Ada");
    EXPECT_EQ(pad.Settings().PlayerSkin(), skins);
}

}  // namespace
