/*
 * Walks through the dialogs that save, load and delete games, and compares the sheet, the list of
 * files and the marker of the loaded game afterwards. Most tests start from the same position: two
 * saved games, the later one loaded and changed since. From there a load can first save the
 * changes, drop them, or remove the game if it is finished. Hooks on the file operations make
 * writes fail or record the files at possible stops, to show that a failure leaves the game as it
 * was.
 */
#include <gmock/gmock.h>

#include <map>

#include "app/StorageDriver.h"
#include "look/popups/GameController_GenericConfirmationModalPanel.h"

namespace {

using enum eCellType;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class SavedGameDialogs : public testing::Test {
protected:
    static QStringList Saved() {
        QStringList names;
        for (const auto& entry : BackupRestore::GetBackupFileList())
            names << entry.FileNameForDisplay();
        return names;
    }

    // Stops at the question that follows the choice of a game. The caller has to answer it with
    // Confirm or No.
    void AskToLoad(const QString& name) {
        OpenLoadDialog(pad);
        pad.Press(name);
    }

    /// "Early" holds no entry and "Late" the ones. The twos are on the sheet only.
    void PlayOnFromLate() {
        // Saving makes a game the loaded one, so Late is loaded at the end and the twos are a
        // change to it. As Entries writes it, Early holds "|", Late "3|" and the sheet "3|6".
        SaveAs(pad, "Early");
        pad.Hold(0, Ones);
        SaveAs(pad, "Late");
        pad.Hold(0, Twos);
    }

    QString Entries() const { return pad.Reads(0, Ones) + "|" + pad.Reads(0, Twos); }

    void FailWrites() {
        pad->Files().BeforeOperation = [](DataFolder::eOperation operation, const QString& name) {
            // Refuses only the writing of saved games. Loading them still works, and so does
            // storing the scores.
            if (operation == DataFolder::eOperation::Write && name.endsWith(BackupRestore::Extension))
                throw FileError("the disk is full");
        };
    }

    void ExpectNotice(const QString& header) {
        EXPECT_TRUE(pad.Shows(header));
        // Exactly one error may belong to the notice. Taking the errors out lets the next call
        // count from zero again.
        EXPECT_EQ(std::exchange(pad.errors, {}).size(), 1);
        pad.Press("Button_OK");
    }

    Pad pad{eGameType::Yatzy, 1};
};

TEST_F(SavedGameDialogs, ALoadedGameComesBackWithItsTypeAndPlayers) {
    OpenLoadDialog(pad);
    EXPECT_TRUE(pad.Shows("LoadGame_NoSavedGames"));
    pad.Tap(pad.Named("close"));
    pad.Rename(0, "Ann");
    pad.Hold(0, Sixes);
    SaveAs(pad, "Friday");
    // Type, number of players and scores are all changed before loading, so what is checked below
    // can only have come from the file.
    pad.Set([](Yatzy_Settings& settings) {
        settings.SetGameType(eGameType::MaxiSheet);
        settings.SetNumberOfPlayers(4);
    });
    pad.Game().NewGame();

    AskToLoad("Friday");
    Confirm(pad);

    EXPECT_FALSE(pad.Game().popupOpen);
    // The first run looks at the game as loaded and the second at the same game after a restart,
    // which shows that loading also stored it.
    for (int run = 0; run < 2; ++run, pad.Restart()) {
        EXPECT_EQ(pad.Settings().GameType(), eGameType::Yatzy);
        EXPECT_EQ(pad.Settings().NumberOfPlayers(), 1);
        EXPECT_EQ(pad.NameOf(0), "Ann");
        EXPECT_EQ(pad.Reads(0, Sixes), "18");
    }
}

TEST_F(SavedGameDialogs, OnlyAUsableNameCanBeSavedAndATakenOneIsAskedAbout) {
    OpenSaveDialog(pad);
    UiButton* save = pad.Named<UiButton>("save");
    EXPECT_FALSE(save->IsInteractable());
    const QString characters = "SaveGame_IllegalCharacters";
    const QString reserved = "SaveGame_ReservedName";
    // Holds a name, whether it can be saved, and the notice it must cause. Both notices are looked
    // for with every name, so {} means that neither may be shown, and a wrong one counts as a
    // failure.
    const std::tuple<const char*, bool, QString> names[] = {{"  ", false, {}},
                                                            {"a/b", false, characters},
                                                            {"Ann's", false, characters},
                                                            {"my #clientdata#", false, reserved},
                                                            {"#clientdata#:", false, reserved},
                                                            {".vnbackup", false, {}},
                                                            {"Friday #1", true, {}}};
    for (const auto& [name, canSave, notice] : names) {
        TypeSavedGameName(pad, name);
        EXPECT_EQ(save->IsInteractable(), canSave) << name;
        for (const QString& term : {characters, reserved})
            EXPECT_EQ(pad.Shows(term), term == notice) << name << ' ' << term.toStdString();
        EXPECT_THAT(pad.BadTexts(), testing::IsEmpty()) << name;
    }
    pad.Tap(save);
    // The bytes of the first save are kept. After No the file must still equal them, and after
    // confirming it must not, as the ones have been entered since.
    const QByteArray first = pad->Files().Read("Friday #1.vnbackup");

    pad.Hold(0, Ones);
    SaveAs(pad, "Friday #1");
    pad.Press("Button_No");
    EXPECT_EQ(pad->Files().Read("Friday #1.vnbackup"), first);
    pad.Tap(save);
    Confirm(pad);
    EXPECT_NE(pad->Files().Read("Friday #1.vnbackup"), first);
    EXPECT_FALSE(pad.Game().popupOpen);
}

TEST_F(SavedGameDialogs, TheSaveDialogOffersToUpdateTheLoadedGameOrReplaceAnother) {
    PlayOnFromLate();
    OpenSaveDialog(pad);
    auto* target = pad.Named<UiDropdown>("save as");
    EXPECT_THAT(target->Options(), ElementsAre("Save under a new name", "Replace “Early”", "Update “Late”"));
    // Option 0 is a new name and the saved games follow, so 2 is the loaded game, selected in
    // advance. Choosing 1 writes the sheet over Early instead.
    EXPECT_EQ(target->Value(), 2);
    pad.Choose(target, 1);
    pad.Tap(pad.Named("save"));

    // Late must still be "3|", because the twos went into Early only.
    AskToLoad("Late");
    Confirm(pad);
    EXPECT_EQ(Entries(), "3|");
    AskToLoad("Early");
    Confirm(pad);
    EXPECT_EQ(Entries(), "3|6");
}

TEST_F(SavedGameDialogs, ChangesAreSavedFirstOnRequestAndDroppedByARevert) {
    PlayOnFromLate();
    AskToLoad("Early");
    // With the option ticked, the twos are written to Late before Early replaces the sheet. That
    // is why Late comes back as "3|6" further down.
    Confirm(pad, true);
    EXPECT_EQ(Entries(), "|");
    AskToLoad("Late");
    // Early has not been changed since it was loaded, so there is nothing to offer.
    EXPECT_FALSE(pad.Named("option"));
    Confirm(pad);
    EXPECT_EQ(Entries(), "3|6");

    pad.Hold(0, Threes);
    // Loading the game that is already loaded means going back to its file. The question is worded
    // for that, and the threes are lost.
    AskToLoad("Late");
    EXPECT_THAT(pad.Texts().filter("Go back to “Late”"), testing::SizeIs(1));
    Confirm(pad);
    EXPECT_EQ(pad.Reads(0, Threes), "");
}

TEST_F(SavedGameDialogs, AFinishedGameIsRemovedOnRequest) {
    PlayOnFromLate();
    pad.Game().WinnerInfoDisplayed = true;  // keeps the end-of-game popup out of the way
    for (const Row& row : Rows) {
        // The ones and twos have been entered already, so only the rows after them are held. That
        // completes the sheet, and the option now removes Late instead of saving it.
        if (row.IsRegistrable() && row.InYatzy && row.CellType > Twos)
            pad.Hold(0, row.CellType);
    }
    AskToLoad("Early");
    Confirm(pad, true);
    EXPECT_THAT(Saved(), ElementsAre("Early"));
    EXPECT_EQ(Entries(), "|");
}

TEST_F(SavedGameDialogs, DeletingUnloadsOnlyTheLoadedGame) {
    PlayOnFromLate();
    OpenLoadDialog(pad);
    pad.Tap(pad.Named("delete Early"));
    Confirm(pad);
    EXPECT_FALSE(pad.Shows("Early"));
    EXPECT_EQ(BackupRestore::LoadedGame(), "Late");
    // The dialog stays open after a deletion, so the second game can be deleted from the same
    // list. Only this one is loaded, and its marker goes with it.
    pad.Tap(pad.Named("delete Late"));
    Confirm(pad);
    EXPECT_THAT(Saved(), IsEmpty());
    EXPECT_FALSE(BackupRestore::IsGameLoaded());
    EXPECT_TRUE(pad.Shows("LoadGame_NoSavedGames"));
}

/// Whatever moment the app stops at while the loaded game is deleted, the next start finds the saved game and the
/// marker that names it both, or neither; and New game asks to save only a game that is there.
TEST_F(SavedGameDialogs, AStopWhileTheLoadedGameIsDeletedLeavesItAndItsMarkerOrNeither) {
    PlayOnFromLate();
    OpenLoadDialog(pad);
    std::vector<Pad::Files> stops;
    pad.RecordEveryStop(stops);
    pad.Tap(pad.Named("delete Late"));
    Confirm(pad);
    // Removed before the checks and restarts below, so that no hook runs during their own file
    // work.
    pad->Files().BeforeOperation = {};
    ASSERT_THAT(Saved(), ElementsAre("Early"));

    // Counts the stops after which Late is gone. The number must lie strictly between none and all
    // of them, or the recording would have covered only one side of the deletion and proved
    // little.
    int deleted = 0;
    for (const Pad::Files& files : stops) {
        pad.RestartOn(files);
        const bool isThere = Saved().contains("Late");
        deleted += !isThere;
        EXPECT_EQ(BackupRestore::LoadedGame(), isThere ? "Late" : "");
        pad.Menu("new game");
        // Late has unsaved twos, so the option is offered as long as Late exists. Without its file
        // there is nothing to save to.
        EXPECT_EQ(pad.Named("option") != nullptr, isThere);
        pad.Press("Button_No");
    }
    EXPECT_GT(deleted, 0);
    EXPECT_LT(deleted, int(stops.size()));
}

TEST_F(SavedGameDialogs, AFailureGivesANoticeAndNothingGoesOn) {
    PlayOnFromLate();
    // Written before the hook is set, as its extension would make this write fail too.
    pad->Files().Write("Damaged.vnbackup", "damaged");
    FailWrites();

    SaveAs(pad, "Third");
    ExpectNotice("SavedGame_Save_Failed_Header");
    EXPECT_TRUE(pad.Named("save"));
    pad.Tap(pad.Named("close"));

    AskToLoad("Early");
    // Saving Late first fails, so Early must not be loaded. The list is still open afterwards,
    // which lets the next step pick Damaged directly.
    Confirm(pad, true);
    ExpectNotice("SavedGame_Save_Failed_Header");
    pad.Press("Damaged");
    // Confirmed without the option, so no write is attempted and the failure comes from reading
    // the file.
    Confirm(pad);
    ExpectNotice("SavedGame_Load_Failed_Header");

    EXPECT_TRUE(pad.Shows("Damaged"));
    EXPECT_EQ(Entries(), "3|6");
    EXPECT_EQ(BackupRestore::LoadedGame(), "Late");
}

/// When the disk is full, the first entry after a load fails with the marker of the loaded game: the notice names it in
/// words of the game, in every language, and fits either way up.
TEST(SavedGameMarker, ThatCannotBeSavedIsNamedInWordsThatFit) {
    // Any words would fit, so those of the languages that the app ships with are checked as well.
    const std::map<QString, std::string> words{
        {"en", "could not save the name of the loaded game and the scores"},
        {"sv", "kunde inte spara namnet på det öppnade spelet och poängen"},
        {"de", "konnte den Namen des geladenen Spiels und die Punkte nicht speichern"}};
    for (const QString& language : Translator::Languages()) {
        SCOPED_TRACE(language.toStdString());
        Pad pad(eGameType::Yatzy, 1);
        pad->Texts().SetLanguage(language);
        SaveAs(pad, "Friday");
        // Set only after the game has been saved. Unlike the hook of the fixture it refuses writes
        // to any file, so the marker and the scores both fail at the next entry.
        pad->Files().BeforeOperation = [](DataFolder::eOperation operation, const QString& name) {
            if (operation == DataFolder::eOperation::Write)
                throw FileError("Cannot write [" + name.toStdString() + "]: No space left on device",
                                FileError::eCause::Full);
        };
        pad.Hold(0, Sixes);
        const auto& notice = *GameController_GenericConfirmationModalPanel::Instance();
        ASSERT_TRUE(notice.IsOpen());
        const std::string said = notice.messageText->Text().toStdString();
        // Both things that failed must be named in the one notice, in the current language.
        for (const char* topic : {"SaveFailed_LoadedGame", "SaveFailed_Scores"})
            EXPECT_THAT(said, HasSubstr(Translate(topic).toStdString()));
        // A language without an entry in the map is still covered by the check on the translated
        // topics above.
        if (const auto known = words.find(language); known != words.end()) {
            EXPECT_THAT(said, HasSubstr(known->second));
        }
        for (const QSize size : {Pad::Landscape, Pad::Portrait}) {
            pad.Resize(size);
            EXPECT_THAT(pad.BadTexts(), IsEmpty()) << size.width();
            pad.Photograph(Format("{0}-unsaved-marker-{1}", size.width(), language));
        }
        pad.Press("Button_OK");
        // The failed writes are expected here, so their errors are dropped before the pad goes
        // away.
        pad.errors.clear();
    }
}

}  // namespace
