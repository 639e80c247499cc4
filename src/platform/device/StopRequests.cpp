#include "platform/device/StopRequests.h"

#include <sys/socket.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <cerrno>
#include <cstring>

#include "platform/text/Log.h"

namespace {

/// Written by the main thread only while no handler of these is installed.
volatile sig_atomic_t writeEnd = -1;

/// All that it does is safe in a signal handler: a write that never blocks.
void Tell(int signal) {
    const int error = errno;
    const char number = static_cast<char>(signal);
    [[maybe_unused]] const ssize_t written = write(writeEnd, &number, 1);
    errno = error;
}

}  // namespace

StopRequests::StopRequests() {
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, ends) != 0) {
        Log::Error("VelmorrinV2: StopRequests exception: {0}", std::strerror(errno));
        return;
    }
    readEnd = ends[0];
    writeEnd = ends[1];
    notifier = std::make_unique<QSocketNotifier>(readEnd, QSocketNotifier::Read);
    connect(notifier.get(), &QSocketNotifier::activated, this, &StopRequests::ReadAll);

    struct sigaction action {};
    action.sa_handler = Tell;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART | SA_RESETHAND;
    for (size_t index = 0; index < Signals.size(); ++index) {
        const int signal = Signals[index];
        sigaction(signal, nullptr, &earlier[index]);
        // Whoever started the app with a hang-up or an interrupt ignored, as nohup or a script's background does, meant
        // it to outlive them. A termination is how the system ends it, so that one is always heard.
        if (earlier[index].sa_handler != SIG_IGN || signal == SIGTERM)
            sigaction(signal, &action, nullptr);
    }
}

StopRequests::~StopRequests() {
    if (readEnd < 0)
        return;
    for (size_t index = 0; index < Signals.size(); ++index)
        sigaction(Signals[index], &earlier[index], nullptr);
    notifier.reset();
    close(readEnd);
    close(writeEnd);
    writeEnd = -1;
}

void StopRequests::ReadAll() {
    char number = 0;
    while (read(readEnd, &number, 1) == 1) {
        Log::Line("VelmorrinV2: StopRequests.Received [{0}]", strsignal(number));
        emit Received(number);
    }
}
