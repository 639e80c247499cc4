#pragma once

#include <functional>

#include "platform/text/Format.h"

/// The app's log: diagnostic lines behind a switch, and error lines that are always written.
namespace Log {

enum class eKind { Line, Error };
using Sink = std::function<void(eKind kind, const QString& text)>;

bool Enabled();
void SetEnabled(bool enabled);

/// Sends the log somewhere other than standard error. An empty sink sends it back there.
void SetSink(Sink sink);
void Write(eKind kind, const QString& text);

/// A diagnostic line, written only while logging is on. An argument that takes work to find can be given as a
/// function, which is called only when the line is written.
template <class... Arguments>
void Line(std::string_view pattern, const Arguments&... arguments) {
    if (Enabled())
        Write(eKind::Line, Format(pattern, arguments...));
}

/// A diagnostic line that ignores the switch.
template <class... Arguments>
void Always(std::string_view pattern, const Arguments&... arguments) {
    Write(eKind::Line, Format(pattern, arguments...));
}

template <class... Arguments>
void Error(std::string_view pattern, const Arguments&... arguments) {
    Write(eKind::Error, Format(pattern, arguments...));
}

}  // namespace Log

/// Runs `work`. What it throws is logged through `pattern`, with the error's text as {0}. Returns whether it succeeded.
template <class Work>
bool Guarded(std::string_view pattern, Work&& work) {
    try {
        work();
        return true;
    } catch (const std::exception& error) {
        Log::Error(pattern, error.what());
        return false;
    }
}
