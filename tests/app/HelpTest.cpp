/*
 * Drives the help panel and the HTML help pages through a Pad, and checks what the user would see,
 * tap and read. Most tests open a tab with Open, which also lets a frame pass, and then look at
 * the texts under the item named "helpContent". Pages that the app asks a browser to show are
 * recorded in pad.device, where the tests compare their addresses or read the files behind them.
 * The panel is reached through one shared instance, so a test that loops over cases closes it, or
 * opens it anew, before the next case.
 */
#include <gmock/gmock.h>

#include <QFile>
#include <QRegularExpression>

#include "look/help/GameController_HelpModalPanel.h"
#include "look/help/HelpPages.h"
#include "look/skins/ActiveSkin.h"
#include "pad/Pad.h"
#include "settings-dialog/GameController_SettingsModalPanel.h"

using Help = GameController_HelpModalPanel;

// GoogleTest looks for PrintTo by argument-dependent lookup, which would not find it inside the
// unnamed namespace below. The colour is printed with its alpha, so two effects that differ only
// in opacity read differently in a failure.
static void PrintTo(const TextEffect& effect, std::ostream* stream) {
    *stream << effect.color.name(QColor::HexArgb).toStdString() << " at (" << effect.distance.x() << ", "
            << effect.distance.y() << (effect.enabled ? "), on" : "), off");
}
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

namespace {

// Each entry completes a button's name, as "About" makes "Help_Tab_About", so its spelling must
// match the button's exactly.
const QStringList Tabs{"About", "Game", "Appearence", "Statistics", "SaveLoad", "News"};

// Takes a plain number, so that a test can also ask for a tab that does not exist.
void Open(Pad& pad, int tab) {
    Help::Instance()->OpenHelpPanel(tab);
    pad.Frame();
}

// Gives an empty string when the panel has no content item, so that a check for some text fails
// instead of using a null pointer.
std::string Content(const Pad& pad) {
    QQuickItem* content = pad.Named("helpContent");
    return content ? pad.Texts(content).join('\n').toStdString() : "";
}

// A file that cannot be opened fails the test but does not stop it, and the result is then empty.
// ASSERT_TRUE could not be used here, as it returns without a value.
QString Read(const QUrl& page) {
    QFile file(page.toLocalFile());
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << page.toString().toStdString();
    return QString::fromUtf8(file.readAll());
}

}  // namespace

TEST(Help, EveryTabHasItsOwnTextInEveryLanguage) {
    Pad pad;
    // Shared by all languages and all tabs, so a paragraph that two tabs of one language have in
    // common fails as well.
    QSet<QString> paragraphs;
    for (const QString& language : Translator::Languages()) {
        pad->Texts().SetLanguage(language);
        Open(pad, Help::About);
        for (const QString& tab : Tabs) {
            const QString name = "help-" + language + '-' + tab;
            SCOPED_TRACE(name.toStdString());
            pad.Press("Help_Tab_" + tab);
            EXPECT_EQ(Help::Instance()->scrollContent->Value(), 1);
            EXPECT_THAT(Content(pad), testing::AllOf(Not(IsEmpty()), Not(HasSubstr("Help_"))));
            // A paragraph that comes twice has fallen back to English.
            for (const QString& paragraph : pad.Texts(pad.Named("helpContent"))) {
                EXPECT_FALSE(paragraphs.contains(paragraph)) << paragraph.toStdString();
                paragraphs << paragraph;
            }

            // The loop ends in landscape, so from the second tab on the paragraphs above are read
            // in that layout.
            for (const QSize screen : {Pad::Portrait, Pad::Landscape}) {
                pad.Resize(screen);
                pad.Photograph(name + '-' + QString::number(screen.width()));
                EXPECT_THAT(pad.BadTexts(), IsEmpty());
            }
            // Moves the scroll position away from 1, so that the check after the next press proves
            // that a change of tab resets it and does not just find the old value.
            Help::Instance()->scrollContent->SetValue(0);
        }
    }
}

