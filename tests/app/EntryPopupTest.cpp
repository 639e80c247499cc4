/*
 * Drives the entry popup as a user does, by taps on named buttons, and checks what the cell then
 * reads and whether the popup has closed. Enter takes a cell and a list of buttons to tap in turn,
 * while PopupTexts and IsOpen look for the item named "entryPopup" in the scene. Tests build their
 * own Pad, so house rules and scores do not carry over from one to the next. An entry that is
 * complete closes the popup by itself; an unfinished or refused one leaves it open with the cell
 * unchanged.
 */
#include <gmock/gmock.h>

#include "game/entry/GameController_DiceModalPanel.h"
#include "game/modes/ScoringMode.h"
#include "game/sheet/RowNames.h"
#include "pad/Entry.h"

using enum eCellType;
using testing::Contains;
using testing::IsEmpty;
using testing::IsSupersetOf;

namespace {

using Rule = std::function<void(Yatzy_Settings&, bool)>;

// A Rule wraps a pointer to a setter of Yatzy_Settings, which std::function calls on the settings
// passed as its first argument.
void SwitchOn(Pad& pad, const Rule& rule) {
    pad.Set([&](Yatzy_Settings& settings) { rule(settings, true); });
}

bool IsOpen(const Pad& pad) {
    return pad.Named("entryPopup") != nullptr;
}

// A closed popup gives an empty list, so that a text expected in it fails as a mismatch and no
// null item is passed to Texts.
QStringList PopupTexts(const Pad& pad) {
    return IsOpen(pad) ? pad.Texts(pad.Named("entryPopup")) : QStringList();
}

}  // namespace

TEST(EntryPopup, FollowsTheHouseRules) {
    using S = Yatzy_Settings;
    // The scores follow from the taps: two pairs of fives make 4 * 5 = 20, five sixes added to a
    // yatzy 50 + 30 = 80, and a tower of four sixes and two ones 24 + 2 = 26. In the Yahtzee
    // triplet the second tap on "die 1.1" undoes the first, which leaves 6 + 6 + 6 + 2 + 3 = 23.
    const struct {
        eGameType type;
        Rule rule;
        eCellType row;
        QStringList buttons;
        QString score;
    } cases[]{
        {eGameType::Yatzy, &S::SetAllowSamePairs, TwoPairs, {"left strip 5", "right strip 5"}, "20"},
        {eGameType::Yatzy, &S::SetAddDicesToYatzy, Yatzy, {"left strip 6"}, "80"},
        {eGameType::Maxi, &S::SetAddDicesToYatzy, Yatzy, {"yatzy"}, "100"},
        {eGameType::Yatzy, &S::SetCountAllDiceInPairsAndTriplets, TwoPairs, {"sum 19"}, "19"},
        {eGameType::Maxi, &S::SetCountAllDiceInPairsAndTriplets, Tower, {"left strip 6", "right strip 1"}, "26"},
        {eGameType::Yahtzee,
         &S::SetShowIndividualDiceWhenCountAll,
         Triplet,
         {"die 6.1", "die 6.5", "die 1.1", "die 6.2", "die 1.1", "die 2.3", "die 3.1"},  // the one is taken back
         "23"},
        {eGameType::Maxi,
         &S::SetShowIndividualDiceWhenCountAll,
         Chance,
         {"die 1.1", "die 2.1", "die 3.1", "die 4.1", "die 5.1", "die 5.6"},
         "20"},
    };
    for (const auto& [type, rule, row, buttons, score] : cases) {
        SCOPED_TRACE(buttons.join(", ").toStdString());
        Pad pad(type, 1);
        pad.usesTouch = true;
        SwitchOn(pad, rule);
        Enter(pad, 0, row, buttons);
        EXPECT_EQ(pad.Reads(0, row), score);
        // No button confirms an entry: the last die or strip that completes it must close the
        // popup.
        EXPECT_FALSE(IsOpen(pad));
    }
}

