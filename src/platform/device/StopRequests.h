#pragma once

#include <QObject>
#include <array>
#include <csignal>
#include <memory>

class QSocketNotifier;

/// The system's requests that the app end, brought to the main thread: SIGTERM (a logout, a shutdown, a service
/// manager), SIGINT and SIGHUP. The handler only writes the signal's number to a socket, which the event loop reads.
/// After one signal of a kind, the next of that kind ends the app at once, as it would without this object, so that an
/// app that hangs can still be ended. A SIGINT or SIGHUP that the app was started with ignored stays ignored. One at a
/// time; the signals' earlier handling comes back as it goes.
class StopRequests : public QObject {
    Q_OBJECT

public:
    static constexpr std::array Signals{SIGTERM, SIGINT, SIGHUP};

    StopRequests();
    ~StopRequests() override;

signals:
    void Received(int signal);

private:
    void ReadAll();

    int readEnd = -1;
    std::unique_ptr<QSocketNotifier> notifier;
    std::array<struct sigaction, Signals.size()> earlier{};
};
