#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/Backends/Sdl/Screenshot.h"

namespace engine {

struct SdlAppOptions {
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    // Offscreen: SDL's offscreen video driver and the software renderer, no display needed.
    bool headless = false;
    // Forces one of SDL's sound drivers ("dummy" plays into nothing). Empty: the system's choice,
    // and headless runs open no sound device (the mixer still keeps time).
    std::string audioDriver;
    std::string title = "Pelomar";
};

// The real window: SDL video, renderer, input, sound. One at a time; it hooks itself into the
// engine's frame (drawing in the draw phase) while open. The header stays free of SDL so the
// program and the tests include it without the backend's headers.
class SdlApp {
public:
    SdlApp();
    ~SdlApp();
    SdlApp(const SdlApp&) = delete;
    SdlApp& operator=(const SdlApp&) = delete;

    // Opens the window, renderer and sound device. False, with a log line, when no window opens;
    // false and noDisplay(), without a line, when a window was asked for where there is no display
    // (the caller knows how its user can run without one).
    bool Open(const SdlAppOptions& options);
    void Close();
    bool isOpen() const;
    bool noDisplay() const;

    // Runs the game until the window closes or the game quits; with maxFrames > 0, stops after
    // that many game steps. The game steps at a fixed 60 Hz whatever the display does.
    void Run(long maxFrames = 0);
    // Steps `frames` frames as fast as possible, drawing and presenting each (offscreen runs, tests,
    // benchmarks). The last frame's picture is kept for Capture() unless asked not to.
    void RunFrames(long frames, bool keepLastPicture = true);

    // The picture of the last drawn frame.
    Screenshot Capture() const;
    // Writes the last drawn frame as a PNG; false, with a log line, when it cannot.
    bool SaveScreenshot(const std::string& path) const;

    // Drawing size in pixels (larger than the window's size on high-DPI screens).
    int pixelWidth() const;
    int pixelHeight() const;
    // Whether a sound device plays (it opens after the first presented frame).
    bool soundPlaying() const;
    // Seconds from Open() to the first presented frame (0 until then).
    double secondsToFirstPresent() const;

    // Texture rows uploaded to the renderer since Open (only changed rows are sent after an Apply).
    std::uint64_t uploadedTextureRows() const;
    // Renderer copies of engine textures held now (copies of destroyed textures are dropped).
    std::size_t textureCopies() const;

    // Draws every frame's command list; off for timing the game without the renderer.
    void SetDrawing(bool on);

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
