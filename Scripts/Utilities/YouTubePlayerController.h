#pragma once
#include <string>
#include <string_view>

#include "engine/Core/Component.h"
#include "engine/Core/Event.h"

namespace Pelomar::Utilities {

// Plays a video of the outside video site by leaving the game: turns a link or a bare video ID
// into the ID, builds the site's watch-page address from that ID alone (optionally with a start
// time) and asks the system to open it (its browser or the site's app), never through a shell.
class YouTubePlayerController : public engine::Component {
public:
    // The site's host names and its watch-page prefix, the one place they are written.
    static constexpr std::string_view kShortHost = "youtu.be";
    static constexpr std::string_view kMainHost = "youtube.com";
    static constexpr std::string_view kWatchPrefix = "https://www.youtube.com/watch?v=";

    // ---- Default Video
    // A video ID or a full link, opened by PlayDefault and, with autoPlay, when the component starts.
    std::string defaultVideoUrl;
    // Open defaultVideoUrl when the component starts, if it is not empty.
    bool autoPlay = false;
    // Start offset in seconds added to the watch address when above 0.
    int startAtSeconds = 0;

    // ---- Events
    // Raised after the system took the watch page.
    engine::Event<> OnVideoOpened;
    // Raised by Close.
    engine::Event<> OnVideoClosed;

    // The video plays outside the game, so it is never open here.
    bool IsOpen() const { return false; }

    void Play(const std::string& videoUrlOrId);
    void PlayDefault() { Play(defaultVideoUrl); }
    void Close() { OnVideoClosed.Invoke(); }

    // The 11-character ID of a bare ID or of a link in one of the site's four forms; "" when there is none.
    static std::string ExtractVideoId(std::string_view input);

    void Start() override;

private:
    std::string _currentVideoId;
};

}  // namespace Pelomar::Utilities
