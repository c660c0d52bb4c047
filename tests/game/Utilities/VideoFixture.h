#pragma once
// Shared by the video tests: the build's clip (count.mp4: 16 frames a second, 32 frames, 2 s) and
// a way to step while the player's worker opens it.
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

#include "engine/Backends/Headless/Harness.h"
#include "engine/Core/GameObject.h"
#include "engine/Media/VideoClip.h"
#include "Scripts/Utilities/VideoPlayerController.h"

namespace video_test {

constexpr double kDt = 1.0 / 16;  // one video frame per step
inline const std::filesystem::path kClipFile = std::filesystem::path(PELOMAR_TEST_MEDIA) / "count.mp4";

inline engine::Ref<engine::VideoClip> CountClip() {
    return engine::Ref<engine::VideoClip>(engine::VideoClip::LoadFromFile(kClipFile));
}

// Steps until `done` holds (the open runs on a worker thread, so each step gives it a moment).
inline bool StepUntil(engine::testing::Harness& h, const std::function<bool()>& done, int maxSteps = 3000) {
    for (int i = 0; i < maxSteps && !done(); ++i) {
        h.Step(kDt);
        if (!done()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
}

// A controller on its own object, its settings set before it wakes (as a screen's builder does).
inline Pelomar::Utilities::VideoPlayerController* MakeController(
    const std::function<void(Pelomar::Utilities::VideoPlayerController&)>& configure = {}) {
    engine::GameObject* o = engine::GameObject::Create("Video");
    o->SetActive(false);
    auto* c = o->AddComponent<Pelomar::Utilities::VideoPlayerController>();
    if (configure) configure(*c);
    o->SetActive(true);
    return c;
}

}  // namespace video_test
