/*
 * Sends each log line to standard error, when enabled, and then to the registered sinks in the
 * order they were added.
 */
#include "engine/Core/Log.h"

#include <cstdio>
#include <utility>
#include <vector>

namespace engine {

namespace {
struct SinkEntry {
    Log::SinkId id;
    Log::Sink sink;
};
// A function-local static is built on first use, so a sink can be added even while other globals
// are being initialised.
std::vector<SinkEntry>& Sinks() {
    static std::vector<SinkEntry> sinks;
    return sinks;
}
bool g_stderr = true;
Log::SinkId g_nextId = 1;
}  // namespace

const char* Log::LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "info";
}

void Log::Write(LogLevel level, std::string_view text) {
    if (g_stderr) {
        // A string_view need not end in a null, so the length is passed as the precision.
        std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(text.size()), text.data());
    }
    for (auto& s : Sinks()) s.sink(level, text);
}

Log::SinkId Log::AddSink(Sink sink) {
    // Ids count up and are not reused after removal.
    SinkId id = g_nextId++;
    Sinks().push_back({id, std::move(sink)});
    return id;
}

void Log::RemoveSink(SinkId id) {
    auto& sinks = Sinks();
    for (auto it = sinks.begin(); it != sinks.end(); ++it) {
        if (it->id == id) {
            sinks.erase(it);
            return;
        }
    }
}

void Log::SetStderrEnabled(bool on) { g_stderr = on; }

}  // namespace engine
