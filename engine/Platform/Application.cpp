/*
 * Holds the program's quit state and passes checked web addresses to a replaceable opener. Quit
 * only raises a flag; the hook added by Install acts on it in the engine's afterDestroy step,
 * ending play and saving the preferences. The flags and the list of addresses share one State that
 * the registered reset replaces, while the opener and g_installed sit outside it.
 */
#include "engine/Platform/Application.h"


#include "engine/Core/Engine.h"
#include "engine/Core/Log.h"
#include "engine/Core/Statics.h"
#include "engine/Core/TextCase.h"
#include "engine/Platform/Prefs.h"

namespace engine {

namespace {
struct State {
    bool quitRequested = false;
    bool playing = true;
    std::vector<std::string> opened;
};
State& S() {
    static State s;
    return s;
}
Application::UrlOpener& Opener() {
    static Application::UrlOpener opener;  // the backend's; kept across engine resets
    return opener;
}
// Outside State, so after a reset Install still returns early and adds no second hook.
bool g_installed = false;

ENGINE_STATIC_RESET([] { S() = State{}; });

}  // namespace

void Application::Quit() {
    if (!g_installed) Log::Warning("Application::Quit: the quit hook is not installed; call Application::Install() at start.");
    S().quitRequested = true;
}

bool Application::isPlaying() { return S().playing; }
bool Application::quitRequested() { return S().quitRequested; }

bool Application::IsOpenableUrl(std::string_view url) {
    if (url.size() > 2048) return false;
    std::size_t rest;
    if (StartsWithNoCase(url, "https://")) {
        rest = 8;
    } else if (StartsWithNoCase(url, "http://")) {
        rest = 7;
    } else {
        return false;
    }
    for (char c : url) {
        // Where char is signed, bytes from 0x80 up are negative and would count as control
        // characters without this cast.
        auto u = static_cast<unsigned char>(c);
        if (u <= 0x20 || u == 0x7f) return false;  // spaces and control characters
    }
    // A host must follow the scheme.
    std::string_view after = url.substr(rest);
    // Without a delimiter this is npos and the whole remainder is the authority.
    std::size_t end = after.find_first_of("/?#");
    std::string_view authority = after.substr(0, end);
    // The host follows the last '@'. An authority of "user@:80" leaves ":80", which is refused for
    // having no host.
    std::size_t at = authority.rfind('@');
    std::string_view host = at == std::string_view::npos ? authority : authority.substr(at + 1);
    return !host.empty() && host[0] != ':';
}

bool Application::OpenURL(std::string_view url) {
    if (!IsOpenableUrl(url)) {
        Log::Warning("Refused to open address '" + std::string(url.substr(0, 200)) + "': only http and https web addresses are opened.");
        return false;
    }
    std::string address(url);
    // Recorded before the opener is tried, so the list also holds addresses that were not opened.
    S().opened.push_back(address);
    if (!Opener()) {
        Log::Warning("No web browser can be opened here; address '" + address + "' was not opened.");
        return false;
    }
    bool ok = Opener()(address);
    if (!ok) Log::Warning("The system could not open address '" + address + "'.");
    return ok;
}

void Application::SetUrlOpener(UrlOpener opener) { Opener() = std::move(opener); }

const std::vector<std::string>& Application::openedUrls() { return S().opened; }

void Application::Install() {
    if (g_installed) return;
    g_installed = true;
    Engine::Hooks h;
    h.afterDestroy = [] {
        State& s = S();
        // Testing playing as well makes the save happen once, not in every later frame.
        if (s.quitRequested && s.playing) {
            s.playing = false;
            Prefs::Save();
        }
    };
    Engine::Get().AddHooks(std::move(h));
}

}  // namespace engine
