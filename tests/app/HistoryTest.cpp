/*
 * Plays scores on a simulated pad and compares the history list and the undo question with exact
 * strings. One helper reads the lines on screen and the other builds the question around such a
 * line, so a test can check that the question quotes the entry it is about to remove. Scores are
 * entered first, then the list is opened or the undo button tapped, and Yes or No decides whether
 * the sheet changes.
 */
#include <gmock/gmock.h>

#include "game/modes/ScoringMode.h"
#include "pad/Pad.h"
#include "pad/RecordingRouter.h"
#include "platform/ui/controls/UiScrollView.h"

using enum eCellType;
using testing::Contains;
using testing::ElementsAre;

namespace {

QStringList Lines(const Pad& pad) {
    return pad.Texts(pad.Named("history lines"));
}

QString QuestionAbout(const QString& line) {
    return "Take back the last entry?\n\n" + line;
}

TEST(History, ListsEveryEntryAndWalksBackThroughThem) {
    Pad pad(eGameType::Yatzy, 1);
    pad.Rename(0, "Ada");
    // The hold enters 9, and the two direct changes turn that into 6 and then into an empty cell.
    // One cell thus has three entries, and a line shows the old value only where there was one.
    pad.Hold(0, Threes);
    pad.Cell(0, Threes).SetValue(6);
    pad.Cell(0, Threes).SetValue(std::nullopt);
    pad.Menu("history");
    EXPECT_THAT(Lines(pad), ElementsAre("Ada: Threes: 9", "Ada: Threes: 9 => 6", "Ada: Threes: 6 => Empty"));
    EXPECT_FALSE(pad.Game().popupOpen);

    // No has to leave the three lines alone, as the counts in the loop below start from three.
    pad.Press("History_Undo");
    pad.Press("Button_No");
    EXPECT_EQ(Lines(pad).size(), 3);

    // Undoing gives back the value before the entry: empty becomes 6, 6 becomes 9, and 9 becomes
    // empty. At zero the lines are not counted, because a notice has taken the place of the list.
    for (const auto& [left, reads] : {std::pair(2, "6"), {1, "9"}, {0, ""}}) {
        pad.Press("History_Undo");
        pad.Press("Button_Yes");
        EXPECT_EQ(pad.Reads(0, Threes), reads);
        if (left > 0) {
            EXPECT_EQ(Lines(pad).size(), left);
        }
    }
    EXPECT_TRUE(pad.Shows("History_NoRegisteredThrows"));
    EXPECT_FALSE(pad.Shows("History_Undo"));
}

TEST(History, OpensOnTheNewestLine) {
    Pad pad(eGameType::Maxi, 2);
    pad.FillSheet(1);
    pad.Menu("history");
    auto* scroll = FindAll<UiScrollView>(pad.Named("history")).front();
    // Measured within the scroll view, the last line must end at the lower edge, give or take 2,
    // while the first has left at the top and so has a negative bottom.
    const QRectF newest = AreaIn(scroll, FindAll<UiText>(scroll).back());
    EXPECT_NEAR(newest.bottom(), scroll->height(), 2);
    EXPECT_LT(AreaIn(scroll, FindAll<UiText>(scroll).front()).bottom(), 0);
}

TEST(Undo, FindsTheEntryOfAPlayerWhoHasMovedAndGivesThemTheTurn) {
    const std::pair<eGameType, const char*> cases[]{{eGameType::Yatzy, "Player 1: Sixes: 18"},
                                                    {eGameType::YatzySheet, "Player 1: Column 2 - Sixes: 18"}};
    for (const auto& [type, line] : cases) {
        SCOPED_TRACE(line);
        Pad pad(type, 3);
        RecordingRouter router;
        // In the sheet type, column 1 is the second column of the same player; in the other type,
        // column 0 belongs to the first player.
        const int column = IsSheet(type) ? 1 : 0;
        pad.Hold(column, Sixes);
        // The entry was made at place 0 and its player now sits at place 2. Undo must empty column
        // 2 in the plain type, whereas the sheet column keeps its index.
        pad.DragPlayer(0, 2);

        pad.TapUndoButton();
        EXPECT_THAT(pad.Texts(), Contains(QuestionAbout(line)));
        pad.Press("Button_Yes");
        EXPECT_EQ(pad.ActivePlayer(), 2);
        EXPECT_EQ(pad.Reads(IsSheet(type) ? column : 2, Sixes), "");
        EXPECT_EQ(router.undos, 1);

        pad.TapUndoButton();
        EXPECT_TRUE(pad.Shows("Undo_NothingToUndo"));
    }
}

TEST(Undo, AsksAgainWhenAnotherEntryArrivesBehindTheQuestion) {
    Pad pad(eGameType::Yatzy, 2);
    pad.Hold(0, Sixes);
    pad.TapUndoButton();
    // This entry arrives while the question about the sixes is still open. Yes was meant for the
    // sixes, so it may remove neither score and must bring up a question about the fives.
    ScoringMode::Current().SetValue({.Column = 1, .type = Fifths, .Value = 20});
    pad.Press("Button_Yes");
    EXPECT_EQ(pad.Reads(0, Sixes), "18");
    EXPECT_EQ(pad.Reads(1, Fifths), "20");
    EXPECT_THAT(pad.Texts(), Contains(QuestionAbout("Player 2: Fives: 20")));
}

TEST(History, ShowsANameAsItWasTypedHereAndInTheQuestionAndAmongTheWinners) {
    // As rich text the first name would vanish into a tag, and {0} is a placeholder to Format, so
    // both show whether a name is ever taken for more than plain text.
    for (const QString name : {"<img src=x>", "{0}", "_THROW_", "%VERSION%"}) {
        Pad pad(eGameType::Yatzy, 1);
        pad.Rename(0, name);
        pad.Hold(0, Ones);
        pad.Menu("history");
        EXPECT_THAT(Lines(pad), ElementsAre(name + ": Ones: 3"));
        pad.Press("History_Undo");
        EXPECT_THAT(pad.Texts(), Contains(QuestionAbout(name + ": Ones: 3")));
        pad.Press("Button_No");
        pad.Tap(pad.Named("close"));

        pad.FillSheet();
        EXPECT_EQ(pad.Named<UiText>("winners")->Text(), name);
        for (const UiText* text : FindAll<UiText>(pad.Root()))
            EXPECT_FALSE(text->IsRich() && text->Text().contains(name)) << name.toStdString();
    }
}

}  // namespace