TEST(EntryPopup, OffersOnlyWhatTheDiceCanShow) {
    for (const auto& [type, isMaxi] : {std::pair(eGameType::Yatzy, false), std::pair(eGameType::Maxi, true)}) {
        Pad pad(type, 1);
        pad.Tap(0, Chance);
        // Five dice add up to between 5 and 30 and six dice to between 6 and 36, so 5 exists only
        // without Maxi and 31 only with it.
        EXPECT_EQ(pad.Named("sum 5") != nullptr, !isMaxi);
        EXPECT_EQ(pad.Named("sum 31") != nullptr, isMaxi);
        EXPECT_FALSE(pad.Named("left strip 1") || pad.Named("dice value"));
        pad.Tap(pad.Named("close"));

        pad.Tap(0, Threes);
        EXPECT_THAT(PopupTexts(pad), IsSupersetOf({"3", "6", "9", "12", "15"}));
        // In a row for one face the strip counts dice, so its sixth button needs a sixth die.
        EXPECT_EQ(pad.Named("left strip 6") != nullptr, isMaxi);
        EXPECT_FALSE(pad.Named("right strip 1") || pad.Named("sum 6"));
    }
}

// Same pairs are not switched on here, so a five held on the left cannot also be taken on the
// right. Once the left moves to 2, the right may have it: 2 * 2 + 2 * 5 = 14.
TEST(EntryPopup, KeepsAChosenFaceFromTheOtherGroupsUntilItIsGivenUp) {
    Pad pad(eGameType::Yatzy, 1);
    Enter(pad, 0, TwoPairs, {"left strip 5", "left strip 5", "right strip 5"});
    EXPECT_EQ(pad.Reads(0, TwoPairs), "");

    pad.Tap(pad.Named("left strip 2"));
    pad.Tap(pad.Named("right strip 5"));
    EXPECT_EQ(pad.Reads(0, TwoPairs), "14");
}

TEST(EntryPopup, ATapOutsideClosesItAndForgetsHalfAChoice) {
    Pad pad(eGameType::Yatzy, 1);
    Enter(pad, 0, TwoPairs, {"left strip 5"});
    EXPECT_TRUE(pad.Game().popupOpen);
    pad.Tap(QPointF(3, 3));
    EXPECT_FALSE(IsOpen(pad) || pad.Game().popupOpen);

    // Had the five chosen for TwoPairs survived, it would still count on the left here. Only the
    // right side is set, so the cell stays empty until the left gets its ones: 3 * 1 + 2 * 5 = 13.
    Enter(pad, 0, FullHouse, {"right strip 5"});
    EXPECT_EQ(pad.Reads(0, FullHouse), "");
    pad.Tap(pad.Named("left strip 1"));
    EXPECT_EQ(pad.Reads(0, FullHouse), "13");
    EXPECT_EQ(pad.Reads(0, TwoPairs), "");
}

TEST(EntryPopup, EmptiesACell) {
    Pad pad(eGameType::Yatzy, 1);
    pad.Hold(0, Sixes);
    pad.Tap(0, Sixes);
    pad.Press("DiceButton_Empty");
    // An emptied cell reads as no text, unlike a crossed-out one, which reads "0".
    EXPECT_EQ(pad.Reads(0, Sixes), "");
    EXPECT_FALSE(IsOpen(pad));
}

TEST(EntryPopup, GivesTheYahtzeeBonusOnlyOnTopOfAYahtzee) {
    Pad pad(eGameType::Yahtzee, 2);
    Enter(pad, 0, Yatzy, {"bonus"});
    EXPECT_TRUE(pad.Shows("YahtzeeBonusButton_YatzyFirst"));
    EXPECT_EQ(pad.Reads(0, Yatzy), "");
    // The refused bonus has left the popup open, so the yatzy can be tapped without opening the
    // cell again.
    pad.Tap(pad.Named("yatzy"));

    Enter(pad, 1, Yatzy, {"zero"});
    Enter(pad, 0, Yatzy, {"bonus"});
    // 50 for the yahtzee and 100 for the bonus.
    EXPECT_EQ(pad.Reads(0, Yatzy), "150");
    EXPECT_EQ(pad.ActivePlayer(), 0) << "the dice are still to be entered in another row";

    pad.Hold(0, Chance);
    Enter(pad, 1, Yatzy, {"bonus"});
    // A zero in the row is no yahtzee, so the bonus is refused here as it is for an empty cell.
    EXPECT_EQ(pad.Reads(1, Yatzy), "0");
    EXPECT_TRUE(IsOpen(pad));
}

