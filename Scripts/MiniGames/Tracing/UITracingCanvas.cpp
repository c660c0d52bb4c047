/*
 * Turns pointer events into paint on a texture. A screen point becomes a pixel in
 * TryGetPixelPosition, DrawLine spreads a movement into stamps, DrawBrushCircle writes them to the
 * pixels, and Upload ends the event by applying the texture. Awake must have built that texture
 * first; the entry points test drawingTexture_ and do nothing without it. The stroke's memory is
 * lastPointerPixelPos_, set by a press or drag and dropped on release or clearing. Coverage reads
 * the same pixels back against the mask.
 */
#include "Scripts/MiniGames/Tracing/UITracingCanvas.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "engine/Core/GameObject.h"
#include "engine/Core/Log.h"
#include "engine/UI/Camera.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/RawImage.h"
#include "engine/Core/RectTransform.h"
#include "engine/UI/RectTransformUtility.h"

namespace Tukavio::MiniGames::Tracing {

using engine::Color32;
using engine::Ref;
using engine::Texture2D;

namespace {
constexpr const char* kMaskWarning =
    "[UITracingCanvas] ActiveMaskTexture null atau tidak set 'Read/Write Enabled' di Import Settings.";
constexpr const char* kUnreadableMaskWarning =
    "[UITracingCanvas] ActiveMaskTexture tidak bisa dibaca; kuas melukis tanpa batas huruf.";
// A painted pixel counts from this alpha on.
constexpr float kPaintedAlpha = 0.1f;
// Coverage looks at every fourth column of every fourth row.
constexpr int kCoverageStep = 4;
}  // namespace

// ------------------------------------------------------------------ set-up

void UITracingCanvas::Awake() {
    rawImage_ = GetComponent<engine::RawImage>();
    rootCanvas_ = GetComponentInParent<engine::Canvas>();
    SetUpTexture();
}

void UITracingCanvas::SetUpTexture() {
    // A side of 0 or less would make an empty texture and turn every pixel lookup into a division
    // by zero; a side past the engine's limit is refused by the texture itself.
    if (textureWidth <= 0 || textureHeight <= 0 || textureWidth > Texture2D::kMaxSize ||
        textureHeight > Texture2D::kMaxSize) {
        engine::Log::Error("[UITracingCanvas] Ukuran tekstur " + std::to_string(textureWidth) + " x " +
                           std::to_string(textureHeight) + " tidak bisa dipakai; kanvas tidak dibuat.");
        // drawingTexture_ stays unset and width_ and height_ stay 0, which is the state the entry
        // points test for.
        return;
    }
    width_ = textureWidth;
    height_ = textureHeight;
    Texture2D* texture = Texture2D::Create(width_, height_, gameObject().name + " Tracing");
    texture->filterMode = engine::FilterMode::Bilinear;
    texture->wrapMode = engine::TextureWrapMode::Clamp;
    drawingTexture_ = texture;
    // Kept for the component's life, so each clearing copies a ready blank picture instead of
    // building one; 512 x 512 takes 262,144 entries.
    clearPixels_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), Color32{0, 0, 0, 0});
    texture->SetPixels32(clearPixels_);
    texture->Apply();
    if (rawImage_) {
        rawImage_->SetTexture(drawingTexture_);
        // A white tint leaves the painted colours as they are.
        rawImage_->SetColor(engine::Color{1, 1, 1, 1});
    }
}

void UITracingCanvas::Start() { RefreshEventCamera(); }

void UITracingCanvas::OnDestroy() {
    // The texture was created here at run time, so this component also has to destroy it.
    if (drawingTexture_) engine::Destroy(drawingTexture_.get());
}

void UITracingCanvas::RefreshEventCamera() {
    eventCamera_.reset();
    if (!rootCanvas_) return;
    const engine::Canvas* root = rootCanvas_->rootCanvas();
    // An overlay canvas is drawn without a camera, so eventCamera_ stays empty for the conversion
    // of screen points.
    if (root->renderMode == engine::RenderMode::ScreenSpaceOverlay) return;
    // A canvas with no camera of its own falls back to the main one.
    eventCamera_ = root->worldCamera ? root->worldCamera.get() : engine::Camera::main();
}

// ------------------------------------------------------------------ public operations

void UITracingCanvas::ClearCanvas() {
    if (!drawingTexture_) return;
    drawingTexture_->SetPixels32(clearPixels_);
    drawingTexture_->Apply();
    // If a finger is still down, its next drag starts with a single stamp instead of a line from
    // before the clearing.
    lastPointerPixelPos_.reset();
}

// The full rectangle is passed on purpose: a cut left from an earlier mask would otherwise be
// applied to this texture.
void UITracingCanvas::SetMaskTexture(Ref<Texture2D> texture) { SetMaskTexture(texture, engine::Rect{0, 0, 1, 1}); }

