#include <gmock/gmock.h>

#include <QDeadlineTimer>
#include <QTcpServer>
#include <algorithm>
#include <map>

#include "dice/board/GameController_DiceThrower.h"
#include "game/modes/ScoringMode.h"
#include "look/popups/GameController_GenericConfirmationModalPanel.h"
#include "net/MyNetworkManager.h"
#include "net/dialog/GameController_ConnectModalPanel.h"
#include "net/payload/Chunk.h"
#include "net/payload/ClientInitData.h"
#include "pad/Pad.h"
#include "settings-dialog/tutorials/GameController_DiceTutorial.h"
#include "storage/saves/BackupRestore.h"
#include "storage/statistics/Statistics.h"
#include "support/RawPeer.h"

namespace {

using enum eCellType;
using Folder = std::map<QString, QByteArray>;
using testing::Contains;

/// A host on loopback as a visit needs one: it lets the device in, hands it a game, and drops it.
class Host {
public:
    explicit Host(Pad& pad) : pad(pad) { EXPECT_TRUE(server.listen(LoopbackAddress())); }

    /// Joins as the user does, from the connect dialog. Returns whether the device shows the game.
    bool Admit(const ClientInitData& game) {
        GameController_ConnectModalPanel::Instance();
        router.Join({.Name = "Kitchen",
                     .uri = Format("tcp://{0}:{1}", server.serverAddress().toString(), server.serverPort())});
        if (!Until([&] { return server.hasPendingConnections() || !router.IsNetworkActive(); }) ||
            !router.IsNetworkActive())
            return false;
        peer.emplace(server.nextPendingConnection());
        peer->SendFrame(wire::Pack(eMessage::Spawn, PlayerId, QString("Player"), true));
        for (const Chunk& chunk : Chunk::GetChunks(nrbf::Write(game)))
            peer->Call(PlayerId, "Player.TargetInitializeClient", nrbf::Write(chunk));
        EXPECT_TRUE(Until([&] { return !router.IsJoining(); }));
        return router.IsClientConnectedToHost();
    }

    /// The host goes, as when it stops hosting or its link fails.
    void Drop() {
        peer.reset();
        EXPECT_TRUE(Until([&] { return !router.IsNetworkActive(); }));
    }

private:
    static constexpr quint32 PlayerId = 1;

