/*
 * Drives the settings dialog by menu, taps and sliders, and checks what the sheet, the stored
 * settings and the statistics then hold. SettingsPad adds the dialog's verbs to Pad, and its
 * Table() puts the seating into one string such as "Ann Bo *", which the tests about seating
 * compare. Settings are checked through lists of Change that ExpectToLast runs before, after and
 * across a restart. What the open dialog changes is largely held back until it closes, so the
 * order of Close and Restart matters. The tests about interrupted writing record the files before
 * each operation, restart on each recording and accept just the table as it was or as it became.
 */
#include <gmock/gmock.h>

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileInfo>

#include <map>

#include "StorageDriver.h"
#include "dice/skins/DieData.h"
#include "game/GameRouter.h"
#include "game/end/GameController_EndGameModalPanel.h"
#include "game/history/History.h"
#include "game/modes/GameController_Users.h"
#include "look/popups/PopupColors.h"
#include "look/popups/PopupHelper.h"
#include "look/skins/ActiveSkin.h"
#include "pad/Pad.h"
#include "platform/scene/Stage.h"
#include "platform/ui/controls/UiScrollView.h"
#include "platform/ui/controls/UiToggle.h"
#include "rules/Limits.h"
#include "settings-dialog/GameController_SettingsModalPanel.h"
#include "settings-dialog/SettingsNews.h"
#include "settings-dialog/color/ColorTriangle.h"
#include "settings-dialog/pictures/FileBrowser.h"
#include "storage/statistics/Statistics.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using S = Yatzy_Settings;
// The position in SkinsDropdown that one step back from position 0 reaches. The colour swatches
// are there while it is chosen, and the generic text sliders are not.
constexpr int PersonalSkin = 5;

/// The app, with the verbs of the settings dialog.
class SettingsPad : public Pad {
public:
    using Pad::Pad;

    // Asks for the instance at each call rather than keeping a reference, so a test that restarts
    // the app gets the dialog of the moment.
    GameController_SettingsModalPanel& Dialog() const { return *GameController_SettingsModalPanel::Instance(); }

    // Taps the tab as well, so the page does not depend on which one the dialog opens at. A test
    // about the opening page itself has to use Menu("settings") instead.
    void Open(const QString& tab = "gameTab") {
        Menu("settings");
        Tap(Named(tab));
    }
    void Close() { Tap(Named("close")); }

    /// Flips a switch, or takes a dropdown to a position or a slider to a value.
    void Operate(const QString& name, int to = 0) {
        // The kind of control is found by trying the lookups in turn. What is neither a dropdown
        // nor a slider gets a plain tap, and the value is then ignored: a switch is flipped, not
        // set, so the caller must know how it stood.
        if (auto* dropdown = Named<UiDropdown>(name))
            Choose(dropdown, to);
        else if (auto* slider = Named<UiSlider>(name))
            Slide(slider, to);
        else
            Tap(Named(name));
    }
    // Gives the position of a dropdown, the value of a slider cut to a whole number, or 1 and 0
    // for a switch. A control that is not found gives -1, which no switch can give, so a missing
    // row does not pass for one that is off.
    int Shown(const QString& name) const {
        if (auto* dropdown = Named<UiDropdown>(name))
            return dropdown->Value();
        if (auto* slider = Named<UiSlider>(name))
            return int(slider->Value());
        auto* toggle = Named<UiToggle>(name);
        return toggle ? toggle->IsOn() : -1;
    }
    void ChooseGame(eGameType type) { Operate("GameTypeDropdown", PopupHelper::GetGameTypeIndex(type)); }

    void Seat(const QStringList& names) {
        // The number of players comes first, so that each name has a seat by the time Rename
        // reaches it.
        Set([&](S& settings) { settings.SetNumberOfPlayers(int(names.size())); });
        for (int player = 0; player < names.size(); ++player)
            Rename(player, names[player]);
    }
    /// The names from left to right, with a star for the computer's column.
    std::string Table() const {
        QStringList names;
        // Walks the columns that are at the table now. A player whom a smaller table leaves out is
        // not listed, though the scores may be kept for later.
        for (int player = 0; player < Settings().NumberOfPlayers(); ++player)
            names << (GameController_Users::Instance()->columnsInMemory[player].IsAI() ? "*" : NameOf(player));
        return names.join(' ').toStdString();
    }
    /// The table, and the player's score in that row wherever the player sits.
    std::string TableWith(const QString& player, eCellType row) const {
        // With Cy at the table and Sixes filled this gives "Ann Bo Cy * 18". Without Cy nothing is
        // added, so "Ann Bo *" also tells that Cy is not seated. An empty row would still add the
        // space.
        std::string table = Table();
        for (int place = 0; place < Settings().NumberOfPlayers(); ++place) {
            if (NameOf(place) == player)
                table += " " + Reads(place, row).toStdString();
        }
        return table;
    }
    // The order counts: the row PlayAgainstDevice is there only once the app's own dice are on.
    // Both are flips, so both settings must be off beforehand. The dialog stays open.
    void InviteComputer() {
        Open();
        Operate("EnableDicePlay");
        Operate("PlayAgainstDevice");
    }
    /// Ann, Bo and Cy, who has Sixes 18, and the computer invited: the dialog is open.
    void SeatCyAndTheComputer() {
        Seat({"Ann", "Bo", "Cy"});
        // Gives Cy the turn first, since the entry below is to land in the third column while the
        // first two are still empty.
        TapName(2);
        Hold(2, eCellType::Sixes);
        InviteComputer();
    }
    /// The table, and Cy's Sixes wherever Cy sits.
    std::string TableWithCy() const { return TableWith("Cy", eCellType::Sixes); }
};

/// A control, where the player takes it, and what the settings then hold.
struct Change {
    const char* control;
    // What Operate is given, and also what Shown must return after the restart. It is often not
    // the stored value: AutoAdvanceDropdown at position 0 stores 4.
    int to;
    // Reads as a double, so that switches, numbers, enumerations and colours fit in one list.
    // Values that are not numbers are turned into a comparison or a cast by a lambda.
    std::function<double(S&)> setting;
    double expected;
};

