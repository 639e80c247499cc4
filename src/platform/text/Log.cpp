/*
 * Keeps the log's process-wide switch and sink. Write ignores the switch, which Line tests before
 * it formats anything.
 */
#include "platform/text/Log.h"

#include <cstdio>

namespace {
bool isEnabled = true;
Log::Sink currentSink;
}  // namespace

bool Log::Enabled() {
    return isEnabled;
}

void Log::SetEnabled(bool enabled) {
    isEnabled = enabled;
}

void Log::SetSink(Sink sink) {
    currentSink = std::move(sink);
}

void Log::Write(eKind kind, const QString& text) {
    if (currentSink)
        currentSink(kind, text);
    else
        std::fprintf(stderr, "%s\n", qUtf8Printable(text));
}