TEST(Help, TextsKeepThePopupsOutlineAndShadowWhateverTheTextSettings) {
    const struct {
        QString skin;
        int strength;   // of the user's outline and shadow alike
        bool switches;  // the personalised skin's outline and shadow
        bool shows;
    } cases[]{{"MaterialMetal", 0, false, true},
              {"MaterialMetal", 60, false, true},
              {"Personalized", 60, true, true},
              {"Personalized", 0, false, false}};
    Pad pad;
    for (const auto& [skin, strength, switches, shows] : cases) {
        SCOPED_TRACE(skin.toStdString() + ' ' + std::to_string(strength));
        pad.Set([&](Yatzy_Settings& settings) {
            settings.SetSkin(skin);
            settings.SetGenericTextOutline(strength);
            settings.SetGenericTextShadow(strength);
            settings.SetPersonlizedTextOutline(switches);
            settings.SetPersonlizedTextShadow(switches);
        });
        for (const int tab : {Help::About, Help::Game}) {
            Open(pad, tab);
            // Read again after the settings have changed, because the expected effects are those
            // of the skin now in use. They are compared with the skin's own values, not with the
            // strength of 0 or 60 set above.
            const TextRole& role = CurrentSkin().Popup_Text;
            for (const UiText* text : FindAll<UiText>(pad.Named("helpContent"))) {
                EXPECT_EQ(text->Outline().Shows(), shows);
                EXPECT_EQ(text->Shadow().Shows(), shows);
                if (shows) {
                    EXPECT_EQ(text->Outline(), (TextEffect{role.Outline_Color, role.Outline, true}));
                    EXPECT_EQ(text->Shadow(), (TextEffect{role.Shadow_Color, role.Shadow, true}));
                }
            }
        }
        pad.Tap(pad.Named("close"));
    }
}

TEST(Help, ShowsTheNewsOnceAfterAnUpdateButNotAfterInstalling) {
    Pad pad;
    EXPECT_FALSE(Help::Existing());

    pad.Set([](Yatzy_Settings& settings) { settings.SetInfoDisplayedForVersion("1.9"); });
    pad.Restart();
    EXPECT_THAT(Content(pad), HasSubstr("Welcome to version 2.0.0"));

    // Nothing is set between the two restarts, so the news stays away only if the first showing
    // was recorded.
    pad.Restart();
    EXPECT_FALSE(Help::Existing());
}

TEST(Help, HidesTheDiceAndLeavesThemAsTheBoardLastWantedThem) {
    Pad pad;
    // Declared after the pad, so it is destroyed first and leaves its parent, which would
    // otherwise delete an object on the stack.
    QQuickItem dice(pad.Root());
    pad.Game().diceCamera = &dice;
    const struct {
        bool before;
        // What the board asks for while the help is open; empty when it asks for nothing. In
        // {false, true, true} the dice start hidden, are asked for, stay hidden under the help and
        // appear when it closes.
        std::optional<bool> meanwhile;
        bool after;
    } cases[]{{true, {}, true}, {false, {}, false}, {false, true, true}, {true, false, false}};

    for (const auto& [before, meanwhile, after] : cases) {
        dice.setVisible(before);
        Open(pad, Help::Game);
        // This second opening finds the dice already hidden. If it took that as the state to bring
        // back, the case {true, {}, true} would end with them hidden.
        Open(pad, 9);
        EXPECT_THAT(Content(pad), HasSubstr("Velmorrin 2.0.0")) << "no such tab, so the first";
        if (meanwhile)
            Help::SetDiceCameraActive(*meanwhile);
        EXPECT_FALSE(dice.isVisible() || pad.Game().popupOpen);
        pad.Tap(pad.Named("close"));
        EXPECT_EQ(dice.isVisible(), after);
    }
}

TEST(Help, OpensPagesFromItsButtonAndFromLinksOnly) {
    Pad pad;
    Open(pad, Help::Statistics);
    UiText* last = FindAll<UiText>(pad.Named("helpContent")).back();
    // The text must be on screen before it can be tapped, and its position is mapped only
    // afterwards, because scrolling moves it.
    pad.Centre(last);
    pad.Tap(last->mapToItem(pad.Root(), {10, 10}));
    EXPECT_THAT(pad.device.openedUrls, IsEmpty());

    // A tap near the top of the text opened nothing; this one, 18 above its lower edge, falls on
    // the link in its last line.
    pad.Tap(last->mapToItem(pad.Root(), {10, last->height() - 18}));
    pad.Press("Help_OpenPages");
    EXPECT_THAT(pad.device.openedUrls, testing::ElementsAre(QUrl::fromLocalFile(pad.Folder() + "/help-statistics.html"),
                                                            QUrl::fromLocalFile(pad.Folder() + "/help-main.html")));
}