/// A switch that is turned on or off.
Change Turn(const char* control, bool on, std::function<double(S&)> setting) {
    // The flag serves as both the state shown and the value stored. Operate merely flips the
    // switch, so it must start in the opposite state, which ExpectToLast checks before the tap.
    return {control, on, std::move(setting), double(on)};
}

// Checks each change three times: the setting differs before, matches after, and matches again
// after a restart together with what the control shows. It leaves the dialog open on the page, and
// callers go on from there.
void ExpectToLast(SettingsPad& pad, const QString& tab, const std::vector<Change>& changes) {
    // With the dialog already open the tab is not tapped, so the caller must have left it on the
    // page that holds the first controls.
    if (!pad.Dialog().IsOpen())
        pad.Open(tab);
    for (const Change& change : changes) {
        // Without this a control that does nothing would pass whenever the setting already had the
        // expected value.
        EXPECT_NE(change.setting(pad.Settings()), change.expected) << change.control;
        pad.Operate(change.control, change.to);
        EXPECT_EQ(change.setting(pad.Settings()), change.expected) << change.control;
    }
    // The close comes before the restart because it writes out what the open dialog has held back.
    pad.Close();
    pad.Restart();
    pad.Open(tab);
    // A second loop, after the whole list has been applied, so that a later change that overwrites
    // an earlier one is noticed too.
    for (const Change& change : changes) {
        EXPECT_EQ(change.setting(pad.Settings()), change.expected) << change.control;
        EXPECT_EQ(pad.Shown(change.control), change.to) << change.control;
    }
}

}  // namespace

TEST(SettingsDialog, EveryRuleIsStoredAndSurvivesARestart) {
    SettingsPad pad;
    ExpectToLast(
        pad, "gameTab",
        {{"NumberOfUsersSlider", 5, &S::NumberOfPlayers, 5},
         Turn("EnableDicePlay", true, &S::InAppDicePlay),
         {"DiceSpeedSlider", 90, &S::DiceSpeed, 90},
         {"ShowSuggestionsDropdown", 1, [](S& s) { return s.ShowSuggestions() == eSuggestion::AtRoundEnd; }, 1},
         {"AutoAdvanceDropdown", 0, &S::AutoAdvance, 4},
         Turn("AllowSavedThrows", true, &S::AllowSavedThrows),
         {"BonusDropdown", 2, &S::Bonus, 100},
         {"BonusLimitDropdown", 0, &S::BonusLimit, 42},
         {"SmallStraightScoreDropdown", 1, &S::SmallStraightScore, 30},
         {"LargeStraightScoreDropdown", 1, &S::LargeStraightScore, 40},
         {"FullHouseScoreDropdown", 1, &S::FullHouseScore, 25},
         Turn("AddDiceToYatzy", true, &S::AddDicesToYatzy),
         Turn("AllowSamePairs", true, &S::AllowSamePairs),
         Turn("CountAllDice", true, &S::CountAllDiceInPairsAndTriplets),
         {"FullHousePositionDropdown", 0, [](S& s) { return int(s.FullHousePosition()); }, 0},
         {"ChancePositionDropdown", 1, [](S& s) { return int(s.ChancePosition()); }, 1},
         Turn("ShowRegistreredThrows", true, &S::ShowRegisteredThrows)});

    // The dialog is still open on the game page, so the type can be chosen at once. AutoAdvance
    // was left at 4 above, which is why position 4, stored as 3, counts as a change here.
    pad.ChooseGame(eGameType::Maxi);
    ExpectToLast(
        pad, "gameTab",
        {{"FullStraightScoreDropdown", 1, &S::FullStraightScore, 25}, {"AutoAdvanceDropdown", 4, &S::AutoAdvance, 3}});
    // The columns are numbered from one in the control's name and from zero in GetMultiplier, so
    // ColumnMultiplierDropdown2 goes with index 1. Position 9 stands for a multiplier of 10.
    pad.ChooseGame(eGameType::YahtzeeSheet);
    ExpectToLast(pad, "gameTab",
                 {{"YahtzeeBonusScoreDropdown", 0, &S::YahtzeeBonus, 50},
                  {"FullHouseScoreDropdown", 0, &S::FullHouseScore, 28},
                  {"ColumnMultiplierDropdown2", 9, [](S& s) { return s.GetMultiplier(1); }, 10}});
}

TEST(SettingsDialog, EveryLookIsStoredAndSurvivesARestart) {
    SettingsPad pad;
    // ShowSummaries is written out instead of going through Turn, because switching it on stores
    // false in ShowSummary: the state shown and the value stored are opposites.
    ExpectToLast(pad, "appearanceTab",
                 {{"SkinsDropdown", 1, [](S& s) { return s.Skin() == "Paper"; }, 1},
                  {"GenericTextOutlineSlider", 0, &S::GenericTextOutline, 0},
                  {"GenericTextShadowSlider", 45, &S::GenericTextShadow, 45},
                  {"SkinDepthSlider", 13, &S::SkinDepth, 13},
                  Turn("AllowSwipeToChangeSkin", false, &S::AllowSwipeToChangeSkin),
                  Turn("PersonalizedTextLarge", true, &S::PersonalizedTextLarge),
                  Turn("ShowHeaderOnBothSides", false, &S::ShowRightHeaderColumn),
                  {"ShowSummaries", true, &S::ShowSummary, false},
                  Turn("DifferentColorOnActivePlayerHeader", false, &S::DifferentColorOnActivePlayerHeader),
                  Turn("ShowDiceOnActiveColumn", true, &S::ShowDiceOnActiveColumn),
                  Turn("ShowIndividualDiceWhenCountAll", true, &S::ShowIndividualDiceWhenCountAll),
                  Turn("Vibrate", false, &S::Vibrate),
                  Turn("PlayWarningSounds", true, &S::PlayWarningSounds),
                  Turn("ShowFireworks", false, &S::ShowFireworks)});

    pad.Operate("SkinsDropdown", PersonalSkin);
    // The shadow is compared as a whole colour, alpha included. Its 32 bits fit in a double
    // without rounding, so the exact comparison holds.
    ExpectToLast(pad, "appearanceTab",
                 {{"BackgroundDropdown", 1, &S::UsePersonalizedBackgroundImage, true},
                  {"PersonalizedTextOutlineSlider", 20, &S::PersonalizedOutlineDistance, 20},
                  {"PersonalizedTextShadowSlider", 20, [](S& s) { return s.PersonlizedShadowColor().rgba(); },
                   double(qRgba(37, 37, 37, 100))}});
    // The sliders also decide whether there is an outline or a shadow at all: at 20 both are on,
    // and back at 0 both are off, with no switch of their own.
    EXPECT_TRUE(pad.Settings().PersonlizedTextOutline() && pad.Settings().PersonlizedTextShadow());
    pad.Operate("PersonalizedTextOutlineSlider", 0);
    pad.Operate("PersonalizedTextShadowSlider", 0);
    EXPECT_FALSE(pad.Settings().PersonlizedTextOutline() || pad.Settings().PersonlizedTextShadow());
}