TEST(EntryPopup, OffersTheScoreOfTheAppsDice) {
    Pad pad(eGameType::Yatzy, 1);
    SwitchOn(pad, &Yatzy_Settings::SetInAppDicePlay);
    pad.Game().SuggestFor(std::array{6, 6, 4, 4, 1}, false);
    Enter(pad, 0, TwoPairs, {"dice value"});
    // The pairs give 2 * 6 + 2 * 4 = 20; the single one does not count.
    EXPECT_EQ(pad.Reads(0, TwoPairs), "20");
}

TEST(EntryPopup, CountsSavedThrowsForEachPlayer) {
    Pad pad(eGameType::Maxi, 2);
    // Looks the label up anew at each call and dereferences it, so the popup must be open; the
    // assertions before its uses see to that.
    const auto shown = [&] { return pad.Named<UiText>("saved throws")->Text(); };
    // The first tap must stop at 0: then three up and one down give 2, where a count of -1 would
    // end at 1.
    Enter(pad, 0, Ones, {"fewer throws", "more throws", "more throws", "more throws", "fewer throws"});
    ASSERT_TRUE(IsOpen(pad));
    EXPECT_EQ(shown(), "2");
    pad.Tap(pad.Named("zero"));

    pad.Tap(1, Ones);
    ASSERT_TRUE(IsOpen(pad));
    EXPECT_EQ(shown(), "0");
    pad.Restart();
    EXPECT_EQ(ScoringMode::Current().GetSavedThrows(0), 2);
}

TEST(EntryPopup, NamesTheRowAndThePlayerAndClosesWhenTheTurnMovesOn) {
    Pad pad(eGameType::YatzySheet, 2);
    // A name that looks like markup and like a placeholder must come out letter by letter, neither
    // rendered nor filled in.
    pad.Rename(0, "<b>{0}");
    pad.Tap(2, Pair);
    EXPECT_THAT(PopupTexts(pad), IsSupersetOf({"One pair", "Column 3 · <b>{0}"}));

    pad.Game().ActivatePlayer(1);
    pad.Frame();
    EXPECT_FALSE(IsOpen(pad));
    pad.Tap(0, Pair);
    EXPECT_THAT(PopupTexts(pad), Contains("Column 1 · Player 2"));
}

TEST(EntryPopup, FitsItsWindowAndTheScreenForEveryRow) {
    const struct {
        eGameType type;
        const char* language;
        QSize screen;
        bool singleDice;
    } looks[]{
        {eGameType::Maxi, "de", Pad::Landscape, false},  {eGameType::MaxiSheet, "sv", Pad::Landscape, true},
        {eGameType::Yahtzee, "de", Pad::Portrait, true}, {eGameType::Yahtzee, "sv", Pad::Landscape, false},
        {eGameType::Yatzy, "en", Pad::Portrait, false},
    };
    for (const auto& look : looks) {
        Pad pad(look.type, 3);
        pad.Resize(look.screen);
        pad->Texts().SetLanguage(look.language);
        pad.Set([&](Yatzy_Settings& settings) {
            settings.SetShowIndividualDiceWhenCountAll(look.singleDice);
            settings.SetInAppDicePlay(look.singleDice);
        });
        for (const eCellType row : RowOrder()) {
            if (!FindRow(row)->IsRegistrable())
                continue;
            // Type and language together differ for each look, so no picture overwrites another.
            const QString name = Format("entry-{0}-{1}-{2}", look.type, look.language, row);
            SCOPED_TRACE(name.toStdString());
            pad.Tap(0, row);
            ASSERT_TRUE(IsOpen(pad));
            pad.Photograph(name);
            EXPECT_THAT(pad.BadTexts(), IsEmpty());

            QQuickItem* window = GameController_DiceModalPanel::Instance()->popup->popupWindowObject;
            EXPECT_TRUE(pad.Root()->boundingRect().contains(AreaIn(pad.Root(), window)));
            // Dice that the row does not use may stay in the window hidden, and their place does
            // not matter.
            for (const UiItem* item : FindAll<UiItem>(window, "Die"))
                EXPECT_TRUE(!item->isVisible() || window->boundingRect().contains(AreaIn(window, item)));
            EXPECT_TRUE(window->boundingRect().contains(AreaIn(window, pad.Named("zero"))));
            pad.Tap(pad.Named("close"));
        }
    }
}
