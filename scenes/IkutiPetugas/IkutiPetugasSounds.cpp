#include "scenes/IkutiPetugas/IkutiPetugasSounds.h"

#include <cmath>
#include <vector>

#include "engine/Core/Statics.h"
#include "engine/Media/AudioClip.h"

namespace scenes::art {

namespace {

constexpr int kRate = 22050;
constexpr float kTwoPi = 6.2831853f;

engine::AudioClip* MakeClip(const char* name, const std::vector<float>& data) {
    engine::AudioClip* clip = engine::AudioClip::Create(name, static_cast<int>(data.size()), 1, kRate);
    clip->SetData(data, 0);
    return clip;
}

// A low tone whose pitch drops from 150 to 70 Hz in a tenth of a second, fading fast: a step on
// soft ground rather than a beep.
engine::AudioClip* MakeFootstep() {
    const int count = kRate * 16 / 100;
    std::vector<float> data(static_cast<std::size_t>(count));
    float phase = 0;
    for (int i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / kRate;
        const float hertz = 70 + 80 * std::exp(-t * 30);
        phase += kTwoPi * hertz / kRate;
        const float rise = std::fmin(1.0f, t / 0.004f);
        data[static_cast<std::size_t>(i)] = 0.5f * rise * std::exp(-t * 28) * std::sin(phase);
    }
    return MakeClip("Langkah", data);
}

// C, E and G together with their octaves softly above, ringing out over a second.
engine::AudioClip* MakeArrival() {
    const int count = kRate * 12 / 10;
    const float notes[] = {523.25f, 659.25f, 783.99f};
    std::vector<float> data(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / kRate;
        float v = 0;
        for (float f : notes) v += std::sin(kTwoPi * f * t) + 0.25f * std::sin(2 * kTwoPi * f * t);
        const float rise = std::fmin(1.0f, t / 0.02f);
        data[static_cast<std::size_t>(i)] = 0.12f * rise * std::exp(-t * 3) * v;
    }
    return MakeClip("Sampai", data);
}

struct Cache {
    engine::Ref<engine::AudioClip> footstep, arrival;
};
Cache& cache() {
    static Cache c;
    return c;
}
// Clips belong to the engine; a fresh engine makes them again.
ENGINE_STATIC_RESET([] { cache() = {}; });

}  // namespace

engine::Ref<engine::AudioClip> FootstepSound() {
    if (!cache().footstep) cache().footstep = MakeFootstep();
    return cache().footstep;
}

engine::Ref<engine::AudioClip> ArrivalSound() {
    if (!cache().arrival) cache().arrival = MakeArrival();
    return cache().arrival;
}

}  // namespace scenes::art
