#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The running program: quitting, and opening web addresses in the system's browser.
class Application {
public:
    // Ends the run after the current frame; the stored settings are saved then.
    static void Quit();
    // True until a requested quit has taken effect at the end of its frame.
    static bool isPlaying();
    static bool quitRequested();

    // Hands an http or https address to the system; true when the system took it. Anything else
    // (another scheme, spaces or control characters, no host, over 2048 bytes) is refused with a
    // log line. The address goes to the backend's opener as one argument, never through a shell.
    static bool OpenURL(std::string_view url);
    static bool IsOpenableUrl(std::string_view url);

    // The backend's opener (the SDL backend's `OpenUrlWithSystem`; the headless harness takes every
    // address). Without one the address is recorded, not opened, and a warning says so.
    using UrlOpener = std::function<bool(const std::string& url)>;
    static void SetUrlOpener(UrlOpener opener);
    // Every address handed over, in order.
    static const std::vector<std::string>& openedUrls();

    // Plugs the end-of-frame quit into the engine's frame. Once per process.
    static void Install();
};

}  // namespace engine
