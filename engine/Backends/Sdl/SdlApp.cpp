#include "engine/Backends/Sdl/SdlApp.h"
#include "engine/Backends/Sdl/SdlImageCodec.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "engine/Backends/Sdl/FrameClock.h"
#include "engine/Backends/Sdl/QuietStderr.h"
#include "engine/Backends/Sdl/SdlAudio.h"
#include "engine/Backends/Sdl/SdlInput.h"
#include "engine/Backends/Sdl/SdlRenderer.h"
#include "engine/Core/Engine.h"
#include "engine/Core/Log.h"
#include "engine/Media/AudioMixer.h"
#include "engine/Platform/Application.h"
#include "engine/Platform/SceneManager.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/DrawList.h"
#include "engine/UI/UiSystem.h"

namespace engine {

namespace {

SdlApp::Impl* g_current = nullptr;

double Seconds(Uint64 from, Uint64 to) {
    return static_cast<double>(to - from) / static_cast<double>(SDL_GetPerformanceFrequency());
}

}  // namespace

struct SdlApp::Impl {
    SdlAppOptions options;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    bool sdlStarted = false;
    bool noDisplay = false;
    int pixelWidth = 0, pixelHeight = 0;
    SdlInput::Screen screen;
    std::unique_ptr<SdlRenderer> draw;
    SdlInput input;
    SdlAudio audio;
    bool audioTried = false;
    bool drawing = true;
    bool captureThisFrame = false;
    Screenshot last;
    Uint64 openedAt = 0;
    double firstPresent = 0;
    FrameClock clock;

    bool Open(const SdlAppOptions& o);
    void Close();
    void UpdatePixelSize();
    void PumpEvents();
    void StepOnce(bool capture);
    void DrawPhase();
    void Present();
    void CaptureNow();
};

bool SdlApp::Impl::Open(const SdlAppOptions& o) {
    options = o;
    openedAt = SDL_GetPerformanceCounter();
    if (o.headless) {
        // Offscreen and in software: the same pictures on every machine, no display needed. The
        // software renderer then draws straight into the window's surface (no texture framebuffer
        // behind it, which would cost a GL context at start-up).
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_OVERRIDE);
    }
    // A tap must count once: touches reach the engine as touches only.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    noDisplay = false;
    int started = 0;
    {
        // The display client libraries complain on their own when there is no display to talk to.
        QuietStderr quiet;
        started = SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    }
    if (started != 0) {
        // A window was asked for and no video system starts: there is nothing to show it on.
        if (!o.headless) {
            noDisplay = true;
            return false;
        }
        Log::Error(std::string("Cannot start the video system: ") + SDL_GetError());
        return false;
    }
    sdlStarted = true;
    if (!o.headless) {
        // Without a display SDL falls back to a driver that draws into memory: a window nobody
        // sees, running until killed. That is no window at all.
        const char* driver = SDL_GetCurrentVideoDriver();
        if (!driver || std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0 ||
            SDL_GetNumVideoDisplays() < 1) {
            noDisplay = true;
            return false;
        }
    }

    Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI;
    int width = o.width, height = o.height;
    if (o.headless) {
        flags |= SDL_WINDOW_HIDDEN;
    } else {
        flags |= SDL_WINDOW_RESIZABLE;
        if (o.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        // A small laptop screen: the window shrinks to fit, keeping its shape.
        SDL_Rect usable;
        if (!o.fullscreen && SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) {
            double fit = std::min({1.0, usable.w * 0.95 / width, usable.h * 0.9 / height});
            width = static_cast<int>(width * fit);
            height = static_cast<int>(height * fit);
        }
    }
    window = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (!window) {
        Log::Error(std::string("Cannot open the window: ") + SDL_GetError());
        return false;
    }
    if (!o.headless) {
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        if (!renderer) {
            Log::Warning(std::string("No accelerated renderer, drawing in software: ") + SDL_GetError());
        }
    }
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        Log::Error(std::string("Cannot create a renderer: ") + SDL_GetError());
        return false;
    }
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    draw = std::make_unique<SdlRenderer>(renderer);
    UpdatePixelSize();
    return true;
}

void SdlApp::Impl::Close() {
    audio.Close();
    audioTried = false;
    draw.reset();
    if (renderer) SDL_DestroyRenderer(renderer);
    renderer = nullptr;
    if (window) SDL_DestroyWindow(window);
    window = nullptr;
    if (sdlStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    sdlStarted = false;
}

void SdlApp::Impl::UpdatePixelSize() {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer, &w, &h) != 0 || w <= 0 || h <= 0) {
        SDL_GetWindowSize(window, &w, &h);
    }
    pixelWidth = w;
    pixelHeight = h;
    // Draw over all of it, even when the renderer missed the window's change of size.
    SDL_RenderSetViewport(renderer, nullptr);
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window, &ww, &wh);
    screen.pixelWidth = w;
    screen.pixelHeight = h;
    screen.scaleX = ww > 0 ? static_cast<float>(w) / static_cast<float>(ww) : 1.0f;
    screen.scaleY = wh > 0 ? static_cast<float>(h) / static_cast<float>(wh) : 1.0f;
    Canvas::SetScreenSize({static_cast<float>(w), static_cast<float>(h)});
}