void UITracingCanvas::SetMaskTexture(Ref<Texture2D> texture, engine::Rect uvRect) {
    activeMaskTexture = texture;
    activeMaskRect = uvRect;
}

void UITracingCanvas::SetBrushColor(engine::Color colour) { brushColor = colour; }

void UITracingCanvas::SetBrushRadius(int radius) { brushRadius = std::max(radius, 1); }

float UITracingCanvas::CalculateCoveragePercentage() {
    if (!MaskReadable()) {
        engine::Log::Warning(kMaskWarning);
        return 0;
    }
    if (!drawingTexture_ || height_ <= 0) return 0;
    const auto paint = drawingTexture_->rawPixels();
    long inside = 0, painted = 0;
    // Sampling every fourth pixel both ways makes 128 x 128 = 16,384 checks for a 512 x 512
    // painting, a sixteenth of the pixels. With 4,000 samples inside the mask and 3,000 of them
    // painted, the result is 75.
    for (int y = 0; y < height_; y += kCoverageStep) {
        for (int x = 0; x < width_; x += kCoverageStep) {
            if (!MaskInside(x, y)) continue;
            ++inside;
            const Color32 p = paint[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)];
            // Alpha 26 of 255 is the first to count (0.102); 25 gives 0.098 and does not.
            if (p.a / 255.0f > kPaintedAlpha) ++painted;
        }
    }
    // A mask with no sample inside the letter would otherwise lead to a division by zero.
    if (inside == 0) return 0;
    const double share = std::clamp(static_cast<double>(painted) / static_cast<double>(inside), 0.0, 1.0);
    return static_cast<float>(share * 100.0);
}

// ------------------------------------------------------------------ pointer

void UITracingCanvas::OnPointerDown(engine::PointerEventData& e) {
    // The canvas may have changed its mode or camera since the last press; drags keep using what
    // is found here.
    RefreshEventCamera();
    PixelPos p;
    if (!drawingTexture_ || !TryGetPixelPosition(e.position, p)) return;
    lastPointerPixelPos_ = p;
    // Must be settled before the stamp, since DrawBrushCircle reads the flag.
    restrictThisEvent_ = MaskRestrictsPainting();
    DrawBrushCircle(p.x, p.y);
    Upload();
    OnTracingStarted.Invoke();
}

void UITracingCanvas::OnDrag(engine::PointerEventData& e) {
    PixelPos p;
    if (!drawingTexture_ || !TryGetPixelPosition(e.position, p)) return;
    restrictThisEvent_ = MaskRestrictsPainting();
    // There is no last position after a clearing in mid-stroke, or when the press itself found no
    // pixel.
    if (lastPointerPixelPos_) {
        DrawLine(*lastPointerPixelPos_, p);
    } else {
        DrawBrushCircle(p.x, p.y);
    }
    Upload();
    lastPointerPixelPos_ = p;
}

void UITracingCanvas::OnPointerUp(engine::PointerEventData&) {
    lastPointerPixelPos_.reset();
    // Raised even if the press made no stamp, so listeners can receive an end without a start.
    OnTracingEnded.Invoke();
}

bool UITracingCanvas::TryGetPixelPosition(engine::Vec2 screenPoint, PixelPos& pixel) const {
    const engine::RectTransform& rt = transform();
    engine::Vec2 local;
    if (!engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(rt, screenPoint, eventCamera_.get(), local)) {
        return false;
    }
    const engine::Rect r = rt.rect();
    // A rectangle squashed to a line (or worse) has no pixel under any point.
    if (!(r.width > 0) || !(r.height > 0) || !std::isfinite(local.x) || !std::isfinite(local.y)) return false;
    // Points outside the rectangle clamp to its border, so a drag that leaves the surface paints
    // along the edge. For a rect 400 wide from -200, local x 100 gives u = 0.75, which is column
    // 384 of 512.
    const double u = std::clamp((static_cast<double>(local.x) - r.xMin()) / r.width, 0.0, 1.0);
    const double v = std::clamp((static_cast<double>(local.y) - r.yMin()) / r.height, 0.0, 1.0);
    // At the far edge u is 1 and the floor gives width_ itself, one past the last column; the
    // clamp brings it back.
    pixel.x = std::clamp(static_cast<int>(std::floor(u * width_)), 0, width_ - 1);
    pixel.y = std::clamp(static_cast<int>(std::floor(v * height_)), 0, height_ - 1);
    return true;
}

// ------------------------------------------------------------------ painting

void UITracingCanvas::Upload() { drawingTexture_->Apply(); }

bool UITracingCanvas::MaskReadable() const {
    return activeMaskTexture && activeMaskTexture->isReadable && activeMaskTexture->width() > 0 &&
           activeMaskTexture->height() > 0;
}