// Changes rules and looks one after the other in a single visit and reads the sheet after each, so
// the sheet must follow without waiting for the close. Each step builds on the ones before it.
TEST(SettingsDialog, TheSheetFollowsBehindTheOpenDialog) {
    SettingsPad pad(eGameType::Yatzy, 1);
    // Written straight into the column to get a known upper half: 30 + 20 = 50 points, which is
    // enough for the bonus once the limit is lowered to 42.
    for (const auto& [row, score] : {std::pair(eCellType::Sixes, 30), std::pair(eCellType::Fifths, 20)})
        GameController_Users::Instance()->columnsInMemory[0].SetValue(row, score, {});
    pad.Open();
    EXPECT_TRUE(pad.Game().popupOpen);
    // What lies behind takes no entry: a press there is the backdrop's, and closes the dialog.
    pad.Hold(0, eCellType::Ones);
    EXPECT_EQ(pad.Reads(0, eCellType::Ones), "");
    EXPECT_FALSE(pad.Dialog().IsOpen());
    // The press on the backdrop has closed the dialog, so the steps below need it opened again.
    pad.Open();

    pad.Operate("BonusLimitDropdown", 0);
    EXPECT_EQ(pad.Reads(0, eCellType::Bonus), "50");
    pad.Operate("BonusDropdown", 0);
    // The 50 points of the two rows and the smaller bonus of 35 that position 0 gives.
    EXPECT_EQ(pad.Reads(0, eCellType::TotalSummary), "85");
    pad.Operate("NumberOfUsersSlider", 4);
    EXPECT_TRUE(pad.Column(3).view->isVisible());
    pad.Operate("ChancePositionDropdown", 1);
    // Screen coordinates grow downwards, so the greater y means that Chance now stands below
    // Yatzy.
    EXPECT_GT(pad.Centre(pad.Cell(0, eCellType::Chance).view).y(), pad.Centre(pad.Cell(0, eCellType::Yatzy).view).y());
    pad.ChooseGame(eGameType::Maxi);
    EXPECT_TRUE(pad.Shows("Result_Tower"));

    pad.Tap(pad.Named("appearanceTab"));
    pad.Operate("ShowSummaries");
    EXPECT_EQ(pad.Reads(0, eCellType::TotalSummary), "");
    pad.Operate("ShowHeaderOnBothSides");
    EXPECT_FALSE(pad.Game().Headers[1]->view->isVisible());

    // A point in the corner, outside the dialog. The flag popupOpen must fall together with the
    // dialog, or the sheet would go on counting as covered.
    pad.Tap(QPointF(5, 5));
    EXPECT_FALSE(pad.Dialog().IsOpen() || pad.Game().popupOpen);
}

TEST(SettingsDialog, ShowsOnlyTheRowsThatTheGameTypeHas) {
    // The order of these names is the order of the marks in the patterns below.
    const QStringList rows{"AddDiceToYatzy",    "YahtzeeBonusScoreDropdown",       "FullStraightScoreDropdown",
                           "PlayAgainstDevice", "RestrictInputToActivePlayerOnly", "ColumnMultiplierDropdown6"};
    // One mark for each row, x where it is shown. For Maxi "..xxx." means no Yatzy dice bonus and
    // no Yahtzee bonus, then the full straight, the computer and the active player's restriction,
    // and no column multiplier.
    const std::pair<eGameType, const char*> cases[]{{eGameType::Maxi, "..xxx."},
                                                    {eGameType::YahtzeeForced, ".x..x."},
                                                    {eGameType::YatzySheet, "x....x"},
                                                    {eGameType::Yatzy, "x..xx."}};
    SettingsPad pad;
    pad.Open();
    EXPECT_FALSE(pad.Named("PlayAgainstDevice"));
    // Has to be on before the loop, since without the app's dice the computer's row is missing for
    // a reason other than the game type.
    pad.Operate("EnableDicePlay");
    for (const auto& [type, expected] : cases) {
        // The types follow each other in one open dialog, so rows must come back as well as go:
        // PlayAgainstDevice is there for Maxi, gone for the next two types and back for Yatzy.
        pad.ChooseGame(type);
        std::string shown;
        for (const QString& row : rows)
            shown += pad.Named(row) ? 'x' : '.';
        EXPECT_EQ(shown, expected);
    }

    auto* autoAdvance = pad.Named<UiDropdown>("AutoAdvanceDropdown");
    // While input is restricted to the active player, the dropdown stays in place but a tap does
    // not open it. The second flip lifts this, and the delay reads "After 1 second".
    pad.Operate("RestrictInputToActivePlayerOnly");
    pad.Tap(autoAdvance);
    EXPECT_FALSE(autoAdvance->IsOpen());
    pad.Operate("RestrictInputToActivePlayerOnly");
    EXPECT_EQ(autoAdvance->Caption(), "After 1 second");
}

