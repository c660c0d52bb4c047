#pragma once
#include <string_view>

namespace engine {
class Scene;
}

namespace scenes {

inline constexpr std::string_view kVideoPlayerScene = "VideoPlayer";

// Watching a short film on washing hands with soap: the film in the middle, big buttons with
// pictures to play and pause, stop and switch the sound, a seek bar with the times, a volume
// slider, a button that opens a video on the same lesson on the video site, the voiced
// instruction, the background music quiet while the screen is shown, and praise at the film's end.
void BuildVideoPlayerScene(engine::Scene& scene);

}  // namespace scenes