void SdlApp::Impl::PumpEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                // The game's own quit: it ends after this frame and saves the stored settings.
                Application::Quit();
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) UpdatePixelSize();
                input.Handle(e, screen);
                break;
            default:
                input.Handle(e, screen);
                break;
        }
    }
    // The drawing size can change without an event of its own (going full screen, a drawable that
    // follows its window a frame late): asked each frame, it is never stale.
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer, &w, &h) == 0 && (w != pixelWidth || h != pixelHeight)) UpdatePixelSize();
}

void SdlApp::Impl::DrawPhase() {
    if (!drawing) return;
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    draw->DrawFrame(DrawList::Current(), pixelWidth, pixelHeight);
    if (captureThisFrame) CaptureNow();
}

void SdlApp::Impl::CaptureNow() {
    // The whole drawing area, as large as it is now.
    int w = pixelWidth, h = pixelHeight;
    if (SDL_GetRendererOutputSize(renderer, &w, &h) != 0) {
        w = pixelWidth;
        h = pixelHeight;
    }
    SDL_Rect all{0, 0, w, h};
    last.width = w;
    last.height = h;
    last.pixels.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), Color32{});
    // RGBA32 is the byte order R, G, B, A, as Color32 lays them out.
    if (SDL_RenderReadPixels(renderer, &all, SDL_PIXELFORMAT_RGBA32, last.pixels.data(), w * 4) != 0) {
        Log::Error(std::string("Cannot read the picture back: ") + SDL_GetError());
        last = {};
    }
}

void SdlApp::Impl::StepOnce(bool capture) {
    captureThisFrame = capture;
    Engine::Get().Step(FrameClock::kStep);
    captureThisFrame = false;
}

void SdlApp::Impl::Present() {
    if (drawing) {
        SDL_RenderPresent(renderer);
        if (firstPresent == 0) firstPresent = Seconds(openedAt, SDL_GetPerformanceCounter());
    }
    // The sound device opens once the first picture is up: opening it can take a while, and the
    // first screen should not wait for it.
    if (!audioTried) {
        audioTried = true;
        if (!options.headless || !options.audioDriver.empty()) audio.Open(options.audioDriver.c_str());
    }
}

// ---------------------------------------------------------------- SdlApp

SdlApp::SdlApp() : impl_(std::make_unique<Impl>()) {
    static bool hooked = false;
    if (!hooked) {
        hooked = true;
        // The engine's own phases first, so that drawing sees this frame's command list.
        SceneManager::Install();
        InstallUi();
        AudioMixer::Install();
        Application::Install();
        Engine::Hooks h;
        h.draw = [] {
            if (g_current) g_current->DrawPhase();
        };
        Engine::Get().AddHooks(std::move(h));
    }
}

SdlApp::~SdlApp() { Close(); }

bool SdlApp::Open(const SdlAppOptions& options) {
    InstallSdlImageCodec();
    if (g_current && g_current != impl_.get()) {
        Log::Error("Only one window can be open at a time");
        return false;
    }
    if (!impl_->Open(options)) {
        impl_->Close();
        return false;
    }
    g_current = impl_.get();
    return true;
}

void SdlApp::Close() {
    if (g_current == impl_.get()) g_current = nullptr;
    impl_->Close();
}

bool SdlApp::isOpen() const { return impl_->renderer != nullptr; }

bool SdlApp::noDisplay() const { return impl_->noDisplay; }

void SdlApp::Run(long maxFrames) {
    if (!isOpen()) return;
    Impl& s = *impl_;
    Uint64 lastTick = SDL_GetPerformanceCounter();
    long frames = 0;
    bool done = false;
    while (!done && Application::isPlaying()) {
        s.PumpEvents();
        Uint64 now = SDL_GetPerformanceCounter();
        // The first frame steps at once: the window shows the first screen without waiting.
        int steps = frames == 0 ? 1 : s.clock.Advance(Seconds(lastTick, now));
        lastTick = now;
        if (steps == 0) {
            // A display faster than the game's step: wait rather than draw the same frame again.
            SDL_Delay(1);
            continue;
        }
        for (int i = 0; i < steps && !done && Application::isPlaying(); ++i) {
            ++frames;
            done = maxFrames > 0 && frames >= maxFrames;
            s.StepOnce(done);
        }
        s.Present();
    }
}

void SdlApp::RunFrames(long frames, bool keepLastPicture) {
    if (!isOpen()) return;
    for (long i = 0; i < frames && Application::isPlaying(); ++i) {
        impl_->PumpEvents();
        impl_->StepOnce(keepLastPicture && i == frames - 1);
        impl_->Present();
    }
}

Screenshot SdlApp::Capture() const { return impl_->last; }

bool SdlApp::SaveScreenshot(const std::string& path) const { return impl_->last.SavePng(path); }

bool SdlApp::soundPlaying() const { return impl_->audio.isOpen(); }
int SdlApp::pixelWidth() const { return impl_->pixelWidth; }
int SdlApp::pixelHeight() const { return impl_->pixelHeight; }
double SdlApp::secondsToFirstPresent() const { return impl_->firstPresent; }
std::uint64_t SdlApp::uploadedTextureRows() const {
    return impl_->draw ? impl_->draw->textures().uploadedRows() : 0;
}
std::size_t SdlApp::textureCopies() const { return impl_->draw ? impl_->draw->textures().size() : 0; }
void SdlApp::SetDrawing(bool on) { impl_->drawing = on; }

}  // namespace engine
