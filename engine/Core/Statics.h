#pragma once
#include <functional>

namespace engine {

// The one registry of the game's static state (singleton instances, the event bus). A fresh
// engine runs every reset function, so no test sees another test's singletons.
class Statics {
public:
    static void OnReset(std::function<void()> reset);
    static void ResetAll();
};

}  // namespace engine

#define ENGINE_CONCAT_INNER(a, b) a##b
#define ENGINE_CONCAT(a, b) ENGINE_CONCAT_INNER(a, b)
// Registers a reset function at program start: ENGINE_STATIC_RESET([] { instance = {}; });
#define ENGINE_STATIC_RESET(fn) \
    static const bool ENGINE_CONCAT(engine_static_reset_, __LINE__) = (::engine::Statics::OnReset(fn), true)
