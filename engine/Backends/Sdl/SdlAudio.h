#pragma once
#include <SDL.h>

#include <string>

namespace engine {

// One sound device fed by the engine's mixer from SDL's audio thread. Where no device opens (a
// machine without sound, a server), the game runs silently after one warning.
class SdlAudio {
public:
    static constexpr int kSampleRate = 48000;

    SdlAudio() = default;
    ~SdlAudio() { Close(); }
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    // True when a device plays. `driver`: one of SDL's sound drivers, or empty for the system's.
    bool Open(const char* driver = nullptr);
    void Close();
    bool isOpen() const { return device_ != 0; }
    int sampleRate() const { return rate_; }

private:
    static void Callback(void* self, Uint8* stream, int bytes);
    // Starts SDL's sound and opens the device; why not, when it fails.
    std::string OpenDevice();

    SDL_AudioDeviceID device_ = 0;
    bool started_ = false;
    int rate_ = kSampleRate;
};

}  // namespace engine
