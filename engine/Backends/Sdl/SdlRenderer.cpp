/*
 * Walks the frame's draw commands in order and sends each to the text renderer or the mesh painter
 * under its clip rectangle. The clip last set is remembered across commands to spare repeated SDL
 * calls, so every change of it has to go through that record. Once all commands are drawn, the
 * text and texture caches do their end-of-frame work.
 */
#include "engine/Backends/Sdl/SdlRenderer.h"

#include <cmath>

#include "engine/Media/Texture2D.h"

#include "engine/UI/Graphic.h"

namespace engine {

SdlRenderer::SdlRenderer(SDL_Renderer* renderer)
    : renderer_(renderer), textures_(renderer), text_(renderer, fonts_), painter_(renderer) {}

bool SdlRenderer::ApplyClip(const DrawCommand& cmd) {
    if (!cmd.clipped) {
        if (clipping_) SDL_RenderSetClipRect(renderer_, nullptr);
        clipping_ = false;
        return true;
    }
    // Screen pixels, y-up, to SDL's y-down; a mask's edges fall on whole pixels.
    int x0 = static_cast<int>(std::lround(cmd.clipRect.xMin()));
    int x1 = static_cast<int>(std::lround(cmd.clipRect.xMax()));
    // The flip swaps the edges: at height 720, a mask from y 600 to 700 covers SDL rows 20 to 120.
    int y0 = height_ - static_cast<int>(std::lround(cmd.clipRect.yMax()));
    int y1 = height_ - static_cast<int>(std::lround(cmd.clipRect.yMin()));
    // Returns before touching the clip state, so the record still matches the renderer.
    if (x1 <= x0 || y1 <= y0) return false;
    SDL_Rect r{x0, y0, x1 - x0, y1 - y0};
    if (!clipping_ || r.x != clip_.x || r.y != clip_.y || r.w != clip_.w || r.h != clip_.h) {
        SDL_RenderSetClipRect(renderer_, &r);
        clip_ = r;
        clipping_ = true;
    }
    return true;
}

void SdlRenderer::DrawGraphic(const DrawCommand& cmd) {
    SDL_Texture* texture = nullptr;
    if (cmd.texture) {
        texture = textures_.Get(*cmd.texture);
        if (!texture) return;  // a texture that cannot be drawn shows nothing, never a white box
    }
    painter_.DrawMesh(cmd.graphic->mesh(), cmd.toScreen, Color{1, 1, 1, cmd.alpha}, texture,
                      cmd.texture ? cmd.texture->wrapMode : TextureWrapMode::Clamp);
}

void SdlRenderer::DrawFrame(const std::vector<DrawCommand>& commands, int pixelWidth, int pixelHeight) {
    width_ = pixelWidth;
    height_ = pixelHeight;
    painter_.BeginFrame(pixelWidth, pixelHeight);
    // Brings renderer and record into step, whatever clip was set between frames.
    SDL_RenderSetClipRect(renderer_, nullptr);
    clipping_ = false;
    for (const DrawCommand& cmd : commands) {
        if (!cmd.graphic || cmd.alpha <= 0) continue;
        if (!ApplyClip(cmd)) continue;
        if (cmd.text) {
            text_.Draw(cmd, painter_);
        } else {
            DrawGraphic(cmd);
        }
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    clipping_ = false;
    text_.EndFrame();
    textures_.Sweep();
}

}  // namespace engine
