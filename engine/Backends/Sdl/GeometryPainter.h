#pragma once
#include <SDL.h>

#include <cstdint>
#include <vector>

#include "engine/Math/Color.h"
#include "engine/Math/Mat.h"
#include "engine/Math/Rect.h"
#include "engine/Media/Texture2D.h"
#include "engine/UI/MeshBuilder.h"

namespace engine {

// Sends triangles to SDL_RenderGeometry, turning the engine's y-up screen pixels into SDL's y-down
// ones and its bottom-up texture rows into SDL's top-down ones. Upright rectangles in one colour
// (most of a UI: panels, pictures, text) go to SDL's rectangle fill and copy instead: the software
// renderer draws those several times faster, and its triangle path maps a texture's uv range onto
// one texel less than the texture has, which a small texture shows. Keeps its buffers between
// frames, so a steady frame allocates nothing here.
class GeometryPainter {
public:
    explicit GeometryPainter(SDL_Renderer* renderer) : renderer_(renderer) {
        SDL_RendererInfo info;
        software_ = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    }

    void BeginFrame(int pixelWidth, int pixelHeight) {
        width_ = static_cast<float>(pixelWidth);
        height_ = static_cast<float>(pixelHeight);
    }

    // A mesh in local units, with its vertex colours times `tint` (alpha included). A rectangle whose
    // uv runs past 0..1 on a repeating or mirroring texture is drawn as tiles; elsewhere
    // coordinates past the edge are held at it.
    void DrawMesh(const MeshBuilder& mesh, const Mat& toScreen, Color tint, SDL_Texture* texture,
                  TextureWrapMode wrap = TextureWrapMode::Clamp);
    // A local rectangle showing a texture's uv rectangle (uv y-up, as the engine's), in one colour.
    void DrawQuad(Rect local, const Mat& toScreen, Color color, SDL_Texture* texture, Rect uv = {0, 0, 1, 1});

private:
    // A rectangle with its corners' uv: u follows x and v follows y.
    struct Upright {
        float x0, y0, x1, y1;
        float u0, v0, u1, v1;  // at (x0, y0) and (x1, y1)
    };
    static bool AsUpright(const MeshBuilder& mesh, Upright& out);
    // False when the rectangle's uv stays inside 0..1 (nothing to tile) or asks for too many tiles.
    bool DrawTiled(const Upright& q, const Mat& toScreen, Color color, SDL_Texture* texture, TextureWrapMode wrap);
    // False when the rectangle cannot be drawn this way (a texture rectangle off whole texels).
    bool DrawUpright(const Upright& q, const Mat& toScreen, SDL_Color color, SDL_Texture* texture);
    // A rectangle as four triangles around its centre. SDL's software renderer takes two triangles
    // that cover an upright rectangle on the screen for a plain copy and loses a quarter turn of
    // their texture; four triangles keep it.
    void DrawFan(const Upright& q, const Mat& toScreen, SDL_Color color, SDL_Texture* texture);
    SDL_Vertex Vertex(Vec2 local, const Mat& toScreen, SDL_Color color, Vec2 uv) const;
    // Hands triangles to SDL, cut to the neighbourhood of the screen when they reach far past it.
    void Submit(SDL_Texture* texture, const SDL_Vertex* vertices, int count, const int* indices, int indexCount);

    SDL_Renderer* renderer_;
    float width_ = 0, height_ = 0;
    bool software_ = false;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    std::vector<SDL_Vertex> clipped_;
    std::vector<int> clippedIndices_;
};

}  // namespace engine
