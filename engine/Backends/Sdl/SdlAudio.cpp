#include "engine/Backends/Sdl/SdlAudio.h"

#include "engine/Backends/Sdl/QuietStderr.h"

#include <span>
#include <string>

#include "engine/Core/Log.h"
#include "engine/Media/AudioMixer.h"

namespace engine {

bool SdlAudio::Open(const char* driver) {
    if (device_) return true;
    if (driver && *driver) SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
    std::string why;
    {
        // The sound libraries print their own lines for every device they try and cannot open;
        // the warning below says it once, in the game's words.
        QuietStderr quiet;
        why = OpenDevice();
    }
    if (!device_) {
        Log::Warning("No sound device could be opened, the game runs without sound: " + why);
        return false;
    }
    return true;
}

std::string SdlAudio::OpenDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return SDL_GetError();
    started_ = true;
    SDL_AudioSpec want{};
    want.freq = kSampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;  // about 21 ms: short enough for a click to follow the tap
    want.callback = &SdlAudio::Callback;
    want.userdata = this;
    SDL_AudioSpec got{};
    // The mixer renders float stereo at any rate: let the device keep its own rate.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &got, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (!device_) {
        std::string why = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        started_ = false;
        return why;
    }
    rate_ = got.freq;
    SDL_PauseAudioDevice(device_, 0);
    return {};
}

void SdlAudio::Close() {
    if (device_) SDL_CloseAudioDevice(device_);
    device_ = 0;
    if (started_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    started_ = false;
}

void SdlAudio::Callback(void* self, Uint8* stream, int bytes) {
    auto* audio = static_cast<SdlAudio*>(self);
    // SDL counts bytes: 8192 of them are 2048 floats, or 1024 stereo frames.
    std::span<float> out(reinterpret_cast<float*>(stream), static_cast<std::size_t>(bytes) / sizeof(float));
    AudioMixer::Get().Render(out, audio->rate_);
}

}  // namespace engine
