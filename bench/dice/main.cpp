// How fair, how reliable and how cheap the dice are, over seeded throws on the app's own board.

#include <QCoreApplication>
#include <algorithm>
#include <array>
#include <cstdio>
#include <ctime>
#include <numeric>
#include <vector>

#include "dice/Table.h"

namespace {

constexpr int Throws = 20'000;
constexpr std::array Speeds{50.0f, 75.0f, 100.0f};
constexpr std::array GameTypes{eGameType::Yatzy, eGameType::Maxi};
// Two game types at three speeds make 6 runs. In `main`, run 3 takes type 3 % 2 = 1 and speed 3 /
// 2 = 1, so Maxi at 75.
constexpr int Runs = Speeds.size() * GameTypes.size();
constexpr double EndlessSeconds = 30;

using Counts = std::array<double, 6>;

struct Tally {
    int lost = 0;
    int endless = 0;
    Counts faces{};
    std::array<Counts, 6> facesByStart{};  // re-throws only
    std::vector<double> restSeconds;       // at the default speed only
    double cpuSeconds = 0;
    double rollingSeconds = 0;
};

double Sum(const Counts& counts) {
    return std::accumulate(counts.begin(), counts.end(), 0.0);
}

double Deviation(double seen, double expected) {
    return (seen - expected) * (seen - expected) / expected;
}

// Compares the counts with an even spread. Counts of 12, 8, 10, 10, 10 and 10 expect 10 each,
// which gives (4 + 4) / 10 = 0.8.
double UniformityChi2(const Counts& counts) {
    double chi2 = 0;
    for (const double count : counts)
        chi2 += Deviation(count, Sum(counts) / 6);
    return chi2;
}

// Tests whether the new face depends on the old one. Each cell expects row total * column total /
// grand total. An empty row or column would divide 0 by 0 and turn the result into NaN.
double IndependenceChi2(const std::array<Counts, 6>& rows) {
    Counts columns{};
    for (const Counts& row : rows)
        std::ranges::transform(columns, row, columns.begin(), std::plus());
    double chi2 = 0;
    for (const Counts& row : rows) {
        for (size_t column = 0; column < columns.size(); ++column)
            chi2 += Deviation(row[column], Sum(row) * columns[column] / Sum(columns));
    }
    return chi2;
}

void Throw(Table& table, Tally& tally) {
    GameController_DiceThrower& board = *table.board;
    const bool isRethrow = board.rollState.NumberOfRollsMade > 0;
    // Read before the press, because the roll replaces these faces.
    const std::vector<int> before = board.Faces();
    board.Button_Roll_Pressed();
    // Without this wait, the one below could find `RollInProcess` still false and take the throw
    // for finished at once.
    std::ignore = table.WaitUntil([&] { return board.rollState.RollInProcess; });

    const double start = table->Time();
    const std::clock_t cpuStart = std::clock();
    bool isLost = false;
    const auto isOutside = [](const MyPhysicsDie* die) { return !RollBox::Contains(die->Body().Position()); };
    const bool cameToRest = table.WaitUntil(
        [&] {
            // Stays set once a die has been outside, even if it comes back before the dice rest.
            isLost = isLost || std::ranges::any_of(board.PhysicsDice, isOutside);
            return !board.rollState.RollInProcess;
        },
        EndlessSeconds);
    tally.cpuSeconds += double(std::clock() - cpuStart) / CLOCKS_PER_SEC;
    tally.rollingSeconds += table->Time() - start;
    table.sounds.clear();

    tally.lost += isLost ? 1 : 0;
    tally.endless += cameToRest ? 0 : 1;
    // Such a throw adds no faces and no rest time, but its processor and rolling time are already
    // counted. It can count as both lost and endless.
    if (isLost || !cameToRest) {
        board.InitDiceThrower();
        return;
    }
    // An exact comparison, so one of `Speeds` has to equal the default. Otherwise `restSeconds`
    // stays empty and the `at` in `main` throws.
    if (table.settings->DiceSpeed() == Yatzy_Settings::DefaultDiceSpeed)
        tally.restSeconds.push_back(table->Time() - start);
    for (size_t die = 0; const int face : board.Faces()) {
        ++tally.faces.at(face - 1);
        // The row is the old face and the column the new one: a re-thrown die that goes from 3 to
        // 5 raises [2][4]. First throws add 0.
        tally.facesByStart.at(before[die++] - 1).at(face - 1) += isRethrow ? 1 : 0;
    }
    table.Rest();
    // No score is registered here, so rolling has to be allowed again explicitly before the next
    // throw.
    if (table.State() == RollState::eState::WaitingForRegistration)
        board.SetRollAllowed(true);
}

}  // namespace

int main(int argc, char** argv) {
    const QCoreApplication application(argc, argv);
    Tally tally;
    for (int run = 0; run < Runs; ++run) {
        Table table(run + 1, GameTypes[run % GameTypes.size()]);
        table.settings->SetDiceSpeed(Speeds[run / GameTypes.size()]);
        // Steps of `Runs` share out exactly 20,000 throws: runs 0 and 1 make 3334 each, the other
        // four 3333.
        for (int number = run; number < Throws; number += Runs)
            Throw(table, tally);
    }

    std::ranges::sort(tally.restSeconds);
    std::printf("dice.lost %d\n", tally.lost);
    std::printf("dice.endless %d\n", tally.endless);
    std::printf("dice.face_chi2 %.2f\n", UniformityChi2(tally.faces));
    std::printf("dice.start_face_chi2 %.2f\n", IndependenceChi2(tally.facesByStart));
    std::printf("dice.median_rest_s %.2f\n", tally.restSeconds.at(tally.restSeconds.size() / 2));
    std::printf("dice.cpu_ms_per_s %.2f\n", 1000 * tally.cpuSeconds / tally.rollingSeconds);
}