/// From the help panel's button for the guide, and from the settings dialog's for the About page: with no opener at
/// all, and with one that starts and then fails, which the app hears of only when it ends.
TEST(Help, SaysWhereThePageIsWhenNoBrowserStarts) {
    // The titles are written out here and not translated by the app, so a language that falls back
    // to English fails.
    const struct {
        const char* language;
        const char* title;
    } languages[]{{"en", "The page cannot be shown"},
                  {"sv", "Sidan kan inte visas"},
                  {"de", "Die Seite kann nicht angezeigt werden"}};
    const struct {
        const char* which;
        const char* page;
        void (*open)(Pad& pad);
        void (*press)(Pad& pad);
        bool (*stays)();  // open behind the notice
    } ways[]{{"help", "help-main.html", [](Pad& pad) { Open(pad, Help::About); },
              [](Pad& pad) { pad.Press("Help_OpenPages"); }, [] { return Help::Instance()->IsOpen(); }},
             {"about", "help-about.html", [](Pad& pad) { pad.Menu("settings"); },
              [](Pad& pad) { pad.Tap(pad.Named("about")); },
              [] { return GameController_SettingsModalPanel::Instance()->IsOpen(); }}};
    // One pad serves all the rounds, so each has to close both the notice and what lies behind it.
    Pad pad;
    for (const auto& [language, title] : languages) {
        pad->Texts().SetLanguage(language);
        for (const auto& [which, page, open, press, stays] : ways) {
            for (const bool starts : {false, true}) {
                SCOPED_TRACE(Format("{0} {1}, {2}", language, page, starts ? "an opener that fails" : "no opener")
                                 .toStdString());
                pad.device.opensUrls = starts;
                for (const QSize screen : {Pad::Portrait, Pad::Landscape}) {
                    pad.Resize(screen);
                    open(pad);
                    press(pad);
                    if (starts) {
                        // One that shows the page says nothing, and the next that fails is told.
                        pad.device.EndOpeners(true);
                        pad.Frame();
                        EXPECT_FALSE(pad.Shows(title)) << "after an opener that showed the page";
                        // The success raised no notice, so the same button is still within reach
                        // and starts a second opener.
                        press(pad);
                        pad.Frame();
                        EXPECT_FALSE(pad.Shows(title)) << "while the opener runs";
                        pad.device.EndOpeners(false);
                        pad.Frame();
                    }
                    // Without an opener the notice is there right after the press; with one, only
                    // after it has ended in failure.
                    EXPECT_TRUE(pad.Shows(title));
                    EXPECT_THAT(pad.Texts().join('\n').toStdString(),
                                HasSubstr((pad.Folder() + '/' + page).toStdString()));
                    EXPECT_THAT(pad.BadTexts(), IsEmpty());
                    pad.Photograph(Format("{0}-{1}-no-browser-{2}", which, language, screen.width()));
                    pad.Press("Button_OK");
                    EXPECT_FALSE(pad.Shows(title));
                    EXPECT_TRUE(stays());
                    pad.Tap(pad.Named("close"));
                }
            }
        }
    }
}

TEST(Help, PagesAreInTheUsersLanguageAndTheirLinksLeadSomewhere) {
    using enum HelpPages::ePage;
    static const QRegularExpression link("<a href=\"([^\"]+)\"");
    // Finds marks that were not filled in, such as _TITLE_ or %TITLE%; names with small letters or
    // digits between the marks do not match.
    static const QRegularExpression placeholder("_[A-Z]+_|%[A-Z]+%");
    Pad pad;
    for (const QString& language : Translator::Languages()) {
        pad->Texts().SetLanguage(language);
        for (const HelpPages::ePage page : {Main, Connections, Statistics, About}) {
            HelpPages::Open(page);
            // Takes the address off the list, so the next page's address is again the only new
            // one.
            const QUrl address = pad.device.openedUrls.takeLast();
            const QString html = Read(address);
            // The closing quote is left out, so "en" would also accept a page marked "en-GB".
            EXPECT_TRUE(html.contains("<html lang=\"" + language) && html.contains("<h2>"));
            EXPECT_FALSE(html.contains(placeholder));
            // Links are resolved against the page's own address and read from disk, so one that
            // leads to anything but a local file with content fails.
            for (const QRegularExpressionMatch& match : link.globalMatch(html))
                EXPECT_FALSE(Read(address.resolved(match.captured(1))).isEmpty());
        }
    }
}