    /// Sockets take the machine's time, not the scene's.
    bool Until(const std::function<bool()>& condition) {
        for (const QDeadlineTimer deadline(60'000); !condition() && !deadline.hasExpired(); pad->Step(0))
            QCoreApplication::processEvents();
        return condition();
    }

    Pad& pad;
    MyNetworkManager& router = *MyNetworkManager::Instance();
    QTcpServer server;
    std::optional<RawPeer> peer;
};

using Games = std::map<QString, int>;

/// What the user may count on after a step of the evening. A game is each player's name and total.
struct Keepsakes {
    QStringList ownGame;
    QStringList savedGame;  // the one named "Tonight"; empty until it has been saved
    Games games;            // the finished games that each player has in the statistics
};

/// An evening of entering, saving, a swap of players, visits to a host, the dice tutorial, a start in the middle of a
/// visit, finished games, a new game and loading, which can be played again with faults.
class Evening : public testing::Test {
protected:
    /// A fuller table, of up to six, makes for more file operations and a longer test.
    const int Players = qEnvironmentVariable("VELMORRIN_EVENING_PLAYERS", "3").toInt();
    static constexpr size_t Steps = 17;
    using Hook = std::function<void(DataFolder::eOperation, const QString& file)>;

    /// Leaves a game in progress, a saved game that lacks one entry, and statistics.
    Evening() {
        // They touch no file, and would draw through every step after a game's end.
        pad.Set([](Yatzy_Settings& settings) { settings.SetShowFireworks(false); });
        Seat("Host");
        hostGame = ClientInitData::Collect();
        Seat("Old");
        for (int player = 0; player < Players; ++player) {
            for (const Row& row : Rows) {
                if (row.IsRegistrable() && row.InYatzy && (player > 0 || row.CellType != Chance))
                    ScoringMode::Current().SetValue({.Column = player, .type = row.CellType, .Value = 5});
            }
        }
        pad.Frame();
        BackupRestore::BackupGame("Last week");
        Statistics::Instance()->AddResults({{"Old 0", 200, true}, {"Grandma", 150, false}});
        pad.Game().NewGame();
        Seat("Own");
        preparedGame = OnSheet();
        prepared = Snapshot();
    }

    /// Fills `history` with what could be counted on at the start and after each of the steps.
    void Play(const Hook& beforeOperation) {
        history = {{preparedGame, {}, {{"Old 0", 1}, {"Grandma", 1}}}};
        isStillParked = false;
        hook = beforeOperation;
        Step([&] { StartOn(prepared, beforeOperation); });
        Step([&] { Enter(Ones, 3); });
        Step([&] { Save(); });
        Step([&] { Enter(Twos, 6); });
        Step([&] { Save(); });
        Step([&] { Enter(Threes, 9); });
        Step([&] { pad.DragPlayer(0, Players - 1); });
        Step([&] { VisitHost(); });
        Step([&] { VisitHost(); });
        Step([&] { TryTheDiceTutorial(); });
        Step([&] { StopDuringAVisit(); });
        Step([&] { EndWhileStatisticsCannotBeRead(); });
        Step([&] { pad.Game().NewGame(); });
        Step([&] { Enter(Ones, 4); });
        Step([&] { FinishTheGame(); });
        Step([&] { pad.Game().GameTypeChanged |= BackupRestore::RestoreGame("Last week", true, true); });
        Step([&] { Enter(Chance, 20); });
        pad->Files().BeforeOperation = {};
        pad.errors.clear();
    }

    /// Starts the app on that folder, and expects each thing to be as it was either before or after a step. The game
    /// on the sheet and the statistics belong together: a game that shows as finished has been counted, once.
    void ExpectNothingLost(const Folder& folder, const Keepsakes& before, const Keepsakes& after) {
        StartOn(folder, {});
        const QStringList game = OnSheet();
        const Games games = GamesOfAll(after.games);
        EXPECT_THAT(game, testing::AnyOf(before.ownGame, after.ownGame));
        EXPECT_THAT(games, testing::AnyOf(Over(before.games, after.games), after.games));
        if (before.games != after.games && before.ownGame != after.ownGame) {
            EXPECT_EQ(game == after.ownGame, games == after.games) << game.join(", ").toStdString();
        }

        const bool hasSavedGame = BackupRestore::RestoreGame("Tonight", true, true);
        pad.Game().GameTypeChanged = true;
        pad.Frame();
        EXPECT_THAT(hasSavedGame ? OnSheet() : QStringList(), testing::AnyOf(before.savedGame, after.savedGame));
        EXPECT_EQ(Snapshot()["Last week.vnbackup"], prepared["Last week.vnbackup"]);

        EXPECT_THAT(std::exchange(pad.errors, {}), testing::IsEmpty());
    }

    Folder Snapshot() const {
        const DataFolder files(pad.Folder());
        Folder folder;
        for (const QString& name : files.List("*"))
            folder[name] = files.Read(name);
        return folder;
    }

    static int GamesOf(const QString& player) {
        const UserResult* record = Statistics::Instance()->Find(player, eGameType::Yatzy);
        return record ? record->Games : 0;
    }

    /// What the statistics count for the players that `players` names.
    static Games GamesOfAll(const Games& players) {
        Games games;
        for (const auto& [player, count] : players)
            games[player] = GamesOf(player);
        return games;
    }

    /// The counts of `games` for the players that `players` names, 0 for those who had finished none.
    static Games Over(const Games& games, const Games& players) {
        Games counts;
        for (const auto& [player, count] : players)
            counts[player] = games.contains(player) ? games.at(player) : 0;
        return counts;
    }

    std::vector<Keepsakes> history;

private:
    static QStringList OnSheet() {
        QStringList game;
        for (const ResultListItem& result : ScoringMode::Current().Results())
            game << Format("{0}: {1}", result.Name, result.Score);
        return game;
    }

    void StartOn(const Folder& folder, const Hook& beforeOperation) {
        pad.Reset();
        DataFolder& files = pad->Files();
        for (const QString& name : files.List("*")) {
            if (!folder.contains(name))
                files.Delete(name);
        }
        for (const auto& [name, bytes] : folder)
            files.Write(name, bytes);
        files.BeforeOperation = beforeOperation;
        pad->Load("Scene");
        pad.Frame();
    }

    void Step(const std::function<void()>& step) {
        now = history.back();
        const bool wasFinished = pad.Game().WinnerInfoDisplayed;
        step();
        pad.Frame();
        if (!isStillParked)
            now.ownGame = OnSheet();
        // A game that ends on the sheet, the user's own or not, counts once for each of its players, even while the
        // statistics cannot take it yet.
        if (!wasFinished && pad.Game().WinnerInfoDisplayed) {
            for (const ResultListItem& result : ScoringMode::Current().Results())
                ++now.games[result.Name];
        }
        history.push_back(now);
    }

    void Seat(const QString& family) {
        for (int player = 0; player < Players; ++player)
            ScoringMode::Current().SetName(player, Format("{0} {1}", family, player), false);
        pad.Frame();
    }

    static void Enter(eCellType row, int value) { ScoringMode::Current().SetValue({.type = row, .Value = value}); }

    void Save() {
        if (BackupRestore::BackupGame("Tonight"))
            now.savedGame = OnSheet();
    }

    /// Closes the notices on screen, and gives their headers.
    QStringList TakeNotices() {
        QStringList headers;
        for (auto* notice = GameController_GenericConfirmationModalPanel::Existing(); notice && notice->IsOpen();) {
            headers << notice->headerText->Text();
            pad.Press("Button_OK");
        }
        return headers;
    }

    /// A column that came back but could not be read lies beside the empty one that took its place.
    bool IsColumnSetAside() const {
        return std::ranges::any_of(Snapshot(), [](const auto& file) { return file.first.endsWith(".dat.damaged"); });
    }

    /// After a step that parks the game or brings it back: the user's own game is on the sheet, or a notice has said
    /// that it waits, parked, for the next start.
    void ExpectOwnGameShownOrKept(const QStringList& notices) {
        const bool wasParked = std::exchange(isStillParked, BackupRestore::IsGameParked());
        if (isStillParked && !wasParked) {
            EXPECT_THAT(notices, Contains(Translate("ParkedGame_Kept_Header")));
        }
        if (!isStillParked && !IsColumnSetAside()) {
            EXPECT_EQ(OnSheet(), now.ownGame);
        }
    }

    /// Ends the game on the sheet while the statistics cannot be read: the popup says so, and the game waits for them.
    void EndWhileStatisticsCannotBeRead() {
        DataFolder& files = pad->Files();
        const Hook beforeOperation = files.BeforeOperation;
        files.BeforeOperation = [beforeOperation](DataFolder::eOperation operation, const QString& name) {
            if (operation == DataFolder::eOperation::Read && name == Statistics::FileName)
                throw FileError("the file is locked");
            beforeOperation(operation, name);
        };
        pad.FillSheet();
        files.BeforeOperation = beforeOperation;
        EXPECT_TRUE(pad.Shows("Statistics_Unreadable"));
        pad.Tap(pad.Named("close"));
    }

    void FinishTheGame() {
        pad.FillSheet();
        EXPECT_TRUE(pad.Shows("Winners_header_one") || pad.Shows("Winners_header_multiple"));
        pad.Tap(pad.Named("close"));
    }

    void VisitHost() {
        Host host(pad);
        const bool hasJoined = host.Admit(hostGame);
        if (hasJoined) {
            Enter(Sixes, 24);
            pad.Frame();
            host.Drop();
        }
        pad.Frame();
        const QStringList notices = TakeNotices();
        // Whether refused at once, unparked, or unable to store the host's game, the join says that it failed.
        if (!hasJoined) {
            EXPECT_THAT(notices, Contains(Translate("MultiUser_JoinFailed_Header")));
        }
        ExpectOwnGameShownOrKept(notices);
        if (hasJoined && !isStillParked) {
            EXPECT_THAT(notices, Contains(Translate("MultiUser_GameEnded_Header")));
        }
    }

    void TryTheDiceTutorial() {
        GameController_DiceTutorial::Instance()->StartTutorial();
        pad.Frame();
        const bool hasStarted = GameController_DiceThrower::Instance()->TutorialRunning;
        if (hasStarted)
            pad.Key(Qt::Key_Escape);
        const QStringList notices = TakeNotices();
        if (!hasStarted) {
            EXPECT_THAT(notices, Contains(Translate("Tutorial_Refused_Header")));
        }
        ExpectOwnGameShownOrKept(notices);
    }

    /// The app ends while the game is parked for a visit, and starts again.
    void StopDuringAVisit() {
        if (BackupRestore::SaveLocalGameToTempFile())
            BackupRestore::SaveServerGameOnClient(hostGame.gamefiles, true);
        // Whatever is parked by now, the start tries to bring back.
        isStillParked = false;
        StartOn(Snapshot(), hook);
        ExpectOwnGameShownOrKept(TakeNotices());
    }

    Pad pad{eGameType::Yatzy, Players};
    ClientInitData hostGame;
    Hook hook;
    Folder prepared;
    QStringList preparedGame;
    Keepsakes now;
    bool isStillParked = false;
};

TEST_F(Evening, NothingIsLostWhicheverFileOperationFails) {
    int operations = 0;
    Play([&](auto, auto) { ++operations; });
    ASSERT_EQ(GamesOf("Old 0"), 2);
    ASSERT_EQ(history.back().games, GamesOfAll(history.back().games));
    RecordProperty("operations", operations);

    for (int failing = 1; failing <= operations; ++failing) {
        SCOPED_TRACE(Format("operation {0}", failing).toStdString());
        int count = 0;
        bool failedInLastStep = false;
        Play([&](DataFolder::eOperation, const QString&) {
            if (++count != failing)
                return;
            failedInLastStep = history.size() == Steps;
            throw FileError("the disk failed");
        });
        // Only the very last entry has had no second chance to reach the disk.
        ExpectNothingLost(Snapshot(), history[failedInLastStep ? Steps - 1 : Steps], history[Steps]);
    }
}

TEST_F(Evening, NothingIsLostWhereverTheAppStopsDead) {
    // Every operation is atomic, so the folder just before one is what a crash at that point leaves.
    std::vector<std::pair<size_t, Folder>> crashes;
    Play([&](auto, auto) { crashes.emplace_back(history.size(), Snapshot()); });
    RecordProperty("operations", int(crashes.size()));
    crashes.erase(std::unique(crashes.begin(), crashes.end()), crashes.end());
    RecordProperty("distinct", int(crashes.size()));

    for (const auto& [step, folder] : crashes) {
        SCOPED_TRACE(Format("in step {0}", step).toStdString());
        ExpectNothingLost(folder, history[step - 1], history[step]);
    }
}

}  // namespace
