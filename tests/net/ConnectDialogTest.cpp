/*
 * Drives the connect dialog as a user would and checks which hosts it offers, what its buttons do
 * and whether its texts fit. Hosts are not searched for: Answer() raises the discovery's signal as
 * if one had replied, and Offered() reads the join buttons back from the screen. The fixture opens
 * the dialog before each test. Expiry of hosts runs on the pad's clock, so the tests wait in scene
 * time.
 */
#include <gmock/gmock.h>

#include <QRegularExpression>

#include "look/popups/GameController_GenericConfirmationModalPanel.h"
#include "net/MyNetworkManager.h"
#include "net/dialog/GameController_ConnectModalPanel.h"
#include "net/discovery/MyNetworkDiscovery.h"
#include "pad/Pad.h"

using testing::ElementsAre;
using testing::IsEmpty;
using Panel = GameController_ConnectModalPanel;

namespace {

class ConnectDialogTest : public testing::Test {
protected:
    // The members are built before this body, so the app is running when the dialog opens.
    ConnectDialogTest() { dialog.OpenPanel(); }

    static void Answer(qint64 id, const QString& name) {
        emit MyNetworkDiscovery::Instance()->OnDiscoveryFound({.Name = name, .serverId = id});
    }

    // The panel may show other texts too, such as the one for no servers. Only those that start
    // with "Join " are hosts.
    QStringList Offered() const { return pad.Texts(dialog.connectButtonsPanel).filter(QRegularExpression("^Join ")); }

