// Plays seeded whole games on three devices over loopback, and times entries and joins on the wall clock.
#include <fmt/core.h>

#include <QEventLoop>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <chrono>

#include "game/history/History.h"
#include "net/MyNetworkManager.h"
#include "net/player/Player.h"
#include "party/WholeGame.h"
#include "support/TestApplication.h"

namespace {

constexpr int Games = 20;
constexpr int GameTypes = 9;
constexpr int FrameMilliseconds = 16;
constexpr double LongestWait = 5000;  // milliseconds

/// All processes read the same clock.
double Milliseconds() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

/// On a device: runs frames at the app's own pace until one ends with `condition` holding, and says when that was.
double RunInRealTime(const std::function<bool()>& condition) {
    const double limit = Milliseconds() + LongestWait;
    double end = 0;
    QEventLoop loop;
    QTimer frames;
    frames.setTimerType(Qt::PreciseTimer);
    frames.callOnTimeout([&] {
        Here()->Step(Pad::FrameSeconds);
        end = Milliseconds();
        if (condition() || end > limit)
            loop.quit();
    });
    frames.start(FrameMilliseconds);
    loop.exec();
    return end;
}

/// From an entry, until the last other device has ended the frame in which it applied it.
double TimeEntry(Party& party, RemotePad& actor, int column, eCellType row) {
    std::vector<RemotePad*> others = party.Players();
    std::erase(others, &actor);
    for (RemotePad* device : others)
        device->Begin(
            [] { return RunInRealTime([had = History::Items().size()] { return History::Items().size() > had; }); });
    const double made = actor.Call(
        [](int column, eCellType row, int pause) {
            // A player's entry falls anywhere within the other devices' frames.
            QThread::msleep(pause);
            const double now = Milliseconds();
            EnterDiceHere(column, row);
            return now;
        },
        column, row, QRandomGenerator::global()->bounded(FrameMilliseconds));
    double last = made;
    for (RemotePad* device : others)
        last = std::max(last, device->Finish<double>());
    return last - made;
}

/// From the press on the host's button, until the host's sheet is on this device's screen.
double TimeJoin(Party& party, RemotePad& guest) {
    party.FindHost(guest);
    party.host.Begin([] {
        const auto served = [] { return std::ranges::count_if(Player::Guests(), &Player::HasGame); };
        return RunInRealTime([&, before = served()] { return served() > before; });
    });
    const double milliseconds = guest.Call([] {
        const double pressed = Milliseconds();
        Here().Press(Party::JoinCaption);
        RunInRealTime([] { return !MyNetworkManager::Instance()->AwaitsHostsGame; });
        Here().Picture();
        return Milliseconds() - pressed;
    });
    party.host.Finish<double>();
    return milliseconds;
}

HostedGame GameNumber(int number) {
    const auto type = eGameType(number % GameTypes);
    const bool hasComputer = !IsSheet(type) && !IsForced(type) && number >= GameTypes;
    return {.type = type,
            .players = IsSheet(type) ? 1 + number / 13 : 2 + number % 2,
            .hasDice = true,
            .hasComputer = hasComputer,
            .savesThrows = number % 4 == 2,
            .autoAdvance = number % 3};
}

}  // namespace

int main(int argc, char** argv) {
    const TestApplication application(argc, argv);
    if (Subprocess::IsRequested())
        return Subprocess::Serve();

    int diverged = 0;
    int stuck = 0;
    std::vector<double> entries;
    std::vector<double> joins;
    for (int number = 0; number < Games; ++number) {
        Party party(GameNumber(number), number + 1);
        for (RemotePad* device : {&party.host, &party.anna, &party.bert})
            device->Call([] { Log::SetEnabled(false); });  // as users have it
        party.StartHosting();
        for (RemotePad* guest : {&party.anna, &party.bert})
            joins.push_back(TimeJoin(party, *guest));
        party.host.CloseDialog();

        WholeGame game(party, number + 1);
        game.killingTurn = number % 3 == 1 ? number : -1;
        game.enter = [&](RemotePad& actor, int column, eCellType row) {
            entries.push_back(TimeEntry(party, actor, column, row));
        };
        const bool hasEnded = game.Play();
        stuck += !hasEnded;
        diverged += !game.differences.empty();
        fmt::print(stderr, "game {} {}\n{}", number + 1, hasEnded ? "ended" : "is stuck", game.differences);
        for (RemotePad* device : hasEnded ? std::vector<RemotePad*>() : party.Players())
            fmt::print(stderr, "{}{}\n", device->Sheets().toStdString(), device->Dice().toStdString());
    }

    std::ranges::sort(entries);
    fmt::print("net.diverged_games {}\nnet.stuck_games {}\n", diverged, stuck);
    fmt::print("net.action_p99_ms {:.1f}\n", entries.at(entries.size() * 99 / 100));
    fmt::print("net.join_ms {:.1f}\n", std::ranges::max(joins));
}
