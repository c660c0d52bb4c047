#pragma once
// A small tracing scene for the game tests: one finger-paint surface of a few pixels stretched over
// a big square, so that every texture pixel is a block of screen pixels a test can aim at.
#include <functional>
#include <set>
#include <utility>

#include "engine/Backends/Headless/Harness.h"
#include "engine/Core/Engine.h"
#include "engine/Core/GameObject.h"
#include "engine/Media/Texture2D.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/RawImage.h"
#include "engine/Core/RectTransform.h"
#include "Scripts/MiniGames/Tracing/UITracingCanvas.h"

namespace tracing_test {

using namespace engine;
using Tukavio::MiniGames::Tracing::UITracingCanvas;

inline constexpr double kDt = 1.0 / 64;
using Pixel = std::pair<int, int>;

struct Surface {
    GameObject* root = nullptr;
    UITracingCanvas* canvas = nullptr;
    RawImage* image = nullptr;
    Vec2 size;        // the square on screen, centred on the screen
    int pixels = 0;   // texture side

    // The screen point at the centre of texture pixel (x, y).
    Vec2 At(int x, int y, Vec2 screenCentre) const {
        const float step = size.x / static_cast<float>(pixels);
        return {screenCentre.x - size.x / 2 + (static_cast<float>(x) + 0.5f) * step,
                screenCentre.y - size.y / 2 + (static_cast<float>(y) + 0.5f) * step};
    }
    Texture2D& texture() const { return *canvas->drawingTexture(); }
    Color32 Pixel32(int x, int y) const { return texture().rawPixels()[static_cast<std::size_t>(y * pixels + x)]; }
    bool Painted(int x, int y) const { return Pixel32(x, y).a != 0; }
    // Every painted pixel.
    std::set<Pixel> PaintedSet() const {
        std::set<Pixel> out;
        for (int y = 0; y < pixels; ++y) {
            for (int x = 0; x < pixels; ++x) {
                if (Painted(x, y)) out.insert({x, y});
            }
        }
        return out;
    }
};

// A texture of w x h pixels with opaque white where `inside(x, y)` holds, transparent elsewhere.
inline Texture2D* MakeMask(int w, int h, const std::function<bool(int, int)>& inside) {
    Texture2D* t = Texture2D::Create(w, h, "Mask");
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) t->SetPixel32(x, y, inside(x, y) ? Color32{255, 255, 255, 255} : Color32{0, 0, 0, 0});
    }
    t->Apply();
    return t;
}

// Builds the scene; `configure` sets the surface's settings before it wakes.
inline Surface BuildSurface(int pixels, Vec2 size, const std::function<void(UITracingCanvas&)>& configure = {}) {
    Surface s;
    s.size = size;
    s.pixels = pixels;
    Engine::Get().ReplaceScenes("TracingTest", 0, [&](Scene&) {
        s.root = GameObject::Create("Root");
        s.root->AddComponent<Canvas>()->UpdatePlacement();
        GameObject* o = GameObject::Create("Surface", s.root);
        o->transform().sizeDelta = size;
        s.image = o->AddComponent<RawImage>();
        s.canvas = o->AddComponent<UITracingCanvas>();
        s.canvas->textureWidth = pixels;
        s.canvas->textureHeight = pixels;
        if (configure) configure(*s.canvas);
    });
    return s;
}

}  // namespace tracing_test