bool UITracingCanvas::MaskRestrictsPainting() {
    // Free painting by choice or for lack of a mask is normal and logs nothing.
    if (!restrictToMask || !activeMaskTexture) return false;
    if (MaskReadable()) return true;
    // Asking an unreadable mask pixel by pixel would fail every time; the brush paints freely
    // instead, and says so once for this mask.
    if (reportedUnreadableMask_ != activeMaskTexture) {
        reportedUnreadableMask_ = activeMaskTexture;
        engine::Log::Warning(kUnreadableMaskWarning);
    }
    return false;
}

// Needs a mask that MaskReadable has accepted, because the texture is used here without a test.
bool UITracingCanvas::MaskInside(int x, int y) const {
    const engine::Rect& m = activeMaskRect;
    // Maps the painting onto the mask's part of its texture: with m.x = 0.25 and m.width = 0.5,
    // column 256 of 512 reads u = 0.5.
    const float u = m.x + m.width * (static_cast<float>(x) / static_cast<float>(width_));
    const float v = m.y + m.height * (static_cast<float>(y) / static_cast<float>(height_));
    const auto sample = activeMaskTexture->GetPixelBilinear(u, v);
    // A failed sample counts as outside the letter.
    return sample && sample->a >= maskAlphaThreshold;
}

void UITracingCanvas::DrawBrushCircle(int cx, int cy) {
    // 64-bit throughout: a radius set straight into the field may be anything.
    const std::int64_t r = brushRadius;
    // A negative radius paints nothing, while 0 still paints the centre pixel.
    if (r < 0) return;
    const std::int64_t r2 = r * r;
    // Rows are cut to the texture before the loop: a centre on row 3 with radius 16 starts at row
    // 0, not -13.
    const std::int64_t yFrom = std::max<std::int64_t>(0, cy - r);
    const std::int64_t yTo = std::min<std::int64_t>(height_ - 1, cy + r);
    const Color32 colour = Color32::FromColor(brushColor);
    Texture2D& texture = *drawingTexture_;
    for (std::int64_t y = yFrom; y <= yTo; ++y) {
        // The disc's half-width on this row: the largest dx with dx^2 + dy^2 <= r^2.
        const std::int64_t dy = y - cy;
        const std::int64_t rest = r2 - dy * dy;
        // The floating-point root may miss the whole number by one, and the two loops below
        // correct it. For r = 5 and dy = 3, rest is 16 and half is 4, so the row is 9 pixels wide.
        auto half = static_cast<std::int64_t>(std::sqrt(static_cast<double>(rest)));
        while (half * half > rest) --half;
        while ((half + 1) * (half + 1) <= rest) ++half;
        const std::int64_t xFrom = std::max<std::int64_t>(0, cx - half);
        const std::int64_t xTo = std::min<std::int64_t>(width_ - 1, cx + half);
        if (xFrom > xTo) continue;
        const int row = static_cast<int>(y);
        if (!restrictThisEvent_) {
            // With no mask to ask, the whole span goes in one call.
            texture.FillRow32(static_cast<int>(xFrom), row, static_cast<int>(xTo - xFrom + 1), colour);
            continue;
        }
        // Neighbouring stamps of a line overlap almost whole: a pixel that already holds the
        // paint would only be replaced by itself, so the mask is asked about new pixels alone.
        const Color32* painted = texture.rawPixels().data() + static_cast<std::size_t>(row) * static_cast<std::size_t>(width_);
        for (std::int64_t x = xFrom; x <= xTo; ++x) {
            if (painted[x] == colour) continue;
            if (MaskInside(static_cast<int>(x), row)) texture.SetPixel32(static_cast<int>(x), row, colour);
        }
    }
}

void UITracingCanvas::DrawLine(PixelPos a, PixelPos b) {
    const double dx = static_cast<double>(b.x) - a.x;
    const double dy = static_cast<double>(b.y) - a.y;
    // Rounding the length up keeps neighbouring stamps at most one pixel apart before rounding, so
    // even a thin brush leaves no gaps. From (0,0) to (3,4), n is 5 and step 2 lies at (1.2, 1.6),
    // stamped at (1, 2).
    const int n = static_cast<int>(std::ceil(std::sqrt(dx * dx + dy * dy)));
    // The pointer stayed on its pixel; the loop below would divide by zero.
    if (n == 0) {
        DrawBrushCircle(a.x, a.y);
        return;
    }
    // Both ends are included: the start repeats the last stamp, and the end is where the next drag
    // goes on.
    for (int i = 0; i <= n; ++i) {
        // The whole product over n in one division, so a point exactly halfway stays exactly half
        // and goes to the even neighbour.
        const double x = a.x + dx * i / n;
        const double y = a.y + dy * i / n;
        DrawBrushCircle(static_cast<int>(std::nearbyint(x)), static_cast<int>(std::nearbyint(y)));
    }
}

}  // namespace Tukavio::MiniGames::Tracing
