#include "engine/Backends/Sdl/GeometryPainter.h"

#include <algorithm>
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

bool GeometryPainter::TryFillRect(const MeshBuilder& mesh, const Mat& toScreen, Color tint, SDL_Texture* texture) {
    if (texture || mesh.vertices.size() != 4 || mesh.indices.size() != 6) return false;
    if (toScreen.b != 0 || toScreen.c != 0) return false;
    const Color32 c0 = mesh.vertices[0].color;
    float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
    for (const UIVertex& v : mesh.vertices) {
        if (!(v.color == c0)) return false;
        x0 = std::min(x0, v.position.x);
        x1 = std::max(x1, v.position.x);
        y0 = std::min(y0, v.position.y);
        y1 = std::max(y1, v.position.y);
    }
    // Every vertex on a corner, and the two triangles covering the rectangle (not one half twice).
    int corners = 0;
    for (const UIVertex& v : mesh.vertices) {
        bool onX = v.position.x == x0 || v.position.x == x1, onY = v.position.y == y0 || v.position.y == y1;
        if (!onX || !onY) return false;
        corners |= 1 << ((v.position.x == x1 ? 1 : 0) + (v.position.y == y1 ? 2 : 0));
    }
    if (corners != 15) return false;
    auto shares = [&](int t, std::uint32_t i) {
        return mesh.indices[t * 3] == i || mesh.indices[t * 3 + 1] == i || mesh.indices[t * 3 + 2] == i;
    };
    for (std::uint32_t i = 0; i < 4; ++i) {
        if (!shares(0, i) && !shares(1, i)) return false;
    }
    SDL_Color c = Tinted(c0, tint);
    if (c.a == 0) return true;
    Vec2 a = toScreen.MultiplyPoint({x0, y0}), b = toScreen.MultiplyPoint({x1, y1});
    SDL_FRect r{std::min(a.x, b.x), height_ - std::max(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderFillRectF(renderer_, &r);
    return true;
}

void GeometryPainter::DrawMesh(const MeshBuilder& mesh, const Mat& toScreen, Color tint, SDL_Texture* texture) {
    if (mesh.vertices.empty() || mesh.indices.size() < 3) return;
    if (TryFillRect(mesh, toScreen, tint, texture)) return;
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