    Pad pad;
    Panel& dialog = *Panel::Instance();
};

TEST_F(ConnectDialogTest, TheFirstFourHostsAreOfferedForAsLongAsTheyAnswer) {
    // Ids 1 to 5. The two hosts named B differ by id and are both offered, while E finds the four
    // places taken.
    for (qint64 id = 0; const char* name : {"A", "B", "B", "D", "E"})
        Answer(++id, name);
    EXPECT_THAT(Offered(), ElementsAre("Join A", "Join B", "Join B", "Join D"));

    pad.Wait(9);
    // Hosts 1 and 3 keep silent. The others answer under a new name, which the buttons do not take
    // over.
    for (const qint64 id : {5, 4, 2})
        Answer(id, "Renamed");
    // At 9.9 seconds A is still offered. At 10.1 the silent ones are gone, and E, remembered all
    // along, moves up.
    pad.Wait(0.9);
    EXPECT_EQ(Offered().front(), "Join A");
    pad.Wait(0.2);
    EXPECT_THAT(Offered(), ElementsAre("Join B", "Join D", "Join E"));

    pad.Tap(pad.Named("close"));
    // Opening again starts with an empty list, although three hosts were still offered.
    dialog.OpenPanel();
    EXPECT_THAT(Offered(), IsEmpty());
    EXPECT_TRUE(pad.Shows("MultiUser_NoServers"));
}

TEST_F(ConnectDialogTest, ANewNameIsStoredWhenTheDeviceHosts) {
    pad.Tap(pad.Named("deviceName"));
    pad.Type("Porch");
    pad.Key(Qt::Key_Return);
    // Compared by its ending, as the field may already hold a name before the typing.
    const QString typed = dialog.nameField->Text();
    EXPECT_TRUE(typed.endsWith("Porch"));
    pad.Press("MultiUser_Advertise");
    EXPECT_TRUE(pad.Shows("MultiUser_NoClients"));
    // Only a restart proves that the name was stored and not merely kept in memory.
    pad.Restart();
    EXPECT_EQ(pad.Settings().NetworkName(), typed);
}

TEST_F(ConnectDialogTest, InTheTutorialAPressOnlyRaisesItsEvent) {
    QStringList events;
    // Generic, because each signal is a member pointer of its own. The name is captured by value,
    // as it must outlive this call.
    const auto note = [&](auto signal, const char* name) {
        QObject::connect(&dialog, signal, [&events, name] { events << name; });
    };
    note(&Panel::AdvertiseButtonPressedEvent, "host");
    note(&Panel::StopAdvertiseButtonPressedEvent, "stop");
    note(&Panel::ConnectToServerButtonPressedEvent, "join");
    note(&Panel::DisconnectFromServerButtonPressedEvent, "leave");
    dialog.SetTutorialStuff();
    dialog.TutorialConnectPanelWithServer();
    // Longer than the ten seconds after which a silent host is dropped: the tutorial's host must
    // stay.
    pad.Wait(11);

    // Locked, the two presses raise nothing. Unlocked, each raises its event, so "host" and "join"
    // appear once.
    for (const bool isLocked : {true, false}) {
        dialog.AdvertisePressDisabled = dialog.ConnectPressDisabled = isLocked;
        pad.Press("MultiUser_Advertise");
        pad.Press("Join Kim’s tablet");
    }
    dialog.TutorialAdvertisePanel1();
    dialog.TutorialAdvertisePanel2();
    pad.Tap(pad.Named("drop"));
    pad.Press("MultiUser_StopAdvertise");
    dialog.TutorialClientPanel();
    EXPECT_TRUE(pad.Shows("Connected to Kim’s tablet"));
    pad.Press("MultiUser_Disconnect");
    // A tap in the corner, outside the dialog's buttons, neither closes it nor adds an event.
    pad.Tap(QPointF(4, 4));

    // The tap on "drop" is missing here, as it raises none of the four.
    EXPECT_THAT(events, ElementsAre("host", "join", "stop", "leave"));
    EXPECT_TRUE(dialog.IsOpen());
    // Despite all the presses no link was opened.
    EXPECT_FALSE(MyNetworkManager::Instance()->IsNetworkActive());
}

TEST_F(ConnectDialogTest, EveryPageFitsInEveryLanguageAndOrientation) {
    for (const QString language : {"en", "sv", "de"}) {
        pad->Texts().SetLanguage(language);
        for (const QSize size : {Pad::Portrait, Pad::Landscape}) {
            pad.Resize(size);
            dialog.OpenPanel();
            // Counts the five pages of one language and size, so that each picture gets its own
            // name.
            int page = 0;
            const auto check = [&] {
                pad.Frame();
                pad.Photograph(Format("connect-{0}-{1}-{2}", language, size.width(), page++));
                EXPECT_THAT(pad.BadTexts(), IsEmpty());
            };
            check();
            // Four hosts are as many as the list offers, and one has a long name, so this is the
            // fullest page.
            for (qint64 id = 0; const char* name : {"Kitchen", "Grandmother’s tablet", "Porch", "Kim"})
                Answer(++id, name);
            check();
            dialog.TutorialAdvertisePanel1();
            check();
            dialog.TutorialAdvertisePanel2();
            check();
            dialog.TutorialClientPanel();
            check();
        }
    }
}

TEST_F(ConnectDialogTest, TheNoticeOfAFailedLinkFitsWithAllThatItNamesInEveryLanguageAndOrientation) {
    MyNetworkManager& router = *MyNetworkManager::Instance();
    router.MyServer = "Grandmother’s tablet in the kitchen";
    // As long as a name and a row can be.
    const QString entry =
        "Zurückgenommen: Maximiliane Christophine v. Hohenzollern: Spalte 6 - Kleine Straße: 15 => 20";
    // Seven entries, of which five are written out and the other two only counted.
    const QStringList unheard(7, entry);
    for (const QString language : {"en", "sv", "de"}) {
        pad->Texts().SetLanguage(language);
        for (const QSize size : {Pad::Portrait, Pad::Landscape}) {
            pad.Resize(size);
            // Raises the router's signal directly, so the notice appears without a link that has
            // to fail first.
            emit router.SharedGameEnded(unheard);
            pad.Frame();
            pad.Photograph(Format("link-failed-{0}-{1}", language, size.width()));
            EXPECT_THAT(pad.BadTexts(), IsEmpty());
            const QString message = GameController_GenericConfirmationModalPanel::Instance()->messageText->Text();
            // Past the fifth, only their number.
            EXPECT_EQ(message.count(entry), 5);
            EXPECT_TRUE(message.endsWith(Format(Translate("MultiUser_GameEnded_More"), 2)));
            // Closes the notice, so that the next round reads a new one.
            pad.Press("Button_OK");
        }
    }
}

}  // namespace
