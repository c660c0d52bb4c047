#include "Scripts/Utilities/YouTubePlayerController.h"

#include <array>
#include <regex>

#include "engine/Core/Log.h"
#include "engine/Platform/Application.h"

namespace Pelomar::Utilities {

namespace {

constexpr const char* kIdChars = "([A-Za-z0-9_\\-]{11})";

// A host name as a pattern: its dots stand for dots only.
std::string Escaped(std::string_view host) {
    std::string out;
    for (char c : host) {
        if (c == '.') out += '\\';
        out += c;
    }
    return out;
}

const std::regex& BareId() {
    static const std::regex re("^[A-Za-z0-9_\\-]{11}$");
    return re;
}

// Tried in this order, each anywhere in the text: the watch links' query parameter (any host),
// the short host, the main host's embed and shorts paths (any sub-domain in front).
const std::array<std::regex, 4>& LinkPatterns() {
    static const std::array<std::regex, 4> patterns = {
        std::regex(std::string("[?&]v=") + kIdChars),
        std::regex(Escaped(YouTubePlayerController::kShortHost) + "/" + kIdChars),
        std::regex(Escaped(YouTubePlayerController::kMainHost) + "/embed/" + kIdChars),
        std::regex(Escaped(YouTubePlayerController::kMainHost) + "/shorts/" + kIdChars),
    };
    return patterns;
}

std::string_view Trimmed(std::string_view s) {
    constexpr std::string_view kSpace = " \t\n\v\f\r";
    const std::size_t first = s.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(kSpace) - first + 1);
}

}  // namespace

std::string YouTubePlayerController::ExtractVideoId(std::string_view input) {
    if (input.empty()) return {};
    const std::string text(Trimmed(input));
    if (std::regex_match(text, BareId())) return text;
    for (const std::regex& re : LinkPatterns()) {
        std::smatch m;
        if (std::regex_search(text, m, re)) return m[1].str();
    }
    return {};
}

void YouTubePlayerController::Start() {
    if (autoPlay && !defaultVideoUrl.empty()) Play(defaultVideoUrl);
}

void YouTubePlayerController::Play(const std::string& videoUrlOrId) {
    _currentVideoId = ExtractVideoId(videoUrlOrId);
    if (_currentVideoId.empty()) {
        engine::Log::Warning("[YouTubePlayerController] Could not parse a video ID from: " + videoUrlOrId);
        return;
    }
    engine::Log::Info("[YouTubePlayerController] Playing video ID: " + _currentVideoId);
    // Built from the parsed ID alone, so nothing else of the input reaches the address.
    std::string url = std::string(kWatchPrefix) + _currentVideoId;
    if (startAtSeconds > 0) url += "&t=" + std::to_string(startAtSeconds);
    // Opened only when the system took it: a refused address is not reported as opened.
    if (engine::Application::OpenURL(url)) OnVideoOpened.Invoke();
}

}  // namespace Pelomar::Utilities
