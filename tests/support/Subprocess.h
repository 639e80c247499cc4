#pragma once

#include <QDataStream>
#include <QLocalSocket>
#include <QProcess>
#include <QTemporaryDir>
#include <memory>
#include <string>
#include <tuple>

/// Another process of this very program, which runs functions on request. A process holds one scene, so this is how a
/// test has several devices. A function is a lambda without captures; its arguments and result travel by `QDataStream`.
/// When the process fails a test assertion, throws, hangs or dies, the call throws.
class Subprocess {
public:
    /// Whether this process is one of them. Its main function then returns `Serve()`.
    static bool IsRequested();
    static int Serve();
    /// In such a process: tidies up after the last request, while a failure can still be reported.
    static void AtEnd(void (*tidyUp)());

    Subprocess();
    /// Lets the process end, and fails the test unless it does so cleanly.
    ~Subprocess();

    qint64 Id() const { return process.processId(); }
    bool IsRunning() const { return process.state() == QProcess::Running; }
    /// Gives it no chance to say or save anything. Its temporary files stay for as long as this object.
    void Kill();

    template <class Function, class... Arguments>
    auto Call(Function function, const Arguments&... arguments) {
        Begin(function, arguments...);
        return Finish<std::invoke_result_t<Function, Arguments...>>();
    }

    /// The two halves of `Call`, for work that several processes do at the same time.
    template <class Function, class... Arguments>
    void Begin(Function /*function*/, const Arguments&... arguments) {
        Request(&Run<Function, Arguments...>, Pack(arguments...));
    }

    template <class Result>
    Result Finish() {
        [[maybe_unused]] const QByteArray reply = Reply();
        if constexpr (!std::is_void_v<Result>)
            return std::get<0>(Unpack<Result>(reply));
    }

private:
    using Entry = QByteArray (*)(const QByteArray& arguments);

    template <class... Values>
    static QByteArray Pack(const Values&... values) {
        QByteArray bytes;
        QDataStream stream(&bytes, QIODevice::WriteOnly);
        std::ignore = (stream << ... << values).status();
        return bytes;
    }

    template <class... Values>
    static std::tuple<Values...> Unpack(const QByteArray& bytes) {
        QDataStream stream(bytes);
        std::tuple<Values...> values;
        std::apply([&](auto&... value) { std::ignore = (stream >> ... >> value).status(); }, values);
        return values;
    }

    template <class Function, class... Arguments>
    static QByteArray Run(const QByteArray& arguments) {
        if constexpr (std::is_void_v<std::invoke_result_t<Function, Arguments...>>) {
            std::apply(Function(), Unpack<Arguments...>(arguments));
            return {};
        } else {
            return Pack(std::apply(Function(), Unpack<Arguments...>(arguments)));
        }
    }

    void Request(Entry entry, const QByteArray& arguments);
    QByteArray Reply();
    std::string Output() const;

    QTemporaryDir temporaryFiles;
    QProcess process;
    std::unique_ptr<QLocalSocket> channel;
};
