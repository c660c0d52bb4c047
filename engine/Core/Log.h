#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

// The diagnostic log: every line goes to every sink (standard error by default).
class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;
    using SinkId = int;

    static void Info(std::string_view text) { Write(LogLevel::Info, text); }
    static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
    static void Error(std::string_view text) { Write(LogLevel::Error, text); }
    static void Write(LogLevel level, std::string_view text);

    static SinkId AddSink(Sink sink);
    static void RemoveSink(SinkId id);
    // Standard error is on unless a test harness turns it off to keep its output short.
    static void SetStderrEnabled(bool on);

    static const char* LevelName(LogLevel level);
};

}  // namespace engine
