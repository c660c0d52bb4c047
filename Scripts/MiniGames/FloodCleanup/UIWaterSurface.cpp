#include "Scripts/MiniGames/FloodCleanup/UIWaterSurface.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/Core/Time.h"
#include "engine/Math/Mathf.h"
#include "engine/Core/RectTransform.h"

#include "engine/Media/Sprite.h"
#include "engine/Platform/Application.h"

namespace Pelomar::MiniGames::FloodCleanup {

using engine::Color;
using engine::Color32;
using engine::Rect;
using engine::Vec2;
using engine::Vec3;

namespace {

// The editor offers 2..200 segments; scene data may hold anything.
constexpr int kMaxColumns = 200;
constexpr int kMaxSpreadPasses = 8;
// How close to the edge of stability an odd number of spread passes may go.
constexpr float kStabilityMargin = 0.98f;

float FiniteOr(float v, float fallback) { return std::isfinite(v) ? v : fallback; }

}  // namespace

UIWaterSurface::UIWaterSurface() = default;

bool UIWaterSurface::ApplicationRunning() { return engine::Application::isPlaying(); }

void UIWaterSurface::SetFillLevel(float value) { fillLevel = engine::Mathf::Clamp01(FiniteOr(value, 0.0f)); }

int UIWaterSurface::ColumnCount() const {
    // Clamp before adding one, so that a huge value from scene data cannot overflow.
    int segments = std::clamp(columns, 1, kMaxColumns);
    return segments + 1;
}

float UIWaterSurface::BaselineHeight() const {
    float level = engine::Mathf::Clamp01(FiniteOr(fillLevel, 0.0f));
    return FiniteOr(level * transform().rect().height, 0.0f);
}

void UIWaterSurface::EnsureArrays() {
    const auto n = static_cast<std::size_t>(ColumnCount());
    if (heights.size() == n) return;
    const float b = BaselineHeight();
    heights.assign(n, b);
    velocities.assign(n, 0.0f);
    leftDeltas.assign(n, 0.0f);
    rightDeltas.assign(n, 0.0f);
}

void UIWaterSurface::ResetFlat() {
    const float b = BaselineHeight();
    std::fill(heights.begin(), heights.end(), b);
    std::fill(velocities.begin(), velocities.end(), 0.0f);
    std::fill(leftDeltas.begin(), leftDeltas.end(), 0.0f);
    std::fill(rightDeltas.begin(), rightDeltas.end(), 0.0f);
}

void UIWaterSurface::Awake() {
    engine::MeshGraphic::Awake();
    EnsureArrays();
}

void UIWaterSurface::Splash(int index, float force) {
    EnsureArrays();
    if (index < 0 || index >= static_cast<int>(heights.size())) return;
    velocities[static_cast<std::size_t>(index)] -= force;
}

void UIWaterSurface::SplashAtWorldPoint(Vec3 worldPoint, float force) {
    EnsureArrays();
    Splash(ColumnOfWorldPoint(worldPoint), force);
}

int UIWaterSurface::ColumnOfWorldPoint(Vec3 worldPoint) const {
    const int n = ColumnCount();
    const Vec2 q = transform().InverseTransformPoint(worldPoint.xy());
    const Rect r = transform().rect();
    float u = r.width != 0 ? (q.x - r.xMin()) / r.width : 0.0f;
    // A point that cannot be placed (a non-finite position) falls on the first column.
    u = engine::Mathf::Clamp01(FiniteOr(u, 0.0f));
    const int column = engine::Mathf::RoundToInt(u * static_cast<float>(n - 1));
    return std::clamp(column, 0, n - 1);
}

float UIWaterSurface::SurfaceLocalYAtWorldPoint(Vec3 worldPoint) {
    EnsureArrays();
    const int i = ColumnOfWorldPoint(worldPoint);
    const float h = ApplicationRunning() ? heights[static_cast<std::size_t>(i)] : BaselineHeight();
    return transform().rect().yMin() + h;
}

float UIWaterSurface::SurfaceWorldYAtWorldPoint(Vec3 worldPoint) {
    EnsureArrays();
    const Vec2 q = transform().InverseTransformPoint(worldPoint.xy());
    const int i = ColumnOfWorldPoint(worldPoint);
    const float h = ApplicationRunning() ? heights[static_cast<std::size_t>(i)] : BaselineHeight();
    const float y = transform().rect().yMin() + h;
    return transform().TransformPoint({q.x, y}).y;
}

float UIWaterSurface::BaselineSurfaceLocalY() const { return transform().rect().yMin() + BaselineHeight(); }

UIWaterSurface::StepParameters UIWaterSurface::StableParameters() const {
    // A spring pull or a damping share outside 0..1 per frame makes the columns run away, so
    // does a spread above 0.5. With an odd number of passes and a spread above 0.25 the finest
    // ripple (neighbours moving against each other) flips sign at every pass; per frame it is then
    // scaled by q = (1 - 4 x spread)^passes, and the spring step stays stable only while
    // |q| < 1 / (3 - spring - 2 x damping). The spread is held just inside that bound. The
    // defaults (0.02, 0.04, 0.25, 2 passes) lie well inside and are used as they are.
    StepParameters p;
    p.spring = std::clamp(FiniteOr(springConstant, 0.0f), 0.0f, 1.0f);
    p.damping = std::clamp(FiniteOr(damping, 0.0f), 0.0f, 1.0f);
    p.spread = std::clamp(FiniteOr(spread, 0.0f), 0.0f, 0.5f);
    p.passes = std::clamp(spreadPasses, 0, kMaxSpreadPasses);
    if (p.passes % 2 == 1 && p.spread > 0.25f) {
        const float bound = 3.0f - p.spring - 2.0f * p.damping;
        if (bound > 1.0f) {
            const float maxFlip = std::pow(kStabilityMargin / bound, 1.0f / static_cast<float>(p.passes));
            p.spread = std::min(p.spread, (1.0f + maxFlip) / 4.0f);
        }
    }
    return p;
}

void UIWaterSurface::Step() {
    EnsureArrays();
    const std::size_t n = heights.size();
    const float b = BaselineHeight();
    const StepParameters p = StableParameters();
    const float amplitude = FiniteOr(ambientHeight, 0.0f);
    const float waveLength = FiniteOr(ambientWaveLength, 0.0f);

    ambientTime += engine::Time::deltaTime() * FiniteOr(ambientSpeed, 0.0f);
    if (!std::isfinite(ambientTime)) ambientTime = 0;

    for (std::size_t i = 0; i < n; ++i) {
        const float rest = b + amplitude * std::sin(ambientTime + waveLength * static_cast<float>(i));
        velocities[i] += -p.spring * (heights[i] - rest) - p.damping * velocities[i];
        heights[i] += velocities[i];
    }

    for (int pass = 0; pass < p.passes; ++pass) {
        for (std::size_t j = 0; j < n; ++j) {
            if (j > 0) {
                leftDeltas[j] = p.spread * (heights[j] - heights[j - 1]);
                velocities[j - 1] += leftDeltas[j];
            }
            if (j + 1 < n) {
                rightDeltas[j] = p.spread * (heights[j] - heights[j + 1]);
                velocities[j + 1] += rightDeltas[j];
            }
        }
        for (std::size_t j = 0; j < n; ++j) {
            if (j > 0) heights[j - 1] += leftDeltas[j];
            if (j + 1 < n) heights[j + 1] += rightDeltas[j];
        }
    }

    // A non-finite splash or a height that overflowed would poison every neighbour for good:
    // start again from a flat surface.
    for (std::size_t i = 0; i < n; ++i) {
        if (!std::isfinite(heights[i]) || !std::isfinite(velocities[i])) {
            ResetFlat();
            break;
        }
    }

    SetVerticesDirty();
}

void UIWaterSurface::Update() {
    if (!ApplicationRunning()) return;
    Step();
}

engine::Texture2D* UIWaterSurface::mainTexture() const {
    if (sprite && sprite->texture) return sprite->texture.get();
    return nullptr;  // the UI's plain white texture
}

void UIWaterSurface::PopulateMesh(engine::MeshBuilder& mb) {
    mb.Clear();
    EnsureArrays();
    const Rect r = GetPixelAdjustedRect();
    const float b = BaselineHeight();
    const bool running = ApplicationRunning();
    const std::size_t n = heights.size();
    const Color tint = color();
    const Color32 bottom = (bottomColor * tint).ToColor32();
    const Color32 top = (topColor * tint).ToColor32();
    const float last = static_cast<float>(n - 1);

    for (std::size_t i = 0; i < n; ++i) {
        const float t = static_cast<float>(i) / last;
        const float x = r.xMin() + r.width * t;
        const float h = running ? heights[i] : b;
        mb.AddVert({x, r.yMin()}, bottom, {t, 0});
        mb.AddVert({x, r.yMin() + h}, top, {t, 1});
    }
    for (std::uint32_t k = 0; k + 1 < static_cast<std::uint32_t>(n); ++k) {
        mb.AddTriangle(2 * k, 2 * k + 1, 2 * k + 3);
        mb.AddTriangle(2 * k, 2 * k + 3, 2 * k + 2);
    }
}

}  // namespace Pelomar::MiniGames::FloodCleanup
