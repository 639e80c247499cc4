/*
 * Starts new games from the menu and checks what is cleared, what stays, and what the optional
 * tick in the question does to a loaded game. That option saves a changed game or removes a
 * finished one, and it has to succeed before the scores go. Saved files are the evidence: tests
 * restore them or look for them afterwards, and a hook on the file operations makes the option
 * fail.
 */
#include <gmock/gmock.h>

#include "pad/Pad.h"
#include "storage/saves/BackupRestore.h"

using enum eCellType;
using testing::IsEmpty;
using testing::Not;

namespace {

// Contains {0}, so a text that is formatted around this name shows whether the name itself is left
// as it is.
const QString Saved = "{0} _GAME_";

void StartNewGame(Pad& pad, bool withOption = false) {
    pad.Menu("new game");
    if (withOption)
        pad.Tap(pad.Named("option"));
    pad.Press("Button_Yes");
}

void Reload(Pad& pad) {
    // Restoring and then restarting means that the scores read afterwards come from storage, not
    // from what the pad still had in memory.
    ASSERT_TRUE(BackupRestore::RestoreGame(Saved, true, true));
    pad.Restart();
}

void Deny(Pad& pad, DataFolder::eOperation denied) {
    // Throws before the denied operation takes place, and only for files with the backup
    // extension, so other files can still be written.
    pad->Files().BeforeOperation = [denied](DataFolder::eOperation operation, const QString& name) {
        if (operation == denied && name.endsWith(BackupRestore::Extension))
            throw FileError("the disk is write-protected");
    };
}

TEST(NewGame, ClearsScoresAndHistoryButKeepsTheNamesAndTheTurn) {
    Pad pad(eGameType::YatzyForced, 2);
    pad.Rename(0, "Ada");
    pad.FillSheet(1);
    pad.Menu("new game");
    EXPECT_FALSE(pad.Named("option"));
    pad.Press("Button_No");
    EXPECT_EQ(pad.Reads(0, Twos), "4");

    StartNewGame(pad);
    EXPECT_EQ(pad.Reads(0, TotalSummary), "");
    EXPECT_EQ(pad.NameOf(0), "Ada");
    EXPECT_EQ(pad.ActivePlayer(), 1);
    // With the ones empty again, the twos are refused. The hold therefore adds no entry, and undo
    // would only find something if the old history had survived.
    pad.Hold(1, Twos);
    EXPECT_EQ(pad.Reads(1, Twos), "") << "a forced game starts at the top again";
    pad.TapUndoButton();
    EXPECT_TRUE(pad.Shows("Undo_NothingToUndo"));
}

TEST(NewGame, LeavesNoOldScoreInAnySlotOfItsModeAndSparesTheOtherMode) {
    for (const auto& [cleared, spared] :
         {std::pair(eGameType::Yatzy, eGameType::YatzySheet), {eGameType::YatzySheet, eGameType::Yatzy}}) {
        Pad pad(cleared, 6);
        // Switches type and number of players on the same pad, which leaves the scores of players
        // beyond the new number out of sight.
        const auto play = [&](eGameType type, int players) {
            pad.Set([&](Yatzy_Settings& settings) {
                settings.SetGameType(type);
                settings.SetNumberOfPlayers(players);
            });
        };
        const auto lastPlayersSixes = [&] {
            pad.TapName(5);
            return pad.Reads(5, Sixes);
        };
        for (const eGameType type : {spared, cleared}) {
            play(type, 6);
            pad.TapName(5);
            pad.Hold(5, Sixes);
            ASSERT_EQ(lastPlayersSixes(), "18");
        }
        // The new game starts with two players, while the score to be cleared belongs to the
        // sixth. The restart and the return to six players show whether it was really removed.
        play(cleared, 2);
        StartNewGame(pad);

        pad.Restart();
        play(cleared, 6);
        EXPECT_EQ(lastPlayersSixes(), "");
        play(spared, 6);
        EXPECT_EQ(lastPlayersSixes(), "18");
    }
}

TEST(NewGame, OffersToSaveALoadedGameThatHasChanged) {
    for (const bool saves : {false, true}) {
        Pad pad(eGameType::Yatzy, 1);
        ASSERT_TRUE(BackupRestore::BackupGame(Saved));
        pad.Menu("new game");
        EXPECT_FALSE(pad.Named("option"));
        pad.Press("Button_No");

        // Right after the backup there was nothing to save, so no option was offered. This entry
        // makes the sheet differ from the file.
        pad.Hold(0, Sixes);
        pad.Menu("new game");
        EXPECT_TRUE(pad.Shows("“{0} _GAME_” has changed. Save it first"));
        pad.Press("Button_No");
        StartNewGame(pad, saves);
        EXPECT_EQ(pad.Reads(0, Sixes), "");
        EXPECT_FALSE(BackupRestore::IsGameLoaded());
        // Without the option the file still holds the empty sheet; with it, the 18 was written
        // before the sheet was cleared.
        Reload(pad);
        EXPECT_EQ(pad.Reads(0, Sixes), saves ? "18" : "");
    }
}

TEST(NewGame, OffersToRemoveALoadedGameThatIsFinished) {
    for (const bool removes : {false, true}) {
        Pad pad(eGameType::Yatzy, 1);
        ASSERT_TRUE(BackupRestore::BackupGame(Saved));
        pad.FillSheet();
        pad.Tap(pad.Named("close"));
        StartNewGame(pad, removes);
        EXPECT_EQ(pad.Reads(0, Sixes), "");
        EXPECT_EQ(BackupRestore::Exists(Saved), !removes);
    }
}

TEST(NewGame, DoesNotStartWhenItsOptionFails) {
    for (const bool isFinished : {false, true}) {
        Pad pad(eGameType::Yatzy, 1);
        ASSERT_TRUE(BackupRestore::BackupGame(Saved));
        // A full sheet makes the option a removal, so deleting is denied. With one left open the
        // option is a save, so writing is denied.
        pad.FillSheet(isFinished ? 0 : 1);
        if (isFinished)
            pad.Tap(pad.Named("close"));
        Deny(pad, isFinished ? DataFolder::eOperation::Delete : DataFolder::eOperation::Write);

        StartNewGame(pad, true);
        EXPECT_TRUE(pad.Shows(isFinished ? "SavedGame_Delete_Failed_Header" : "SavedGame_Save_Failed_Header"));
        pad.Press("Button_OK");
        EXPECT_EQ(pad.Reads(0, Sixes), "18");
        EXPECT_EQ(BackupRestore::LoadedGame(), Saved);
        // Takes the errors out while checking them, so that the pad ends with none left over.
        EXPECT_THAT(std::exchange(pad.errors, {}), Not(IsEmpty()));
    }
}

}  // namespace
