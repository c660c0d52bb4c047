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

// Turns by whole quarters come out of the sine and cosine a hair off zero.
bool Tiny(float v, float scale) { return std::fabs(v) <= 1e-5f * scale; }
bool UprightMatrix(const Mat& m) {
    float scale = std::fabs(m.a) + std::fabs(m.d);
    return scale > 0 && Tiny(m.b, scale) && Tiny(m.c, scale) && m.a != 0 && m.d != 0;
}
bool QuarterTurn(const Mat& m) {
    float scale = std::fabs(m.b) + std::fabs(m.c);
    return scale > 0 && Tiny(m.a, scale) && Tiny(m.d, scale) && m.b != 0 && m.c != 0;
}

// A texel edge: texture coordinate x size within a small margin of a whole number.
bool Whole(float texels, int& out) {
    float r = std::round(texels);
    if (std::fabs(texels - r) > 1e-3f) return false;
    out = static_cast<int>(r);
    return true;
}

}  // namespace

SDL_Vertex GeometryPainter::Vertex(Vec2 local, const Mat& toScreen, SDL_Color color, Vec2 uv) const {
    Vec2 p = toScreen.MultiplyPoint(local);
    SDL_Vertex v;
    v.position = {p.x, height_ - p.y};
    v.color = color;
    // Texture coordinates past the edge would make SDL's software renderer drop the whole draw;
    // held at the edge, the picture shows (stretched) instead of leaving a hole.
    float u = std::clamp(uv.x, 0.0f, 1.0f), w = std::clamp(uv.y, 0.0f, 1.0f);
    v.tex_coord = {u, 1.0f - w};
    return v;
}

bool GeometryPainter::AsUpright(const MeshBuilder& mesh, Upright& q) {
    if (mesh.vertices.size() != 4 || mesh.indices.size() != 6) return false;
    const Color32 c0 = mesh.vertices[0].color;
    q.x0 = q.y0 = INFINITY;
    q.x1 = q.y1 = -INFINITY;
    for (const UIVertex& v : mesh.vertices) {
        if (!(v.color == c0)) return false;
        q.x0 = std::min(q.x0, v.position.x);
        q.x1 = std::max(q.x1, v.position.x);
        q.y0 = std::min(q.y0, v.position.y);
        q.y1 = std::max(q.y1, v.position.y);
    }
    if (!(q.x1 > q.x0) || !(q.y1 > q.y0)) return false;
    // Every vertex on its own corner, u set by x alone and v by y alone.
    int corners = 0;
    bool haveU0 = false, haveU1 = false, haveV0 = false, haveV1 = false;
    for (const UIVertex& v : mesh.vertices) {
        bool left = v.position.x == q.x0, right = v.position.x == q.x1;
        bool bottom = v.position.y == q.y0, top = v.position.y == q.y1;
        if (!(left || right) || !(bottom || top)) return false;
        corners |= 1 << ((right ? 1 : 0) + (top ? 2 : 0));
        float& u = left ? q.u0 : q.u1;
        bool& haveU = left ? haveU0 : haveU1;
        if (haveU && u != v.uv0.x) return false;
        u = v.uv0.x;
        haveU = true;
        float& w = bottom ? q.v0 : q.v1;
        bool& haveV = bottom ? haveV0 : haveV1;
        if (haveV && w != v.uv0.y) return false;
        w = v.uv0.y;
        haveV = true;
    }
    if (corners != 15) return false;
    // The two triangles cover the rectangle: each uses a different diagonal pair, all four corners.
    auto uses = [&](int t, std::uint32_t i) {
        return mesh.indices[t * 3] == i || mesh.indices[t * 3 + 1] == i || mesh.indices[t * 3 + 2] == i;
    };
    for (int t = 0; t < 2; ++t) {
        const std::uint32_t* ix = &mesh.indices[static_cast<std::size_t>(t) * 3];
        if (ix[0] >= 4 || ix[1] >= 4 || ix[2] >= 4 || ix[0] == ix[1] || ix[1] == ix[2] || ix[0] == ix[2]) return false;
    }
    for (std::uint32_t i = 0; i < 4; ++i) {
        if (!uses(0, i) && !uses(1, i)) return false;
    }
    return true;
}

