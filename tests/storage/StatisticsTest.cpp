/*
 * Feeds finished games to Statistics and reads them back as high score and versus rows. Play marks
 * the leaders and adds the results, and the Texts functions turn each row into one string, so that
 * a test can state a whole table. Several tests restart in between, which shows that the results
 * were stored and not just remembered. The last one follows results that have to wait while the
 * statistics file cannot be read.
 */
#include <algorithm>

#include "storage/StorageScene.h"
#include "storage/statistics/HighscoreItem.h"
#include "storage/statistics/VersusItem.h"

namespace {

using testing::ElementsAre;

class Results : public StorageScene {
protected:
    void Play(std::vector<ResultListItem> results) {
        // The list must not be empty, as std::ranges::max needs an element. Everyone with the best
        // score leads: 200, 150, 150 has one leader, while 180, 180 has two.
        const int best = std::ranges::max(results, {}, &ResultListItem::Score).Score;
        for (ResultListItem& result : results)
            result.IsLeader = result.Score == best;
        Statistics::Instance()->AddResults(results);
        // Kept after AddResults, so that anything the call notes in the results is there for
        // HighscoreItem::OfGame.
        lastGame = results;
    }

    // "Ann: 3 / 1, 200 / 156.7" reads as 3 games, 1 win, best score 200 and average 156.7.
    static QStringList Texts(const std::vector<HighscoreItem>& rows) {
        QStringList texts;
        for (const HighscoreItem& row : rows)
            texts << Format("{0}: {1}, {2}{3}{4}", row.PlayerName, row.Games, row.Score,
                            row.NewPersonalHighScore ? " personal" : "", row.NewAllTimeHighScore ? " all-time" : "");
        return texts;
    }

    static QStringList Texts(const std::vector<VersusItem>& rows) {
        QStringList texts;
        for (const VersusItem& row : rows)
            texts << Format("{0} {1}-{2} {3}, {4}", row.PlayerName, row.playerWins, row.OpponentWins, row.OpponentName,
                            row.Ties);
        return texts;
    }

    static QStringList Table(eGameType type = eGameType::Yatzy) { return Texts(HighscoreItem::OfGameType(type)); }

