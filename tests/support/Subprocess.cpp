/*
 * Starts this program a second time and has it run functions on request over a local socket. The
 * constructor listens, passes the channel's name in the environment and waits for the connection;
 * the new process finds the variable and stays in Serve. Request sends a function and its
 * arguments, and Reply waits for the answer, so each request needs its reply fetched in the same
 * order.
 */
#include "support/Subprocess.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QLocalServer>
#include <optional>

namespace {

constexpr auto ChannelVariable = "VELMORRIN_TEST_CHANNEL";
// Only a process that hangs takes this long, however busy the machine.
constexpr int PatienceMilliseconds = 300'000;

void (*atEnd)() = [] {};

/// Both processes run one program, so a function lies equally far from this one in both, wherever they are loaded.
qintptr Landmark() {
    return reinterpret_cast<qintptr>(&Landmark);
}

void Write(QLocalSocket& channel, const QByteArray& message) {
    QDataStream stream(&channel);
    stream << message;
    while (channel.bytesToWrite() > 0 && channel.waitForBytesWritten(PatienceMilliseconds)) {
    }
}

std::optional<QByteArray> Read(QLocalSocket& channel, int milliseconds) {
    QDataStream stream(&channel);
    // Reads before it waits, as a whole message may already be buffered. An incomplete one is
    // rolled back and tried again when more bytes arrive, so the time limit applies to each wait
    // and not to the total.
    do {
        QByteArray message;
        stream.startTransaction();
        stream >> message;
        if (stream.commitTransaction())
            return message;
    } while (channel.waitForReadyRead(milliseconds));
    return std::nullopt;
}

}  // namespace

bool Subprocess::IsRequested() {
    return qEnvironmentVariableIsSet(ChannelVariable);
}

int Subprocess::Serve() {
    QLocalSocket channel;
    channel.connectToServer(qEnvironmentVariable(ChannelVariable));
    channel.waitForConnected(PatienceMilliseconds);
    // Waits without a limit, since a test may leave the process idle; the loop ends when the other
    // side closes the channel.
    while (const auto request = Read(channel, -1)) {
        const auto [distance, arguments] = Unpack<qint64, QByteArray>(*request);
        QByteArray result;
        try {
            // With Landmark at 1000 and the function at 1200 in the caller, the distance is 200,
            // which is added to this process's own Landmark.
            result = reinterpret_cast<Entry>(Landmark() + distance)(arguments);
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what();
        }
        // A failure stays set, so after the first one all later replies report it too.
        Write(channel, Pack(testing::Test::HasFailure(), result));
    }
    // Runs before the exit code is worked out, so a failure in it still counts.
    atEnd();
    return testing::Test::HasFailure() ? 1 : 0;
}

void Subprocess::AtEnd(void (*tidyUp)()) {
    atEnd = tidyUp;
}

Subprocess::Subprocess() {
    QLocalServer server;
    server.listen(temporaryFiles.filePath("channel"));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(ChannelVariable, server.fullServerName());
    // Temporary files of the other process land in this object's folder and outlive the process,
    // even when it is killed.
    environment.insert("TMPDIR", temporaryFiles.path());
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.setStandardOutputFile(temporaryFiles.filePath("output"));
    process.start("/proc/self/exe", {});
    if (!process.waitForStarted(PatienceMilliseconds) || !server.waitForNewConnection(PatienceMilliseconds))
        throw std::runtime_error("the other process did not start");
    channel.reset(server.nextPendingConnection());
    // The socket belongs to the server, which is destroyed at the end of this constructor, so it
    // has to be detached to survive.
    channel->setParent(nullptr);
}

Subprocess::~Subprocess() {
    if (!IsRunning())
        return;
    // Closing the channel is the signal to finish: it ends the loop in Serve.
    channel->abort();
    process.waitForFinished(PatienceMilliseconds);
    EXPECT_TRUE(!IsRunning() && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0) << Output();
}

std::string Subprocess::Output() const {
    QFile file(temporaryFiles.filePath("output"));
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
}

void Subprocess::Kill() {
    process.kill();
    // Once this wait has seen the process end, the destructor no longer expects a clean exit.
    process.waitForFinished(PatienceMilliseconds);
}

void Subprocess::Request(Entry entry, const QByteArray& arguments) {
    Write(*channel, Pack(qint64(reinterpret_cast<qintptr>(entry) - Landmark()), arguments));
}

QByteArray Subprocess::Reply() {
    const auto reply = Read(*channel, PatienceMilliseconds);
    if (!reply)
        throw std::runtime_error("the other process hangs or has died");
    const auto [hasFailed, result] = Unpack<bool, QByteArray>(*reply);
    if (hasFailed)
        throw std::runtime_error("the other process has failed:\n" + Output());
    return result;
}
