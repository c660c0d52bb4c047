/*
 * Synthesises the feedback sounds as mono sample data and keeps one clip of each. A public
 * function hands its cache slot and a recipe to Cached, which runs the recipe through MakeTune
 * only while the slot is empty. The engine's static reset empties all the slots, so the next
 * request makes the clip anew.
 */
#include "scenes/art/Sounds.h"

#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/Core/Statics.h"
#include "engine/Media/AudioClip.h"

namespace scenes::art {

namespace {

constexpr int kRate = 22050;
constexpr float kTwoPi = 6.2831853f;

struct Note {
    float hertz;
    float seconds;
};

// Notes one after another, each a soft sine with a quick rise and a gentle fade, so nothing clicks.
engine::AudioClip* MakeTune(const char* name, std::initializer_list<Note> notes, float loudness) {
    std::vector<float> data;
    for (const Note& n : notes) {
        // The fraction is dropped: 0.09 s at 22050 samples a second is 1984.5, so 1984 samples.
        const int count = static_cast<int>(n.seconds * kRate);
        for (int i = 0; i < count; ++i) {
            const float t = static_cast<float>(i) / kRate;
            // Time restarts at zero for each note, so each one climbs from silence over its first
            // 10 ms.
            const float rise = std::fmin(1.0f, t / 0.01f);
            // Scaled by the note's length, so a long or short note ends at the same level,
            // exp(-3.5) or about 3% of its peak.
            const float fade = std::exp(-3.5f * t / n.seconds);
            // The other factors stay within 1, so no sample exceeds `loudness`.
            data.push_back(loudness * rise * fade * std::sin(kTwoPi * n.hertz * t));
        }
    }
    engine::AudioClip* clip = engine::AudioClip::Create(name, static_cast<int>(data.size()), 1, kRate);
    clip->SetData(data, 0);
    return clip;
}

struct Cache {
    engine::Ref<engine::AudioClip> reward, oops, cheer, grab;
};
Cache& cache() {
    static Cache c;
    return c;
}
// Clips belong to the engine; a fresh engine makes them again.
ENGINE_STATIC_RESET([] { cache() = {}; });

// The slot is taken by reference so the new clip stays in the cache. `make` is a plain function
// pointer, so the lambdas passed here can't capture anything.
engine::Ref<engine::AudioClip> Cached(engine::Ref<engine::AudioClip>& slot, engine::AudioClip* (*make)()) {
    if (!slot) slot = make();
    return slot;
}

}  // namespace

engine::Ref<engine::AudioClip> RewardSound() {
    return Cached(cache().reward, [] { return MakeTune("Benar", {{880, 0.09f}, {1320, 0.22f}}, 0.35f); });
}

engine::Ref<engine::AudioClip> OopsSound() {
    return Cached(cache().oops, [] { return MakeTune("Ups", {{392, 0.14f}, {311, 0.26f}}, 0.3f); });
}

engine::Ref<engine::AudioClip> GrabSound() {
    return Cached(cache().grab, [] { return MakeTune("Ambil", {{587, 0.07f}}, 0.25f); });
}

engine::Ref<engine::AudioClip> CheerSound() {
    return Cached(cache().cheer, [] {
        return MakeTune("Hore", {{523, 0.12f}, {659, 0.12f}, {784, 0.12f}, {1047, 0.45f}}, 0.35f);
    });
}

}  // namespace scenes::art