    std::vector<ResultListItem> lastGame;
};

TEST_F(Results, OnlyLeadersWinOrTieAndNobodyWinsAloneOrInAFullDraw) {
    Play({{"Ann", 200}, {"Bo", 150}, {"Cy", 150}});
    Play({{"Ann", 180}, {"Bo", 180}});
    Play({{"Cy", 100}});
    Play({{"Ann", 90}, {"Bo", 160}, {"Cy", 160}});
    settings->SetGameType(eGameType::Maxi);
    Play({{"Ann", 300}, {"ann", 400}});
    Restart();

    // Ann's average is (200 + 180 + 90) / 3 = 156.7. Bo and Cy each win the fourth game, as they
    // share the lead and Ann does not. The draw at 180 and Cy's game alone give no win.
    EXPECT_THAT(Table(), ElementsAre("Ann: 3 / 1, 200 / 156.7", "Bo: 3 / 1, 180 / 163.3", "Cy: 3 / 1, 160 / 136.7"));
    // Bo and Cy have equal scores twice, but only the 160s count as a tie, because at 150 neither
    // of them led.
    EXPECT_THAT(Texts(VersusItem::OfGame({{"Ann"}, {"Bo"}, {"Cy"}})),
                ElementsAre("Ann 1-1 Bo, 1", "Ann 1-1 Cy, 0", "Bo 0-0 Cy, 1"));
    EXPECT_THAT(Texts(VersusItem::OfGameType(eGameType::Maxi)), ElementsAre("Ann 0-1 ann, 0", "ann 1-0 Ann, 0"));
}

TEST_F(Results, NewHighScoresAreMarked) {
    const auto rows = [&] { return Texts(HighscoreItem::OfGame(lastGame)); };
    Play({{"Ann", 200}, {"Bo", 100}, {"Cy", 0}});
    // Cy's first result is no personal high score, as 0 does not count as one.
    EXPECT_THAT(rows(), ElementsAre("Ann: 1 / 1, 200 / 200.0 personal all-time", "Bo: 1 / 0, 100 / 100.0 personal",
                                    "Cy: 1 / 0, 0 / 0.0"));
    const QDateTime firstEvening = scene->Now();
    scene->Step(60);
    Play({{"Ann", 200}, {"Bo", 200}});
    // Equalling a high score is not a new one: Ann repeats her 200 and keeps the earlier date. Bo
    // beats his own 100, but only equals the best of all.
    EXPECT_THAT(rows(), ElementsAre("Ann: 2 / 1, 200 / 200.0", "Bo: 2 / 0, 200 / 150.0 personal"));
    EXPECT_EQ(Statistics::Instance()->Find("Ann", eGameType::Yatzy)->HighScoreDate, firstEvening);
    EXPECT_THAT(Statistics::Instance()->AllTimeHigh(eGameType::Yatzy).Names, ElementsAre("Ann", "Bo"));
    Play({{"Ann", 230}, {"Bo", 210}});
    // Bo's 210 beats the former best of 200, yet only Ann's 230 from the same game becomes the new
    // one.
    EXPECT_THAT(rows(), ElementsAre("Ann: 3 / 2, 230 / 210.0 personal all-time", "Bo: 3 / 0, 210 / 170.0 personal"));
}

TEST_F(Results, AveragesRoundHalvesUpInTheDevicesNotation) {
    scene.device.language = "de-AT";
    for (int score : {1001, 1000, 1000, 1000})
        Play({{"Ann", score}});
    // 4001 / 4 is exactly 1000.25, which rounding halves to even would show as 1000,2.
    EXPECT_THAT(Table(), ElementsAre("Ann: 4 / 0, 1001 / 1000,3"));
}

TEST_F(Results, FilesOfAnotherWriterAreRead) {
    Files().Write(Statistics::FileName, Sample("statistics.dat"));
    EXPECT_THAT(Table(), ElementsAre("Åsa Ødegård: 5 / 3, 287 / 220.8", "美玲 🎲: 5 / 1, 251 / 202.2"));
    EXPECT_THAT(Texts(VersusItem::OfGameType(eGameType::Yatzy)),
                ElementsAre("Åsa Ødegård 3-1 美玲 🎲, 1", "美玲 🎲 1-3 Åsa Ødegård, 1"));

    Restart();
    Files().Write(Statistics::FileName, Sample("statistics-older.dat"));
    EXPECT_THAT(Table(eGameType::Yahtzee), ElementsAre("Björn: 4 / 1, 250 / 250.0"));
    EXPECT_TRUE(VersusItem::OfGameType(eGameType::Yahtzee).empty());

    Statistics::Instance()->ClearStatistics();
    EXPECT_TRUE(Table(eGameType::Yahtzee).isEmpty());
    EXPECT_TRUE(Folder().empty());
}

TEST_F(Results, AFileThatCannotBeReadIsNeverReplacedAndTakesTheGamesThatWaitedOnceItCan) {
    const QByteArray sound = Sample("statistics.dat");
    Files().Write(Statistics::FileName, sound);
    Fail(DataFolder::eOperation::Read, Statistics::FileName);
    EXPECT_TRUE(Table().isEmpty());
    // The same Statistics object tries the file again on the next request, without a restart.
    Files().BeforeOperation = {};
    EXPECT_EQ(Table().size(), 2);

    // Two evenings with the file locked, and the app closed in between.
    for (const auto& game : {std::vector<ResultListItem>{{"Ann", 200}, {"Bo", 150}}, {{"Ann", 210}, {"Cy", 100}}}) {
        // The failure has to be in place before Statistics is added, so that the file is locked
        // from the start.
        RestartFailing(DataFolder::eOperation::Read, Statistics::FileName);
        scene->Step(3600);
        Play(game);
        EXPECT_FALSE(Statistics::Instance()->IsRead());
        EXPECT_EQ(Folder()[Statistics::FileName], sound);
    }
    const QDateTime secondEvening = scene->Now();
    // They are taken in at the next start, and only once, even where what held them cannot be deleted.
    RestartFailing(DataFolder::eOperation::Delete, Statistics::WaitingFileName);
    Restart();
    EXPECT_EQ(Folder().size(), 1);
    EXPECT_THAT(Table(), ElementsAre("Åsa Ødegård: 5 / 3, 287 / 220.8", "美玲 🎲: 5 / 1, 251 / 202.2",
                                     "Ann: 2 / 2, 210 / 205.0", "Bo: 1 / 0, 150 / 150.0", "Cy: 1 / 0, 100 / 100.0"));
    EXPECT_THAT(Texts(VersusItem::OfGame({{"Ann"}, {"Bo"}, {"Cy"}})),
                ElementsAre("Ann 1-0 Bo, 0", "Ann 1-0 Cy, 0", "Bo 0-0 Cy, 0"));
    // The date belongs to the evening on which Ann reached 210, although the result was taken in
    // at a later start.
    EXPECT_EQ(Statistics::Instance()->Find("Ann", eGameType::Yatzy)->HighScoreDate, secondEvening);

    // Bytes that do not decode are set aside, and only they.
    Files().Write(Statistics::FileName, sound.left(200));
    Restart();
    // Damaged bytes do not hold up new results as a locked file does; they move aside and a new
    // file begins.
    Play({{"Bo", 100}});
    EXPECT_EQ(Folder()["yatzystatistics.dat.damaged"], sound.left(200));
    Restart();
    EXPECT_THAT(Table(), ElementsAre("Bo: 1 / 0, 100 / 100.0"));
}

}  // namespace
