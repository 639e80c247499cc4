/*
 * Checks the settings in memory: rules kept for each game type, a host's rules laid over the
 * device's own, skins per player, and the par and maximum tables derived from the rules. The
 * setters work on the current game type, so SetGameType decides whose rules the next call changes.
 * Most tests use the fixture without loading anything; those that restart show what was kept on
 * disk and what was not.
 */
#include <QCoreApplication>

#include "rules/RulesFixture.h"

namespace {

using enum eGameType;
using testing::ElementsAre;
using Settings = RulesFixture;

// Takes the leading entries only, and at() throws if the table is shorter than the count asked
// for.
std::vector<int> Values(const std::vector<DefaultValue>& table, size_t count = 20) {
    std::vector<int> values;
    for (size_t i = 0; i < count; ++i)
        values.push_back(table.at(i).Value);
    return values;
}

TEST_F(Settings, EveryGameTypeHasTheRulesOfTheSampleFile) {
    // The sample holds the usual rules but for a few members, which are put back here.
    const auto sample = nrbf::Read<YatzySettingsDataV3>(Sample("settings.dat"));
    // Works on a copy, so the few unusual members can be put back before the comparison.
    for (GameSettingsDataV3 expected : sample.GameSettings) {
        const auto usual = GameSettingsDataV3::GetDefaultForGameType(expected.GameType.value());
        expected.AllowSamePairs.reset();
        expected.YahtzeeBonus.reset();
        if (expected.GameType == MaxiSheet)
            expected.ColumnMultiplier = std::vector{1, 1, 2, 2, 3, 3};
        EXPECT_EQ(usual, expected) << "game type " << static_cast<int>(*expected.GameType);
    }
}

TEST_F(Settings, RulesAreKeptPerGameTypeAndOnlyRealChangesCount) {
    // A bonus of 50 is what Yatzy already has, and none of these three calls counts as a change
    // that a joined device must hear of.
    settings->SetBonus(50);
    settings->SetVibrate(true);
    settings->SetDiceSpeed(60);
    EXPECT_EQ(settings->ClientAffectingChangeCount(), 0);

    settings->SetBonus(35);
    settings->SetAutoAdvance(std::nullopt);
    // Without a value of its own the setting reads as 4.
    EXPECT_EQ(settings->AutoAdvance(), 4);
    settings->SetGameType(YatzySheet);
    settings->SetMultiplier(0, 5);
    settings->SetMultiplier(0, 5);
    // Five calls make four changes, since the second multiplier call repeats the first. The new
    // bonus of 35 belongs to Yatzy, so the sheet game still answers 50.
    EXPECT_EQ(settings->ClientAffectingChangeCount(), 4);
    EXPECT_EQ(settings->Bonus(), 50);
    EXPECT_EQ(settings->GetMultiplier(0), 5);

    settings->SetGameType(Yatzy);
    EXPECT_EQ(settings->Bonus(), 35);
    EXPECT_EQ(settings->GetMultiplier(3), 2);
}

TEST_F(Settings, AJoinedDevicePlaysByTheHostsRulesUntilItLeaves) {
    settings->SetGameType(Maxi);
    settings->SetNumberOfPlayers(5);
    settings->SetNetworkName("Host");
    const QByteArray host = settings->GetSettingsForServer();
    // The host's values were never saved, so the restart returns to the defaults and the same
    // object can now play the joining device.
    Restart();
    settings->Load();
    const QByteArray own = settings->GetSettingsForServer();
    EXPECT_EQ(settings->Yatzy(), 50);

    settings->SetSettingsForClient(host, true);
    EXPECT_TRUE(game->PageChanged);
    // Bytes of the wrong kind throw and leave the host's rules in force, as the values of 100
    // below show.
    EXPECT_THROW(settings->SetSettingsForClient(Sample("column.dat"), true), nrbf::Error);
    // While joined, these three calls have no effect, neither on the host's rules nor on the
    // device's own, which are compared with their earlier bytes further down.
    settings->SetBonus(35);
    settings->SetNumberOfPlayers(2);
    settings->SetMultiplier(0, 4);
    EXPECT_EQ(settings->Bonus(), 100);
    EXPECT_EQ(settings->NumberOfPlayers(), 5);
    EXPECT_EQ(settings->Yatzy(), 100);
    EXPECT_EQ(settings->NetworkName(), scene.device.name);
    EXPECT_EQ(settings->GetSettingsForServer(), own);

    // Empty bytes end the visit, and the device's own rules apply again.
    settings->SetSettingsForClient({}, true);
    EXPECT_EQ(settings->NumberOfPlayers(), 3);
    EXPECT_EQ(settings->Yatzy(), 50);
}

TEST_F(Settings, SkinsFollowTheActivePlayerOnlyWhilePlayersTakeTurns) {
    settings->Load();
    // With no active player the skin goes to the first one, which is why "Paper" heads the list
    // below.
    game->ActiveUserIndex = -1;
    settings->SetSkin("Paper");
    game->ActiveUserIndex = 2;
    settings->SetSkin("Night");
    // A blank name is not kept; the default dice skin takes its place.
    settings->SetDiceSkin(" ");
    EXPECT_EQ(settings->DiceSkin(), Yatzy_Settings::DefaultDiceSkin);

    // Without turns there is no player to follow, so "Wood" becomes the skin for everyone and the
    // list per player stays as it was.
    settings->SetAllowEntryInActivePlayerColumnOnly(false);
    settings->SetSkin("Wood");
    EXPECT_EQ(settings->GlobalSkin(), QString("Wood"));
    EXPECT_THAT(settings->PlayerSkin(),
                ElementsAre("Paper", "MaterialMetal", "Night", "MaterialMetal", "MaterialMetal", "MaterialMetal"));
}

TEST_F(Settings, TheNewsAreDueOncePerVersion) {
    const QString version = QCoreApplication::applicationVersion();
    QCoreApplication::setApplicationVersion("7.1");
    // Asking also records the version on disk, since the next start answers false without any Save
    // here.
    EXPECT_TRUE(settings->ShouldVersionInfoBeDisplayed());
    Restart();
    settings->Load();
    EXPECT_FALSE(settings->ShouldVersionInfoBeDisplayed());
    // The version belongs to the whole process, so it is put back for the tests that follow.
    QCoreApplication::setApplicationVersion(version);
}

TEST_F(Settings, ParFollowsTheRules) {
    EXPECT_THAT(Values(settings->DefaultValues()),
                ElementsAre(3, 6, 9, 12, 15, 18, 12, 22, 18, 24, 15, 20, 28, 30, 50, 30, 30, 21, 33, 34));
    // One face may now serve twice, so two pairs rise from 6 6 5 5 = 22 to four sixes = 24. With a
    // limit of 75 the upper rows are spread anew: 4 + 6 + 9 + 12 + 20 + 24 = 75.
    settings->SetAllowSamePairs(true);
    settings->SetBonusLimit(75);
    EXPECT_THAT(Values(settings->DefaultValues()),
                ElementsAre(4, 6, 9, 12, 20, 24, 12, 24, 18, 24, 15, 20, 30, 30, 50, 36, 30, 21, 36, 36));
    settings->SetGameType(YahtzeeForced);
    EXPECT_THAT(Values(settings->DefaultValues()),
                ElementsAre(2, 4, 6, 8, 10, 12, 30, 30, 30, 30, 30, 40, 25, 30, 50, 30, 30, 21, 33, 34));
    // Par is four of each face here, 84 in all. With all dice counted, pairs and their like go up
    // to six sixes, 36.
    settings->SetGameType(Maxi);
    settings->SetCountAllDiceInPairsAndTriplets(true);
    EXPECT_THAT(Values(settings->DefaultValues()),
                ElementsAre(4, 8, 12, 16, 20, 24, 36, 36, 36, 36, 15, 20, 28, 36, 100, 36, 36, 21, 33, 34));
}

TEST_F(Settings, TheMaximumTableKeepsTheRulesOfItsFirstUse) {
    settings->SetGameType(Maxi);
    // Called only to build the table under Maxi's six dice. The later call under Yatzy still gets
    // six of each face, 6 to 36, instead of five.
    settings->MaxValues();
    settings->SetGameType(Yatzy);
    EXPECT_THAT(Values(settings->MaxValues(), 6), ElementsAre(6, 12, 18, 24, 30, 36));
}

}  // namespace