TEST(SettingsDialog, AnotherGameTypeBringsItsOwnRulesAndAnEmptyHistory) {
    SettingsPad pad(eGameType::Yatzy, 2);
    // Gives the history one entry to lose. Without it the check for an empty history at the end
    // would prove nothing.
    pad.Hold(0, eCellType::Sixes);
    ASSERT_THAT(History::Items(), testing::SizeIs(1));
    pad.Open();
    pad.ChooseGame(eGameType::Maxi);
    EXPECT_EQ(pad.Named<UiDropdown>("BonusLimitDropdown")->Caption(), "84");
    EXPECT_TRUE(pad.Shows("Above Maxi Yatzy"));
    EXPECT_TRUE(pad.Shows("Settings_AllowSamePairs"));
    EXPECT_THAT(History::Items(), IsEmpty());
}

// Runs a chain of steps that make the computer leave and return, and compares the table after
// each, both in the open dialog and after a restart. Ann's score must come through the whole
// chain.
TEST(SettingsDialog, TheComputersColumnFollowsTheSettingsThroughReloadsAndRestarts) {
    SettingsPad pad;
    pad.Seat({"Ann", "Bo"});
    pad.Hold(0, eCellType::Sixes);
    const QString score = pad.Reads(0, eCellType::Sixes);
    pad.InviteComputer();
    EXPECT_EQ(pad.NameOf(2), "Computer");

    // Each step starts from what the one before it left. The forced game and the switched-off dice
    // take the computer away, yet it comes back without PlayAgainstDevice being touched, so the
    // choice itself must be kept.
    const std::pair<std::function<void()>, const char*> steps[]{
        {[] {}, "Ann Bo *"},
        {[&] { pad.ChooseGame(eGameType::Yahtzee); }, "Ann Bo *"},
        {[&] { pad.ChooseGame(eGameType::YatzyForced); }, "Ann Bo"},
        {[&] { pad.ChooseGame(eGameType::Yatzy); }, "Ann Bo *"},
        {[&] { pad.Operate("EnableDicePlay"); }, "Ann Bo"},
        {[&] { pad.Operate("EnableDicePlay"); }, "Ann Bo *"},
        // An app that starts in a score-a-sheet game has never read the columns that it now adds the computer to.
        {[&] {
             pad.ChooseGame(eGameType::YatzySheet), pad.Close(), pad.Restart();
             pad.Open(), pad.ChooseGame(eGameType::Yatzy);
         },
         "Ann Bo *"},
        {[&] { pad.Operate("PlayAgainstDevice"); }, "Ann Bo"},
    };
    for (int number = 0; const auto& [step, expected] : steps) {
        SCOPED_TRACE(number++);
        step();
        EXPECT_EQ(pad.Table(), expected);
        pad.Close();
        pad.Restart();
        // Compared before the dialog opens again, because opening it can seat or unseat the
        // computer and would hide a table that was stored wrongly.
        EXPECT_EQ(pad.Table(), expected);
        pad.Open();
    }
    EXPECT_EQ(pad.Reads(0, eCellType::Sixes), score);
}

// Follows the third column as it passes from Cy to the computer. Each of the two must get back
// their own scores and not see the other's.
TEST(SettingsDialog, TheComputerSitsDownAtAColumnWithoutAnotherPlayersScores) {
    SettingsPad pad(eGameType::Yatzy, 3);
    pad.Seat({"Ann", "Bo", "Cy"});
    for (int player = 0; player < 3; ++player)
        pad.Hold(player, eCellType::Ones);
    ASSERT_EQ(pad.Reads(2, eCellType::Ones), "3");
    pad.Open();
    // Leaves Cy out while the third column still holds Ones 3. That is the place the computer then
    // takes.
    pad.Operate("NumberOfUsersSlider", 2);
    pad.Operate("EnableDicePlay");
    pad.Operate("PlayAgainstDevice");
    EXPECT_EQ(pad.Table(), "Ann Bo *");
    EXPECT_EQ(pad.Reads(2, eCellType::Ones), "");
    EXPECT_EQ(pad.Reads(2, eCellType::UpperSummary), "");

    // What the computer enters is its own, and comes back with it.
    GameController_Users::Instance()->columnsInMemory[2].SetValue(eCellType::Chance, 20, eValueIndicator::Normal);
    // Takes the computer away and brings it back, so the 20 in Chance has to be kept somewhere in
    // between.
    pad.Operate("EnableDicePlay");
    EXPECT_EQ(pad.Table(), "Ann Bo");
    pad.Operate("EnableDicePlay");
    EXPECT_EQ(pad.Table(), "Ann Bo *");
    EXPECT_EQ(pad.Reads(2, eCellType::Chance), "20");

    // Cy left with a score, and comes back with it, also after a restart.
    pad.Close();
    pad.Restart();
    pad.Open();
    // Four places with the computer in the third, so Cy returns one column further right, at index
    // 3, and the score of 3 has to move along.
    pad.Operate("NumberOfUsersSlider", 4);
    EXPECT_EQ(pad.Table(), "Ann Bo * Cy");
    EXPECT_EQ(pad.Reads(3, eCellType::Ones), "3");
    EXPECT_EQ(pad.Reads(2, eCellType::Chance), "20");
}

TEST(SettingsDialog, AStopWhileTheComputerLeavesItsSeatLeavesTheTableAsBeforeOrAfter) {
    SettingsPad pad;
    pad.SeatCyAndTheComputer();
    // Gets the computer into the middle: at the smallest table it keeps its place next to Ann, and
    // the places added by going up to four are filled on its right, which gives "Ann * Bo Cy".
    pad.Operate("NumberOfUsersSlider", 1);
    pad.Operate("NumberOfUsersSlider", 4);
    pad.Close();
    const auto game = [&] { return pad.TableWithCy(); };
    ASSERT_EQ(game(), "Ann * Bo Cy 18");

    // The computer leaves from the middle: its column moves to the end of the table, which then shrinks.
    std::vector<Pad::Files> stops;
    pad.RecordEveryStop(stops);
    pad.Open();
    pad.Operate("PlayAgainstDevice");
    pad.Close();
    // Ends the recording, so that the restarts below add nothing to the list while it is being
    // walked.
    pad->Files().BeforeOperation = {};
    ASSERT_EQ(game(), "Ann Bo Cy 18");

    for (const Pad::Files& files : stops) {
        pad.RestartOn(files);
        // Opening the dialog seats or unseats the computer where the settings and the columns disagree.
        pad.Open();
        pad.Close();
        EXPECT_THAT(game(), testing::AnyOf("Ann * Bo Cy 18", "Ann Bo Cy 18"));
    }
}

