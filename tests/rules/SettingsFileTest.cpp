/*
 * Follows the settings file through its whole life: created with defaults, read in each of its
 * three generations, completed, repaired or set aside. The fixture's Load puts bytes in place
 * before a fresh start, and the tests then look at the settings in memory or, through Stored, at
 * what is on disk. Older generations and unreadable files are replaced during loading itself,
 * whereas a current file stays untouched until something saves. Settings sent by a host go through
 * the same repairs as a file.
 */
#include <climits>
#include <cmath>

#include "rules/RulesFixture.h"
#include "rules/settings/OlderSettings.h"

namespace {

using enum eGameType;
using testing::Each;
using testing::ElementsAre;

class SettingsFile : public RulesFixture {
protected:
    // Restarts first so that nothing from an earlier load survives, and hands over the skin's
    // colours before loading, since colours missing from the file are filled in from them.
    bool Load(const QByteArray& bytes) {
        Restart();
        Files().Write(Yatzy_Settings::FileName, bytes);
        settings->SetSkinDefaults(skins);
        return settings->Load();
    }

    // Reads the disk and not the settings object, so it proves that something was really written.
    YatzySettingsDataV3 Stored() { return nrbf::Read<YatzySettingsDataV3>(Files().Read(Yatzy_Settings::FileName)); }

