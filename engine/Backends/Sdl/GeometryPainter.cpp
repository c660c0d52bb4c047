#include "engine/Backends/Sdl/GeometryPainter.h"

#include <cmath>

namespace engine {

namespace {

Uint8 Byte(float v) { return Color32::ToByte(v); }

SDL_Color Tinted(Color32 c, Color tint) {
    return {Byte(c.r / 255.0f * tint.r), Byte(c.g / 255.0f * tint.g), Byte(c.b / 255.0f * tint.b),
            Byte(c.a / 255.0f * tint.a)};
}

}  // namespace

SDL_Vertex GeometryPainter::Vertex(Vec2 local, const Mat& toScreen, SDL_Color color, Vec2 uv) const {
    Vec2 p = toScreen.MultiplyPoint(local);
    SDL_Vertex v;
    v.position = {p.x, height_ - p.y};
    v.color = color;
    v.tex_coord = {uv.x, 1.0f - uv.y};
    return v;
}

void GeometryPainter::DrawMesh(const MeshBuilder& mesh, const Mat& toScreen, Color tint, SDL_Texture* texture) {
    if (mesh.vertices.empty() || mesh.indices.size() < 3) return;
    vertices_.clear();
    indices_.clear();
    for (const UIVertex& v : mesh.vertices) vertices_.push_back(Vertex(v.position, toScreen, Tinted(v.color, tint), v.uv0));
    const auto count = static_cast<std::uint32_t>(mesh.vertices.size());
    std::size_t whole = mesh.indices.size() / 3 * 3;
    for (std::size_t i = 0; i < whole; i += 3) {
        // A triangle naming a vertex that is not there is left out, never read past the buffer.
        std::uint32_t a = mesh.indices[i], b = mesh.indices[i + 1], c = mesh.indices[i + 2];
        if (a >= count || b >= count || c >= count) continue;
        indices_.push_back(static_cast<int>(a));
        indices_.push_back(static_cast<int>(b));
        indices_.push_back(static_cast<int>(c));
    }
    if (indices_.empty()) return;
    SDL_RenderGeometry(renderer_, texture, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                       static_cast<int>(indices_.size()));
}

void GeometryPainter::DrawQuad(Rect local, const Mat& toScreen, Color color, SDL_Texture* texture, Rect uv) {
    SDL_Color c{Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a)};
    if (c.a == 0) return;
    SDL_Vertex v[4] = {
        Vertex({local.xMin(), local.yMin()}, toScreen, c, {uv.xMin(), uv.yMin()}),
        Vertex({local.xMin(), local.yMax()}, toScreen, c, {uv.xMin(), uv.yMax()}),
        Vertex({local.xMax(), local.yMax()}, toScreen, c, {uv.xMax(), uv.yMax()}),
        Vertex({local.xMax(), local.yMin()}, toScreen, c, {uv.xMax(), uv.yMin()}),
    };
    static const int kQuad[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, texture, v, 4, kQuad, 6);
}

}  // namespace engine