TEST(SettingsDialog, AStopWhileTheDialogIsOpenOrClosesLeavesTheTableAsBeforeOrAfter) {
    SettingsPad pad;
    pad.SeatCyAndTheComputer();
    pad.Close();
    const auto game = [&] { return pad.TableWithCy(); };
    ASSERT_EQ(game(), "Ann Bo Cy * 18");

    // The smaller table takes the computer in, ahead of Cy. Its dice going off and on again read the columns anew,
    // and take the computer out and back.
    std::vector<Pad::Files> stops;
    pad.RecordEveryStop(stops);
    pad.Open();
    pad.Operate("NumberOfUsersSlider", 3);
    pad.Operate("EnableDicePlay");
    pad.Operate("EnableDicePlay");
    // Counts the recordings made so far and so marks a border: at each stop before it the folder
    // must still hold the old table.
    const size_t changing = stops.size();
    // A setting that is written at once takes the table along, as it stands.
    pad.Operate("LargeStraightScoreDropdown", 1);
    const size_t written = stops.size();
    pad.Close();
    // The recording goes on through one more frame, so operations that follow the close within it
    // are covered too.
    pad.Frame();
    pad->Files().BeforeOperation = {};
    ASSERT_EQ(game(), "Ann Bo *");
    // Makes sure that the dropdown really wrote something at once. Otherwise the middle range
    // below would be empty and the case would go untested.
    ASSERT_GT(written, changing);

    for (size_t stop = 0; stop < stops.size(); ++stop) {
        SCOPED_TRACE(stop);
        pad.RestartOn(stops[stop]);
        // Three ranges: before the border the old table, from the written setting on the new table
        // along with the 40 points, and in between either of the two, but no mixture.
        if (stop < changing)
            EXPECT_EQ(game(), "Ann Bo Cy * 18");
        else if (stop >= written)
            EXPECT_EQ(game() + " " + std::to_string(pad.Settings().LargeStraightScore()), "Ann Bo * 40");
        else
            EXPECT_THAT(game(), testing::AnyOf("Ann Bo Cy * 18", "Ann Bo *"));
        // Cy is never lost, and comes back with the table.
        pad.Open();
        // Four places have room for Cy and the computer in either case. Their order depends on
        // which table the stop left, and the 18 must be there both times.
        pad.Operate("NumberOfUsersSlider", 4);
        EXPECT_THAT(game(), testing::AnyOf("Ann Bo Cy * 18", "Ann Bo * Cy 18"));
    }
}

/// Leaving out the one player with a row left finishes the game. It ends as the dialog closes, counted once and in
/// the same step as the table that finishes it. Going down and up again in one visit finishes nothing.
TEST(SettingsDialog, AGameThatTheDialogFinishesEndsAtItsCloseAndCountsOnce) {
    // A player without a record counts as zero games. The record is looked up for the game type
    // that the settings hold at the moment of the call.
    const auto games = [] {
        const UserResult* record = Statistics::Instance()->Find("Ann", Yatzy_Settings::Instance()->GameType());
        return record ? record->Games : 0;
    };
    // The panel may not exist yet, so the pointer is checked before it is asked whether it is
    // open.
    const auto showsTheEnd = [] {
        const auto* popup = GameController_EndGameModalPanel::Existing();
        return popup && popup->IsOpen();
    };
    for (const eGameType type : {eGameType::Yatzy, eGameType::YatzySheet}) {
        SCOPED_TRACE(int(type));
        SettingsPad pad(type, 3);
        pad.Seat({"Ann", "Bo", "Cy"});
        // Fills the sheet but for one row of the last player, so leaving Cy out is all it takes to
        // finish the game.
        pad.FillSheet(1);
        pad.Open();
        pad.Operate("NumberOfUsersSlider", 2);
        pad.Operate("NumberOfUsersSlider", 3);
        pad.Close();
        pad.Frame();
        EXPECT_EQ(games(), 0);
        EXPECT_FALSE(showsTheEnd() || pad.Game().WinnerInfoDisplayed);

        std::vector<Pad::Files> stops;
        pad.RecordEveryStop(stops);
        pad.Open();
        pad.Operate("NumberOfUsersSlider", 2);
        // The app's dice going on and off again read the sheet anew, which does not end the game either.
        pad.Operate("EnableDicePlay");
        pad.Operate("EnableDicePlay");
        // Until the game has been counted, a setting that is written at once waits with the table.
        pad.Operate("LargeStraightScoreDropdown", 1);
        EXPECT_EQ(games(), 0);
        EXPECT_FALSE(showsTheEnd());
        // Stops with a lower index were taken while the dialog was open, and none of them may show
        // a finished game.
        const size_t whileOpen = stops.size();
        pad.Close();
        pad.Frame();
        pad->Files().BeforeOperation = {};
        EXPECT_EQ(games(), 1);
        EXPECT_TRUE(showsTheEnd());

        int finished = 0;
        for (size_t stop = 0; stop < stops.size(); ++stop) {
            SCOPED_TRACE(stop);
            pad.RestartOn(stops[stop]);
            const bool hasEnded = pad.Game().WinnerInfoDisplayed;
            finished += hasEnded;
            // The number of players, the count and the finished state have to agree at each stop:
            // two players and one game, or three players and none.
            EXPECT_EQ(pad.Settings().NumberOfPlayers(), hasEnded ? 2 : 3);
            EXPECT_EQ(games(), hasEnded ? 1 : 0);
            EXPECT_FALSE(hasEnded && stop < whileOpen);
            // However often the dialog finishes it again, the game counts once.
            pad.Open();
            // Going to three and back to two finishes the game from either kind of stop. Where it
            // had ended already this is a second time, and the count must still be 1.
            pad.Operate("NumberOfUsersSlider", 3);
            pad.Operate("NumberOfUsersSlider", 2);
            pad.Close();
            pad.Frame();
            EXPECT_EQ(games(), 1);
        }
        // Without one stop that had ended, the checks for the finished state would have passed
        // without ever being used.
        EXPECT_GT(finished, 0);
    }
}

