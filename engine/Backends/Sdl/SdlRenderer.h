#pragma once
#include <SDL.h>

#include <vector>

#include "engine/Backends/Sdl/FontLibrary.h"
#include "engine/Backends/Sdl/GeometryPainter.h"
#include "engine/Backends/Sdl/TextRenderer.h"
#include "engine/Backends/Sdl/TextureCache.h"
#include "engine/UI/DrawList.h"

namespace engine {

// Draws a frame's command list: every graphic's mesh through SDL_RenderGeometry with its texture,
// its groups' alpha and its mask's clip rectangle, and every text label through the text renderer,
// in the list's order (canvases by sort order, then hierarchy order).
class SdlRenderer {
public:
    explicit SdlRenderer(SDL_Renderer* renderer);

    void DrawFrame(const std::vector<DrawCommand>& commands, int pixelWidth, int pixelHeight);

    TextureCache& textures() { return textures_; }
    TextRenderer& text() { return text_; }

private:
    // False when the clip rectangle is empty: nothing of the command shows.
    bool ApplyClip(const DrawCommand& cmd);
    void DrawGraphic(const DrawCommand& cmd);

    SDL_Renderer* renderer_;
    int width_ = 0, height_ = 0;
    bool clipping_ = false;
    SDL_Rect clip_{};
    FontLibrary fonts_;
    TextureCache textures_;
    TextRenderer text_;
    GeometryPainter painter_;
};

}  // namespace engine