bool GeometryPainter::DrawUpright(const Upright& q, const Mat& m, SDL_Color c, SDL_Texture* texture) {
    Vec2 a = m.MultiplyPoint({q.x0, q.y0}), b = m.MultiplyPoint({q.x1, q.y1});
    SDL_FRect dst{std::min(a.x, b.x), height_ - std::max(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
    if (!texture) {
        if (c.a == 0) return true;
        SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
        SDL_RenderFillRectF(renderer_, &dst);
        return true;
    }
    int tw = 0, th = 0;
    if (SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th) != 0) return false;
    // uv at the screen's left and right, bottom and top edges (a negative scale mirrors).
    float uL = m.a > 0 ? q.u0 : q.u1, uR = m.a > 0 ? q.u1 : q.u0;
    float vB = m.d > 0 ? q.v0 : q.v1, vT = m.d > 0 ? q.v1 : q.v0;
    int sx0, sx1, sy0, sy1;
    if (!Whole(std::min(uL, uR) * static_cast<float>(tw), sx0) || !Whole(std::max(uL, uR) * static_cast<float>(tw), sx1) ||
        !Whole((1 - std::max(vB, vT)) * static_cast<float>(th), sy0) ||
        !Whole((1 - std::min(vB, vT)) * static_cast<float>(th), sy1)) {
        return false;
    }
    if (sx0 < 0 || sy0 < 0 || sx1 > tw || sy1 > th || sx1 <= sx0 || sy1 <= sy0) return false;
    if (c.a == 0) return true;
    SDL_Rect src{sx0, sy0, sx1 - sx0, sy1 - sy0};
    int flip = (uL > uR ? SDL_FLIP_HORIZONTAL : 0) | (vB > vT ? SDL_FLIP_VERTICAL : 0);
    // The software renderer scales a picture that reaches past the screen's edge into a buffer as
    // large as the whole picture first (huge when zoomed). Such a picture is cut to the whole texels
    // that reach the screen; mirrored, it goes as triangles.
    bool inside = dst.x >= 0 && dst.y >= 0 && dst.x + dst.w <= width_ && dst.y + dst.h <= height_;
    bool scaled = std::fabs(dst.w - static_cast<float>(src.w)) > 0.5f || std::fabs(dst.h - static_cast<float>(src.h)) > 0.5f;
    if (software_ && !inside && scaled) {
        if (flip != 0) return false;
        float kx = static_cast<float>(src.w) / dst.w, ky = static_cast<float>(src.h) / dst.h;  // texels per pixel
        float vx0 = std::max(dst.x, 0.0f), vx1 = std::min(dst.x + dst.w, width_);
        float vy0 = std::max(dst.y, 0.0f), vy1 = std::min(dst.y + dst.h, height_);
        if (vx1 <= vx0 || vy1 <= vy0) return true;  // nothing of it on the screen
        int tx0 = std::clamp(sx0 + static_cast<int>(std::floor((vx0 - dst.x) * kx)), sx0, sx1);
        int tx1 = std::clamp(sx0 + static_cast<int>(std::ceil((vx1 - dst.x) * kx)), sx0, sx1);
        int ty0 = std::clamp(sy0 + static_cast<int>(std::floor((vy0 - dst.y) * ky)), sy0, sy1);
        int ty1 = std::clamp(sy0 + static_cast<int>(std::ceil((vy1 - dst.y) * ky)), sy0, sy1);
        if (tx1 <= tx0 || ty1 <= ty0) return true;
        dst = {dst.x + static_cast<float>(tx0 - sx0) / kx, dst.y + static_cast<float>(ty0 - sy0) / ky,
               static_cast<float>(tx1 - tx0) / kx, static_cast<float>(ty1 - ty0) / ky};
        src = {tx0, ty0, tx1 - tx0, ty1 - ty0};
    }
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
    if (flip == 0) {
        SDL_RenderCopyF(renderer_, texture, &src, &dst);
    } else {
        SDL_RenderCopyExF(renderer_, texture, &src, &dst, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
    }
    // Geometry carries its colour in the vertices: leave the texture unmodulated for it.
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    return true;
}

bool GeometryPainter::DrawTiled(const Upright& q, const Mat& toScreen, Color color, SDL_Texture* texture,
                                TextureWrapMode wrap) {
    auto outside = [](float a, float b) { return std::min(a, b) < 0 || std::max(a, b) > 1; };
    if (!outside(q.u0, q.u1) && !outside(q.v0, q.v1)) return false;
    if (q.u0 == q.u1 || q.v0 == q.v1) return false;
    const float uLo = std::min(q.u0, q.u1), uHi = std::max(q.u0, q.u1);
    const float vLo = std::min(q.v0, q.v1), vHi = std::max(q.v0, q.v1);
    const double cellsU = std::ceil(uHi) - std::floor(uLo), cellsV = std::ceil(vHi) - std::floor(vLo);
    if (!(cellsU * cellsV <= 4096)) return false;  // a runaway uv rectangle: held at the edge instead
    // The texture coordinate within one tile, mirrored on odd tiles for a mirroring texture.
    auto inTile = [wrap](float t, float cell) {
        float f = t - cell;
        bool odd = static_cast<long long>(std::floor(cell)) % 2 != 0;
        return wrap == TextureWrapMode::Mirror && odd ? 1 - f : f;
    };
    for (float cu = std::floor(uLo); cu < uHi; cu += 1) {
        float a = std::max(uLo, cu), b = std::min(uHi, cu + 1);
        if (b <= a) continue;
        // Local x where u is a and b (u runs from u0 at x0 to u1 at x1).
        float xa = q.x0 + (a - q.u0) / (q.u1 - q.u0) * (q.x1 - q.x0);
        float xb = q.x0 + (b - q.u0) / (q.u1 - q.u0) * (q.x1 - q.x0);
        float ua = inTile(a, cu), ub = inTile(b, cu);
        if (xa > xb) {
            std::swap(xa, xb);
            std::swap(ua, ub);
        }
        for (float cv = std::floor(vLo); cv < vHi; cv += 1) {
            float c = std::max(vLo, cv), d = std::min(vHi, cv + 1);
            if (d <= c) continue;
            float ya = q.y0 + (c - q.v0) / (q.v1 - q.v0) * (q.y1 - q.y0);
            float yb = q.y0 + (d - q.v0) / (q.v1 - q.v0) * (q.y1 - q.y0);
            float va = inTile(c, cv), vb = inTile(d, cv);
            if (ya > yb) {
                std::swap(ya, yb);
                std::swap(va, vb);
            }
            DrawQuad({xa, ya, xb - xa, yb - ya}, toScreen, color, texture, {ua, va, ub - ua, vb - va});
        }
    }
    return true;
}

namespace {

SDL_Vertex Lerp(const SDL_Vertex& a, const SDL_Vertex& b, float t) {
    auto mix = [t](float x, float y) { return x + (y - x) * t; };
    auto mixByte = [t](Uint8 x, Uint8 y) {
        return static_cast<Uint8>(std::lround(static_cast<float>(x) + (static_cast<float>(y) - static_cast<float>(x)) * t));
    };
    SDL_Vertex v;
    v.position = {mix(a.position.x, b.position.x), mix(a.position.y, b.position.y)};
    v.color = {mixByte(a.color.r, b.color.r), mixByte(a.color.g, b.color.g), mixByte(a.color.b, b.color.b),
               mixByte(a.color.a, b.color.a)};
    v.tex_coord = {mix(a.tex_coord.x, b.tex_coord.x), mix(a.tex_coord.y, b.tex_coord.y)};
    return v;
}

// Keeps the part of a convex polygon on the inner side of one edge: axis 0 is x, 1 is y; keep
// values >= limit (sign 1) or <= limit (sign -1).
int ClipEdge(const SDL_Vertex* in, int n, SDL_Vertex* out, int axis, float limit, float sign) {
    auto value = [axis](const SDL_Vertex& v) { return axis == 0 ? v.position.x : v.position.y; };
    int m = 0;
    for (int i = 0; i < n; ++i) {
        const SDL_Vertex& a = in[i];
        const SDL_Vertex& b = in[(i + 1) % n];
        float da = (value(a) - limit) * sign, db = (value(b) - limit) * sign;
        if (da >= 0) out[m++] = a;
        if ((da >= 0) != (db >= 0)) out[m++] = Lerp(a, b, da / (da - db));
    }
    return m;
}

}  // namespace

void GeometryPainter::Submit(SDL_Texture* texture, const SDL_Vertex* v, int count, const int* indices, int indexCount) {
    // Far past the screen, SDL's software triangles overflow their fixed-point arithmetic and write
    // outside the picture; such triangles are cut to a margin around the screen first.
    const float w = std::max(width_, 1.0f), h = std::max(height_, 1.0f);
    bool far = false;
    for (int i = 0; i < count && !far; ++i) {
        const SDL_FPoint& p = v[i].position;
        far = !(p.x > -2 * w && p.x < 3 * w && p.y > -2 * h && p.y < 3 * h);
    }
    if (!far) {
        SDL_RenderGeometry(renderer_, texture, v, count, indices, indexCount);
        return;
    }
    clipped_.clear();
    clippedIndices_.clear();
    for (int t = 0; t + 2 < indexCount; t += 3) {
        SDL_Vertex a[9], b[9];
        a[0] = v[indices[t]];
        a[1] = v[indices[t + 1]];
        a[2] = v[indices[t + 2]];
        int n = 3;
        n = ClipEdge(a, n, b, 0, -w, 1);
        n = ClipEdge(b, n, a, 0, 2 * w, -1);
        n = ClipEdge(a, n, b, 1, -h, 1);
        n = ClipEdge(b, n, a, 1, 2 * h, -1);
        if (n < 3) continue;
        int first = static_cast<int>(clipped_.size());
        for (int i = 0; i < n; ++i) clipped_.push_back(a[i]);
        for (int i = 1; i + 1 < n; ++i) {
            clippedIndices_.push_back(first);
            clippedIndices_.push_back(first + i);
            clippedIndices_.push_back(first + i + 1);
        }
    }
    if (clippedIndices_.empty()) return;
    SDL_RenderGeometry(renderer_, texture, clipped_.data(), static_cast<int>(clipped_.size()), clippedIndices_.data(),
                       static_cast<int>(clippedIndices_.size()));
}

void GeometryPainter::DrawFan(const Upright& q, const Mat& toScreen, SDL_Color c, SDL_Texture* texture) {
    SDL_Vertex v[5] = {
        Vertex({q.x0, q.y0}, toScreen, c, {q.u0, q.v0}),
        Vertex({q.x0, q.y1}, toScreen, c, {q.u0, q.v1}),
        Vertex({q.x1, q.y1}, toScreen, c, {q.u1, q.v1}),
        Vertex({q.x1, q.y0}, toScreen, c, {q.u1, q.v0}),
        Vertex({(q.x0 + q.x1) * 0.5f, (q.y0 + q.y1) * 0.5f}, toScreen, c, {(q.u0 + q.u1) * 0.5f, (q.v0 + q.v1) * 0.5f}),
    };
    static const int kFan[12] = {4, 0, 1, 4, 1, 2, 4, 2, 3, 4, 3, 0};
    Submit(texture, v, 5, kFan, 12);
}

void GeometryPainter::DrawMesh(const MeshBuilder& mesh, const Mat& toScreen, Color tint, SDL_Texture* texture,
                               TextureWrapMode wrap) {
    if (mesh.vertices.empty() || mesh.indices.size() < 3) return;
    Upright q;
    bool rectangle = AsUpright(mesh, q);
    if (rectangle && texture && wrap != TextureWrapMode::Clamp &&
        DrawTiled(q, toScreen, tint * mesh.vertices[0].color.ToColor(), texture, wrap)) {
        return;
    }
    if (rectangle && UprightMatrix(toScreen) && DrawUpright(q, toScreen, Tinted(mesh.vertices[0].color, tint), texture)) {
        return;
    }
    if (rectangle && texture && QuarterTurn(toScreen)) {
        DrawFan(q, toScreen, Tinted(mesh.vertices[0].color, tint), texture);
        return;
    }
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
    Submit(texture, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
           static_cast<int>(indices_.size()));
}

void GeometryPainter::DrawQuad(Rect local, const Mat& toScreen, Color color, SDL_Texture* texture, Rect uv) {
    SDL_Color c{Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a)};
    if (c.a == 0 || !(local.width > 0) || !(local.height > 0)) return;
    if (UprightMatrix(toScreen)) {
        Upright q{local.xMin(), local.yMin(), local.xMax(), local.yMax(), uv.xMin(), uv.yMin(), uv.xMax(), uv.yMax()};
        if (DrawUpright(q, toScreen, c, texture)) return;
    }
    if (texture && QuarterTurn(toScreen)) {
        DrawFan({local.xMin(), local.yMin(), local.xMax(), local.yMax(), uv.xMin(), uv.yMin(), uv.xMax(), uv.yMax()},
                toScreen, c, texture);
        return;
    }
    SDL_Vertex v[4] = {
        Vertex({local.xMin(), local.yMin()}, toScreen, c, {uv.xMin(), uv.yMin()}),
        Vertex({local.xMin(), local.yMax()}, toScreen, c, {uv.xMin(), uv.yMax()}),
        Vertex({local.xMax(), local.yMax()}, toScreen, c, {uv.xMax(), uv.yMax()}),
        Vertex({local.xMax(), local.yMin()}, toScreen, c, {uv.xMax(), uv.yMin()}),
    };
    static const int kQuad[6] = {0, 1, 2, 0, 2, 3};
    Submit(texture, v, 4, kQuad, 6);
}

}  // namespace engine