/// An undo that another device makes just before a press on the dialog, in the same frame, is that device's and not
/// the dialog's: it reaches the folder at once, and what the press changes waits for the dialog's close.
TEST(SettingsDialog, WhatAnotherDeviceDidJustBeforeAPressIsWrittenAtOnce) {
    SettingsPad pad(eGameType::Yatzy, 3);
    pad.Hold(0, eCellType::Sixes);
    pad.Open();
    pad.Frame();
    // As the receiver of another device's undo applies it, between the press and its release.
    pad.Down(pad.Centre(pad.Named("EnableDicePlay")));
    History::Undo();
    pad.Up();
    ASSERT_TRUE(pad.Settings().InAppDicePlay());
    // Restarts on the files as they are with the dialog still open. The undone entry must be in
    // them already, while the switch, which had taken effect in the running app, must not.
    pad.RestartOn(pad.FilesNow());
    EXPECT_EQ(pad.Reads(0, eCellType::Sixes), "");
    EXPECT_FALSE(pad.Settings().InAppDicePlay());
}

/// Going down to two players and up again takes the turn from the third. At the close it is with a player who has a
/// row left, as after an entry, and stays where it was while that player has one.
TEST(SettingsDialog, LeavesTheTurnWithAPlayerWhoHasARowLeft) {
    const struct {
        const char* table;
        int active;
        bool isNearTheEnd;
    } cases[]{
        {"the first two have filled every row, and the third has Yatzy left", 2, true},
        {"the second has the turn, though the first is due by the sheet", 1, false},
        {"the third has the turn and rows left", 2, false},
    };
    for (const eGameType type : {eGameType::Yatzy, eGameType::YatzySheet}) {
        for (const auto& [table, active, isNearTheEnd] : cases) {
            SCOPED_TRACE(testing::Message() << int(type) << ", " << table);
            SettingsPad pad(type, 3);
            // Leaves Yatzy as the one free row, in the third player's share. The entry at the end
            // uses Yatzy for this reason: it is free in each of the cases.
            if (isNearTheEnd)
                pad.FillSheet(1);
            pad.TapName(active);
            ASSERT_EQ(pad.ActivePlayer(), active);

            pad.Open();
            pad.Operate("NumberOfUsersSlider", 2);
            pad.Operate("NumberOfUsersSlider", 3);
            pad.Close();
            EXPECT_EQ(pad.ActivePlayer(), active);
            // Where the player's own column or the last column of the player's own sheet takes Yatzy.
            const int column = type == eGameType::Yatzy ? active : Limits::SheetColumns - 1;
            const size_t entries = History::Items().size();
            pad.Hold(column, eCellType::Yatzy);
            EXPECT_EQ(History::Items().size(), entries + 1);
            // The new entry must belong to the player who had the turn. The test for an empty list
            // comes first because back() needs at least one item.
            EXPECT_TRUE(!History::Items().empty() && History::Items().back().userIndex == active);
        }
    }
}

// Ends the app by the window and not by the dialog's own button. The event is handled before
// sendEvent returns, so the dialog can be checked on the next line, and the smaller table must
// survive the restart.
TEST(SettingsDialog, ClosingTheWindowClosesItAndKeepsWhatItChanged) {
    SettingsPad pad;
    pad.Seat({"Ann", "Bo", "Cy"});
    pad.Open();
    pad.Operate("NumberOfUsersSlider", 2);
    QCloseEvent close;
    QCoreApplication::sendEvent(&pad->Screen(), &close);
    EXPECT_FALSE(pad.Dialog().IsOpen());
    pad.Restart();
    EXPECT_EQ(pad.Table(), "Ann Bo");
}

TEST(SettingsDialog, LeavesThePlayersOfALoadedGameAsTheyWereSaved) {
    SettingsPad pad;
    pad.Seat({"A", "B", "C", "D", "E", "F"});
    SaveAs(pad, "people");
    // With six players seated the computer gets no seat of its own and takes F's, so the two saved
    // games differ in the last place alone.
    pad.InviteComputer();
    pad.Close();
    SaveAs(pad, "computer");

    for (const auto& [name, table] : {std::pair("people", "A B C D E F"), {"computer", "A B C D E *"}}) {
        OpenLoadDialog(pad);
        pad.Press(name);
        Confirm(pad);
        // Restarts and opens the dialog before comparing, since opening it is where a loaded table
        // could be changed to suit the settings.
        pad.Restart();
        pad.Open();
        EXPECT_EQ(pad.Table(), table);
        // The switch must agree with the table, 1 with the star and 0 without. A missing row would
        // show -1 and fail for both games.
        EXPECT_EQ(pad.Shown("PlayAgainstDevice"), pad.Table().ends_with('*'));
        pad.Close();
    }
}