    // Each colour has its own value, so a check can tell which of them was used.
    const SkinDefaults skins{.Personalized = PersonalizedSkinDefaults{.Background_Color = QColor(1, 1, 1),
                                                                      .Text_Color = QColor(2, 2, 2),
                                                                      .Text_BelowBonus_Color = QColor(3, 3, 3),
                                                                      .Text_AboveBonus_Color = QColor(4, 4, 4),
                                                                      .TextOutline = true}};
};

TEST_F(SettingsFile, FirstStartWritesTheDefaultsAndTheNextStartReadsThem) {
    QStringList requested;
    // Connected before Load, as the skin is requested while loading.
    QObject::connect(settings, &Yatzy_Settings::SkinRequested, [&](const QString& id) { requested << id; });
    settings->SetSkinDefaults(skins);
    // False means that no file was read, though the defaults have been written by then.
    EXPECT_FALSE(settings->Load());
    EXPECT_THAT(requested, ElementsAre("MaterialMetal"));
    EXPECT_FALSE(game->GameTypeChanged);

    // The skin's colours are not handed over again, so the 3, 3, 3 checked below can come only
    // from the file.
    Restart();
    EXPECT_TRUE(settings->Load());
    EXPECT_TRUE(game->GameTypeChanged);
    EXPECT_EQ(settings->NumberOfPlayers(), 3);
    EXPECT_EQ(settings->SkinDepth(), 5);
    EXPECT_THAT(settings->PlayerSkin(), Each(QString("MaterialMetal")));
    EXPECT_EQ(settings->PersonlizedTextNegativeColor(), QColor(3, 3, 3));
    EXPECT_EQ(settings->PersonalizedOutlineDistance(), 10);
    EXPECT_EQ(settings->PersonlizedShadowColor(), QColor(37, 37, 37, 0));
}

TEST_F(SettingsFile, ReadsTheCurrentGenerationAndLeavesTheFileAlone) {
    ASSERT_TRUE(Load(Sample("settings.dat")));
    EXPECT_EQ(settings->GameType(), Maxi);
    EXPECT_EQ(settings->NetworkName(), QString("Köksbordet"));
    EXPECT_EQ(settings->DiceSpeed(), 82.5F);
    EXPECT_EQ(settings->ShowSuggestions(), eSuggestion::AtRoundEnd);
    EXPECT_TRUE(settings->PlayAgainstDevice_Active());
    EXPECT_EQ(settings->PersonlizedSkinColor(), QColor(16, 72, 40));
    // Two blacks that differ only in alpha: a transparent colour must not be read as an opaque
    // one.
    EXPECT_EQ(settings->PersonlizedTextPositiveColor(), QColor(0, 0, 0, 0));
    EXPECT_EQ(settings->PersonlizedTextNegativeColor(), QColor(0, 0, 0, 255));
    EXPECT_EQ(settings->GenericTextOutline(), 0);
    EXPECT_EQ(settings->GenericTextShadow(), 30);
    // Compared byte by byte, so even rewriting the same settings in another form would fail.
    EXPECT_EQ(Files().Read(Yatzy_Settings::FileName), Sample("settings.dat"));
}

TEST_F(SettingsFile, CompletesAFileFromBeforeMaxi) {
    ASSERT_TRUE(Load(Sample("settings-six-rules.dat")));
    // Saved explicitly, so that the rules filled in for the game types the file lacks can be
    // checked on disk.
    settings->Save(false);
    const YatzySettingsDataV3 stored = Stored();
    ASSERT_EQ(stored.GameSettings.size(), 9U);
    EXPECT_EQ(stored.RulesOf(MaxiForced), GameSettingsDataV3::GetDefaultForGameType(MaxiForced));
    EXPECT_EQ(stored.RulesOf(YahtzeeSheet).CountAllDice, true);
    EXPECT_EQ(stored.RulesOf(YatzySheet).CountAllDice, false);
    EXPECT_THAT(stored.RulesOf(YatzySheet).ColumnMultiplier.value(), ElementsAre(1, 1, 2, 2, 3, 3));
    EXPECT_EQ(stored.Appearence.PlayerSkin, std::vector<QString>(6, "MaterialMetal"));
    EXPECT_EQ(stored.Appearence.PlayerDiceSkin, std::vector<QString>(6, "D6RPips_ChromeMatteWhiteMaterial"));
}

TEST_F(SettingsFile, RewritesTheSecondGeneration) {
    ASSERT_TRUE(Load(Sample("settings-previous-root.dat")));
    // There is no Save before this, so loading must have rewritten the file in the current form.
    const YatzySettingsDataV3 stored = Stored();
    EXPECT_EQ(stored.Common.GameType, YatzyForced);
    EXPECT_EQ(stored.Common.NumberOfPlayers, 5);
    EXPECT_EQ(stored.RulesOf(Yatzy).LimitForBonus, 42);
    EXPECT_EQ(stored.RulesOf(Yatzy).FullStraightScore, 21);
    EXPECT_EQ(stored.RulesOf(Yahtzee).FullStraightScore, 0);
    EXPECT_EQ(stored.RulesOf(Yahtzee).AllowSamePairs, true);
    EXPECT_TRUE(stored.RulesOf(Yahtzee).AddDiceToYatzy);
    // The sheet game's rules come out as its defaults, while Yatzy keeps a bonus limit of 42.
    EXPECT_EQ(stored.RulesOf(YatzySheet), GameSettingsDataV3::GetDefaultForGameType(YatzySheet));
    EXPECT_EQ(settings->PersonlizedShadowColor(), QColor(37, 37, 37, 50));
}

TEST_F(SettingsFile, RewritesTheFirstGeneration) {
    ASSERT_TRUE(Load(Sample("settings-first-root.dat")));
    // The second start reads the file as rewritten by the first, so every check below covers the
    // conversion and the new file together. The text colours 2, 2, 2 and 4, 4, 4 were taken from
    // the skin and must have been stored.
    Restart();
    ASSERT_TRUE(settings->Load());
    EXPECT_EQ(settings->GameType(), Yahtzee);
    EXPECT_EQ(settings->NumberOfPlayers(), 2);
    EXPECT_EQ(settings->SkinDepth(), 4);
    EXPECT_EQ(settings->Bonus(), 35);
    EXPECT_EQ(settings->BonusLimit(), 63);
    EXPECT_EQ(settings->ChancePosition(), eChancePosition::BelowYatzy);
    EXPECT_FALSE(settings->ShowRightHeaderColumn());
    EXPECT_TRUE(settings->Vibrate());
    EXPECT_EQ(settings->PersonlizedSkinColor(), QColor(10, 20, 30, 40));
    EXPECT_EQ(settings->PersonlizedTextColor(), QColor(2, 2, 2));
    EXPECT_EQ(settings->PersonlizedTextPositiveColor(), QColor(4, 4, 4));
    EXPECT_EQ(settings->PersonlizedTextNegativeColor(), QColor(10, 20, 30, 40));
    EXPECT_TRUE(settings->PersonlizedTextOutline());
}

TEST_F(SettingsFile, ASparseFirstGenerationFileTakesTheSkinsColoursAndSharesItsRowOrder) {
    YatzySettingsData old;
    // A negative count falls back to the default of 3, unlike one that is too high, which is cut
    // to 6.
    old.NumberOfPlayers = -2;
    // One value serves all three Yatzy types, so the conversion has to copy it to each of them,
    // but not to Maxi.
    old.ChancePositionYatzy = eChancePosition::BelowYatzy;
    ASSERT_TRUE(Load(nrbf::Write(old)));
    EXPECT_EQ(settings->NumberOfPlayers(), 3);
    EXPECT_EQ(settings->Skin(), QString("MaterialMetal"));
    EXPECT_EQ(settings->PersonlizedTextColor(), QColor(2, 2, 2));
    for (const eGameType type : {Yatzy, YatzyForced, YatzySheet})
        EXPECT_EQ(Stored().RulesOf(type).ChancePosition, eChancePosition::BelowYatzy);
    EXPECT_EQ(Stored().RulesOf(Maxi).ChancePosition, eChancePosition::AboveYatzy);
}

TEST_F(SettingsFile, AnUnreadableFileIsSetAsideForTheDefaults) {
    // The replacement has the same length, so the record around it stays intact and only the
    // colour is invalid: a channel ends at 255.
    const QByteArray badColour = Sample("settings.dat").replace("16;72;40;255", "16;72;40;256");
    for (const QByteArray& bytes :
         {QByteArray(""), Sample("column.dat"), Sample("settings.dat").left(900), badColour}) {
        EXPECT_FALSE(Load(bytes));
        EXPECT_EQ(Stored().Common.NumberOfPlayers, 3);
        EXPECT_EQ(Files().Read("yatzysettings.dat.damaged"), bytes);
        // Frees the name, so that the next round finds its own bytes under it.
        Files().Delete("yatzysettings.dat.damaged");
    }
}

// Values out of range go to a limit or a default, while the sound limit of 75 is kept. The same
// checks run on both ways in, because a host's settings reach the game without passing through a
// file.
TEST_F(SettingsFile, NonsenseIsRepairedInAFileAndInAHostsSettings) {
    YatzySettingsDataV3 nonsense;
    nonsense.Common.NumberOfPlayers = 99;
    nonsense.Common.GameType = static_cast<eGameType>(40);
    nonsense.Common.DiceSpeed = NAN;
    nonsense.Appearence.SkinDepth = -1;
    nonsense.Appearence.PlayerSkin = std::vector<QString>{"Paper"};
    GameSettingsDataV3 yatzy = nonsense.RulesOf(Yatzy);
    yatzy.PointsForBonus = INT_MAX;
    yatzy.LimitForBonus = 75;
    yatzy.AutoAdvance = -7;
    yatzy.FullHousePosition = static_cast<eFullHousePosition>(9);
    yatzy.ColumnMultiplier = std::vector{1, 2, 3, 4, 5, INT_MAX};
    // Only two types are present, and not in their usual order, so rules must be found by their
    // type and not by position.
    nonsense.GameSettings = {nonsense.RulesOf(Maxi), yatzy};

    const auto expectPlayable = [&] {
        EXPECT_EQ(settings->NumberOfPlayers(), 6);
        EXPECT_EQ(settings->GameType(), Yatzy);
        EXPECT_EQ(settings->Bonus(), 50);
        EXPECT_EQ(settings->BonusLimit(), 75);
        EXPECT_EQ(settings->AutoAdvance(), 1);
        EXPECT_EQ(settings->FullHousePosition(), eFullHousePosition::BelowLargeStrike);
        // The last multiplier was INT_MAX and falls back to the usual 3 for that column.
        EXPECT_EQ(settings->GetMultiplier(5), 3);
    };
    settings->SetSettingsForClient(nrbf::Write(nonsense), false);
    expectPlayable();
    // Load restarts the scene, so the host's settings applied above cannot help these checks to
    // pass.
    ASSERT_TRUE(Load(nrbf::Write(nonsense)));
    expectPlayable();
    EXPECT_EQ(settings->DiceSpeed(), 75);
    EXPECT_EQ(settings->SkinDepth(), 4);
    // A list that is too short is filled up to six players with empty names; the one given stays
    // first.
    EXPECT_THAT(settings->PlayerSkin(), ElementsAre("Paper", "", "", "", "", ""));
}

/// A current root whose members are null or missing.
struct HollowSettings {
    // Left empty, so it is written as null, while the other members of the record do not appear at
    // all. The class name is that of the current root, which makes the loader accept it.
    std::optional<YatzyCommonData> Common;
    static constexpr auto Stream = nrbf::Class("YatzySettingsDataV3", nrbf::Member("Common", &HollowSettings::Common));
};

TEST_F(SettingsFile, AHollowRecordIsPlayable) {
    ASSERT_TRUE(Load(nrbf::Write(HollowSettings{})));
    EXPECT_EQ(settings->NumberOfPlayers(), 3);
    // The file has no rules for any game type, so 84 must come from the defaults.
    settings->SetGameType(MaxiSheet);
    EXPECT_EQ(settings->BonusLimit(), 84);
}

TEST_F(SettingsFile, SavingIsAnnouncedOnlyWhenItSucceeds) {
    int saves = 0;
    QObject::connect(settings, &Yatzy_Settings::Saved, [&] { ++saves; });
    settings->Save(false);
    EXPECT_FALSE(game->SettingsChanged);
    settings->Save(true);
    // Takes the flag and resets it, so that the failing save below starts from false.
    EXPECT_TRUE(std::exchange(game->SettingsChanged, false));

    FailWrites();
    settings->Save(true);
    EXPECT_FALSE(game->SettingsChanged);
    // Both successful saves were signalled, including the one that did not set the flag in the
    // game state. The failed one was not.
    EXPECT_EQ(saves, 2);
    EXPECT_THAT(scene.errors, ElementsAre("VelmorrinV2: Yatzy_Settings.Save exception: the disk is full"));
}

}  // namespace
