#include "scenes/art/Portraits.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "engine/Core/Log.h"
#include "engine/Core/Statics.h"
#include "engine/Math/Color.h"
#include "engine/Media/Sprite.h"
#include "engine/Media/Texture2D.h"

namespace scenes::art {

using engine::Color;

namespace {

constexpr int kSize = 128;

std::map<std::string, engine::Ref<engine::Sprite>, std::less<>>& cache() {
    static std::map<std::string, engine::Ref<engine::Sprite>, std::less<>> c;
    return c;
}
ENGINE_STATIC_RESET([] { cache().clear(); });

// A small canvas of float pixels that shapes are laid over with soft edges.
class Painter {
public:
    Painter() : px_(kSize * kSize, Color::clear()) {}

    // Lays `c` over every pixel inside the shape; `inside(x, y)` gives the signed distance to its
    // edge in pixels (negative inside).
    template <class Shape>
    void Fill(Color c, Shape inside) {
        for (int y = 0; y < kSize; ++y) {
            for (int x = 0; x < kSize; ++x) {
                const float d = inside(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
                const float cover = std::clamp(0.5f - d, 0.0f, 1.0f) * c.a;
                if (cover <= 0) continue;
                Color& p = px_[static_cast<std::size_t>(y * kSize + x)];
                const float a = cover + p.a * (1 - cover);
                auto mix = [&](float src, float dst) { return a > 0 ? (src * cover + dst * p.a * (1 - cover)) / a : 0; };
                p = Color(mix(c.r, p.r), mix(c.g, p.g), mix(c.b, p.b), a);
            }
        }
    }

    std::vector<engine::Color32> Pixels() const {
        std::vector<engine::Color32> out;
        out.reserve(px_.size());
        for (const Color& c : px_) out.push_back(c.ToColor32());
        return out;
    }

private:
    std::vector<Color> px_;
};

auto Circle(float cx, float cy, float r) {
    return [=](float x, float y) { return std::hypot(x - cx, y - cy) - r; };
}
// A circle cut by a horizontal line: only the part above (or below) `cutY` counts.
auto CircleAbove(float cx, float cy, float r, float cutY) {
    return [=](float x, float y) { return std::max(std::hypot(x - cx, y - cy) - r, cutY - y); };
}
// The lower half of a ring: a smile.
auto Smile(float cx, float cy, float r, float width) {
    return [=](float x, float y) {
        return std::max(std::abs(std::hypot(x - cx, y - cy) - r) - width / 2, y - (cy - r * 0.35f));
    };
}

const Color kSkin{0.96f, 0.78f, 0.62f, 1};
const Color kSkinShade{0.88f, 0.66f, 0.50f, 1};
const Color kEye{0.16f, 0.12f, 0.12f, 1};
const Color kCheek{0.98f, 0.55f, 0.58f, 0.55f};
const Color kMouth{0.70f, 0.25f, 0.25f, 1};

void Face(Painter& p) {
    p.Fill(kSkinShade, Circle(20, 60, 9));  // ears
    p.Fill(kSkinShade, Circle(108, 60, 9));
    p.Fill(kSkin, Circle(64, 58, 44));
    p.Fill(kEye, Circle(48, 62, 5.5f));
    p.Fill(kEye, Circle(80, 62, 5.5f));
    p.Fill(Color::white(), Circle(49.8f, 64, 1.8f));
    p.Fill(Color::white(), Circle(81.8f, 64, 1.8f));
    p.Fill(kCheek, Circle(37, 47, 7));
    p.Fill(kCheek, Circle(91, 47, 7));
    p.Fill(kMouth, Smile(64, 52, 15, 3.5f));
}

void DrawBima(Painter& p) {
    const Color hair{0.17f, 0.12f, 0.10f, 1};
    Face(p);
    // Short hair: a cap over the top of the head and a small fringe.
    p.Fill(hair, CircleAbove(64, 62, 47, 78));
    p.Fill(hair, Circle(50, 84, 10));
    p.Fill(hair, Circle(70, 86, 9));
}

void DrawTara(Painter& p) {
    const Color hair{0.30f, 0.17f, 0.10f, 1};
    const Color clip{0.95f, 0.40f, 0.62f, 1};
    // Long hair behind the face, down to the shoulders.
    p.Fill(hair, CircleAbove(64, 62, 56, 14));
    Face(p);
    p.Fill(hair, CircleAbove(64, 62, 48, 80));
    p.Fill(hair, Circle(44, 86, 12));
    p.Fill(clip, Circle(96, 96, 8));
    p.Fill(clip, Circle(108, 100, 6));
    p.Fill(Color::white(), Circle(96, 96, 2.5f));
}

engine::Sprite* Draw(std::string_view name) {
    Painter p;
    if (name == "bima") {
        DrawBima(p);
    } else if (name == "tara") {
        DrawTara(p);
    } else {
        return nullptr;
    }
    auto* tex = engine::Texture2D::Create(kSize, kSize, "Portrait " + std::string(name));
    const std::vector<engine::Color32> pixels = p.Pixels();
    tex->SetPixels32(pixels);
    tex->Apply();
    return engine::Sprite::Create(tex, std::string(name));
}

}  // namespace

engine::Ref<engine::Sprite> Portrait(std::string_view name) {
    auto& c = cache();
    if (auto it = c.find(name); it != c.end() && it->second) return it->second;
    engine::Sprite* sprite = Draw(name);
    if (!sprite) {
        engine::Log::Error("[Portraits] No portrait is drawn for \"" + std::string(name) + "\".");
        return {};
    }
    engine::Ref<engine::Sprite> ref(sprite);
    c[std::string(name)] = ref;
    return ref;
}

}  // namespace scenes::art