// Tries the computer's seat at a full table, at the smallest one and in the middle of a larger
// one, then takes it away.
TEST(SettingsDialog, TheComputerKeepsAPlaceAtATableOfAnySize) {
    SettingsPad pad;
    pad.Seat({"A", "B", "C", "D", "E", "F"});
    pad.TapName(5);
    pad.Hold(5, eCellType::Ones);
    pad.InviteComputer();
    EXPECT_EQ(pad.Table(), "A B C D E *");
    // A seated player's scores are not thrown away: the computer plays on with them.
    EXPECT_EQ(pad.Reads(5, eCellType::Ones), "3");
    // The number includes the computer, as the four places below show. At 1 there are still two
    // columns, for A and the computer, so its seat is not given up.
    pad.Operate("NumberOfUsersSlider", 1);
    EXPECT_EQ(pad.Table(), "A *");
    pad.Operate("NumberOfUsersSlider", 4);
    EXPECT_EQ(pad.Table(), "A * B C");

    struct : GameRouter {
        void SwitchColumns(int from, int to) override { moves.emplace_back(from, to); }
        std::vector<std::pair<int, int>> moves;
    } router;
    // Provided only now, so that the list holds just the moves made by taking the computer away.
    GameRouter::Provide(&router);
    pad.Operate("PlayAgainstDevice");
    EXPECT_EQ(pad.Table(), "A B C");
    // The computer's column goes from index 1 to index 3, the last of the four, before the table
    // shrinks. The others keep their order, and B and C close up.
    EXPECT_THAT(router.moves, ElementsAre(std::pair(1, 3)));
    pad.Close();
    pad.Restart();
    EXPECT_EQ(pad.Table(), "A B C");
}

TEST(SettingsDialog, TheLanguageSwitchesLiveAndLasts) {
    SettingsPad pad;
    pad.Open("appearanceTab");
    auto* language = pad.Named<UiDropdown>("LanguageDropdown");
    // The position is looked up by the language's own name, so the test does not depend on the
    // order of the list.
    pad.Choose(language, int(language->Options().indexOf("Svenska")));
    EXPECT_THAT(pad.Texts(), testing::IsSupersetOf({"Inställningar", "Metall", "Ettor"}));
    // The other page has to be translated as well, although it was not the one in view when the
    // language changed.
    pad.Tap(pad.Named("gameTab"));
    EXPECT_TRUE(pad.Shows("Efter 1 sekund"));

    pad.Restart();
    EXPECT_TRUE(pad.Shows("Ettor"));
    pad.Open("appearanceTab");
    pad.Operate("LanguageDropdown", 0);
    EXPECT_EQ(pad.Settings().LanguageCode(), "");
    EXPECT_TRUE(pad.Shows("Ones"));
}

// Starts at position 0, goes one back to 5 and then two forward, past the end to 0 and on to 1,
// which is Paper. The window colour is then checked, as a lightness above 200 of 255 fits a light
// skin.
TEST(SettingsDialog, TheArrowsGoRoundTheSkinsAndTheDialogWearsEach) {
    SettingsPad pad;
    pad.Open("appearanceTab");
    EXPECT_FALSE(pad.Named("TextColorButton"));
    pad.Operate("PreviousSkinButton");
    EXPECT_EQ(pad.Shown("SkinsDropdown"), PersonalSkin);
    EXPECT_TRUE(pad.Named("TextColorButton"));
    EXPECT_FALSE(pad.Named("GenericTextShadowSlider"));

    pad.Operate("NextSkinButton");
    pad.Operate("NextSkinButton");
    EXPECT_EQ(CurrentSkin().ID, "Paper");
    EXPECT_GT(PopupColors::create()->window.lightness(), 200);
}

TEST(SettingsDialog, EachSwatchOpensThePickerOnItsOwnColour) {
    const std::pair<const char*, QColor (AppearanceSettings::*)() const> swatches[]{
        {"BackgroundColorButton", &S::PersonlizedSkinColor},
        {"TextColorButton", &S::PersonlizedTextColor},
        {"PositiveTextColorButton", &S::PersonlizedTextPositiveColor},
        {"NegativeTextColorButton", &S::PersonlizedTextNegativeColor}};
    SettingsPad pad;
    pad.Open("appearanceTab");
    pad.Operate("SkinsDropdown", PersonalSkin);
    // Each swatch gets a green of its own, 50, 100, 150 and 200, so a picker that wrote to another
    // swatch's colour would be noticed.
    for (int green = 0; const auto& [name, stored] : swatches) {
        pad.Operate(name);
        pad.Slide(ColorTriangle::Instance()->greenSlider, green += 50);
        pad.Photograph(QString("settings-") + name);
        pad.Tap(QPointF(5, 5));  // closes the picker alone
        ASSERT_TRUE(pad.Dialog().IsOpen() && !ColorTriangle::Instance()->IsOpen());
        // The tolerance of 1 leaves room for rounding between the slider and the stored colour.
        // The swatch itself must match the stored colour exactly.
        EXPECT_NEAR((pad.Settings().*stored)().green(), green, 1) << name;
        EXPECT_EQ(pad.Named<UiButton>(name)->image->Color(), (pad.Settings().*stored)()) << name;
    }

    // The personal skin has to use a picture before the button that opens the file browser is
    // tapped.
    pad.Operate("BackgroundDropdown", 1);
    pad.Operate("BackgroundImageButton");
    EXPECT_TRUE(FileBrowser::Instance()->IsOpen());
}

TEST(SettingsDialog, OpensTheHelpAndAboutPages) {
    SettingsPad pad;
    pad.Open();
    pad.Operate("help");
    pad.Operate("about");
    // Stops the test here if a page is missing, because the lines below use both indexes.
    ASSERT_EQ(pad.device.openedUrls.size(), 2);
    EXPECT_TRUE(pad.device.openedUrls[0].fileName().contains("main"));
    EXPECT_TRUE(pad.device.openedUrls[1].fileName().contains("about"));
    // The browser finds them, although the open dialog holds back what it changes.
    for (const QUrl& page : pad.device.openedUrls)
        EXPECT_TRUE(QFileInfo::exists(page.toLocalFile())) << page.toString().toStdString();
}

TEST(SettingsDialog, ATileGivesTheActivePlayerThoseDice) {
    const QString ruby = "D6RPips_RubyMaterial";
    SettingsPad pad(eGameType::YatzySheet, 2);
    // Makes the second player the active one. After the restart that player must have the new
    // dice, and the first must still have the default.
    pad.TapName(1);
    pad.Open("diceTab");
    pad.Operate(ruby);
    EXPECT_EQ(DieData::Instance()->Applied().Name, ruby);
    EXPECT_TRUE(pad.Named<UiTab>(ruby)->IsSelected());
    EXPECT_FALSE(pad.Named<UiTab>(S::DefaultDiceSkin)->IsSelected());
    pad.Close();
    pad.Restart();
    EXPECT_EQ(pad.Settings().PlayerDiceSkin()[0], S::DefaultDiceSkin);
    EXPECT_EQ(pad.Settings().PlayerDiceSkin()[1], ruby);
}

TEST(SettingsDialog, KeepsItsScrollPositionAcrossTabsButOpensAtTheTop) {
    SettingsPad pad;
    pad.Open();
    auto* page = pad.Named<UiScrollView>("gameScrollPanel");
    // Halfway down, where 1 is the top. Changing tabs must keep this value, while a new opening
    // sets it back to 1.
    page->SetValue(0.5);
    pad.Tap(pad.Named("diceTab"));
    pad.Tap(pad.Named("gameTab"));
    EXPECT_NEAR(page->Value(), 0.5, 0.01);

    pad.Tap(pad.Named("diceTab"));
    pad.Close();
    // Goes by the menu alone, as Open would tap the game tab and hide which page the dialog opens
    // at. It was closed on the dice page and must come back on the game page.
    pad.Menu("settings");
    EXPECT_TRUE(page->isVisible());
    EXPECT_EQ(page->Value(), 1);
}

// The router tells the dialog whether the device has joined a host. As a guest the rule switch and
// the tutorial button have no effect, while a look can still be changed.
TEST(SettingsDialog, AGuestMayChangeTheLookButNotTheRules) {
    struct : GameRouter {
        bool IsClientConnectedToHost() const override { return isJoined; }
        bool isJoined = true;
    } router;
    SettingsPad pad;
    GameRouter::Provide(&router);
    pad.Open();
    pad.Photograph("settings-guest");
    pad.Operate("AllowSamePairs");
    EXPECT_FALSE(pad.Settings().AllowSamePairs());
    pad.Tap(pad.Named("diceTab"));
    pad.Operate("TutorialButton");
    EXPECT_TRUE(pad.Dialog().IsOpen());
    pad.Tap(pad.Named("appearanceTab"));
    pad.Operate("PersonalizedTextLarge");
    EXPECT_TRUE(pad.Settings().PersonalizedTextLarge());

    // The host goes away, and the device's own game comes back.
    router.isJoined = false;
    // Set by hand to stand for the return of the device's own game. The dialog has been open all
    // along, so it has to unlock its rules without being opened again.
    pad.Game().GameTypeChanged = true;
    pad.Tap(pad.Named("gameTab"));
    pad.Operate("AllowSamePairs");
    EXPECT_TRUE(pad.Settings().AllowSamePairs());
}

// Opens the copy in both of its forms and taps on it. Neither the arrow nor the close button may
// have an effect: only CloseFakePanel puts it away, and no save may be signalled.
TEST(SettingsDialog, TheTutorialsCopyTakesNoPressAndSavesNothing) {
    SettingsPad pad;
    int saves = 0;
    QObject::connect(&pad.Settings(), &S::Saved, [&] { ++saves; });
    pad.Dialog().OpenFakeSettingsPanel(true);
    EXPECT_TRUE(pad.Shows("Settings_DisabledWhileClient"));
    pad.Dialog().OpenFakeSettingsPanel(false);
    pad.Operate("NextSkinButton");
    pad.Close();
    EXPECT_EQ(pad.Shown("SkinsDropdown"), 0);
    pad.Dialog().CloseFakePanel();
    EXPECT_FALSE(pad.Dialog().IsOpen() || pad.Game().popupOpen);
    EXPECT_EQ(saves, 0);

    // The real dialog must still take presses after the copy has been shown, so nothing of its
    // locked state may stay behind.
    pad.Open();
    pad.Operate("AllowSamePairs");
    EXPECT_TRUE(pad.Settings().AllowSamePairs());
}

// The button must do three things in one tap: send a single request, switch on the app's dice and
// close the dialog.
TEST(SettingsDialog, TheTutorialButtonClosesItAndBringsOutTheDice) {
    SettingsPad pad;
    int requests = 0;
    QObject::connect(SettingsNews::Current(), &SettingsNews::DiceTutorialRequested, [&] { ++requests; });
    pad.Open("diceTab");
    pad.Operate("TutorialButton");
    EXPECT_EQ(requests, 1);
    EXPECT_TRUE(pad.Settings().InAppDicePlay());
    EXPECT_FALSE(pad.Dialog().IsOpen());
}

TEST(SettingsDialog, EveryTextFitsInEveryLanguageAndOrientation) {
    for (const QString language : {"en", "sv", "de"}) {
        SettingsPad pad;
        pad.Set([&](S& settings) { settings.SetLanguageCode(language); });
        // Applies the language that was just stored, before the dialog is opened and its texts are
        // looked at.
        pad.Game().SetLanguage();
        pad.InviteComputer();
        // Each game type is paired with one skin instead of being crossed with the others. That
        // makes 3 pairs, 2 sizes and 3 tabs, or 18 pages for a language and 54 in all.
        for (const auto& [type, skin] : {std::pair(eGameType::Yatzy, 0), std::pair(eGameType::MaxiForced, PersonalSkin),
                                         std::pair(eGameType::YahtzeeSheet, 1)}) {
            pad.Tap(pad.Named("gameTab"));
            pad.ChooseGame(type);
            pad.Tap(pad.Named("appearanceTab"));
            pad.Operate("SkinsDropdown", skin);
            for (const QSize size : {Pad::Landscape, Pad::Portrait}) {
                pad.Resize(size);
                for (const QString tab : {"gameTab", "appearanceTab", "diceTab"}) {
                    pad.Tap(pad.Named(tab));
                    // The game type is not part of the name, but the skin differs in each pair, so
                    // no picture of one type replaces that of another.
                    const QString name = Format("settings-{0}-{1}-{2}-{3}", language, skin, size.width(), tab);
                    EXPECT_THAT(pad.BadTexts(), IsEmpty()) << name.toStdString();
                    pad.Photograph(name);
                }
            }
        }
    }
}
