#pragma once
#include <optional>
#include <vector>

#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"
#include "engine/Math/Color.h"
#include "engine/Math/Rect.h"
#include "engine/Math/Vec2.h"
#include "engine/Media/Texture2D.h"
#include "engine/UI/PointerHandlers.h"

namespace engine {
class Camera;
class Canvas;
class RawImage;
class RectTransform;
}  // namespace engine

namespace Tukavio::MiniGames::Tracing {

// The finger-paint surface laid over a letter: a raw image showing a texture of its own,
// transparent at first. A press stamps the brush, a drag joins its positions with lines of stamps,
// and the texture goes to the renderer once per pointer event. The paint can be held to the opaque
// part of a mask (the letter's picture), and the painted share of that part can be asked for.
class UITracingCanvas : public engine::Component,
                        public engine::IPointerDownHandler,
                        public engine::IDragHandler,
                        public engine::IPointerUpHandler {
public:
    // A pixel of the painting: column from the left edge, row from the bottom edge.
    struct PixelPos {
        int x = 0;
        int y = 0;
        bool operator==(const PixelPos&) const = default;
    };

    // ---- Canvas Settings
    // Width of the painting texture in pixels.
    int textureWidth = 512;
    // Height of the painting texture in pixels.
    int textureHeight = 512;

    // ---- Brush Settings
    // Brush radius in texture pixels.
    int brushRadius = 16;
    // Paint colour.
    engine::Color brushColor{0.2f, 0.8f, 0.4f, 1.0f};

    // ---- Optional Restrictions
    // Paint only where the mask is opaque enough.
    bool restrictToMask = false;
    // The mask: the letter's texture, set per letter by the tracing screen.
    engine::Ref<engine::Texture2D> activeMaskTexture;
    // The part of the mask texture laid over the surface, in its 0..1 coordinates: the whole
    // texture, or the rectangle of a letter cut from a sheet.
    engine::Rect activeMaskRect{0, 0, 1, 1};
    // Alpha from which a mask pixel counts as inside the letter. (0.01..1)
    float maskAlphaThreshold = 0.1f;

    // Raised when a press on the surface has made its first stamp.
    engine::Event<> OnTracingStarted;
    // Raised on every release of a press that began on the surface.
    engine::Event<> OnTracingEnded;

    // Clears the painting (and forgets the stroke's last position).
    void ClearCanvas();
    void SetMaskTexture(engine::Ref<engine::Texture2D> texture);
    // A mask that is only a rectangle of its texture (uv 0..1).
    void SetMaskTexture(engine::Ref<engine::Texture2D> texture, engine::Rect uvRect);
    void SetBrushColor(engine::Color colour);
    // Never below 1.
    void SetBrushRadius(int radius);
    // The painted share of the mask's inside, 0..100.
    float CalculateCoveragePercentage();

    // The painting texture the raw image shows; unset when the size was refused.
    engine::Ref<engine::Texture2D> drawingTexture() const { return drawingTexture_; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnPointerDown(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;

private:
    void SetUpTexture();
    void RefreshEventCamera();
    bool TryGetPixelPosition(engine::Vec2 screenPoint, PixelPos& pixel) const;
    void DrawBrushCircle(int cx, int cy);
    void DrawLine(PixelPos a, PixelPos b);
    void Upload();
    // Whether stamps this event are held to the mask (a set, readable mask with the switch on).
    bool MaskRestrictsPainting();
    bool MaskInside(int x, int y) const;
    bool MaskReadable() const;

    engine::Ref<engine::RawImage> rawImage_;
    engine::Ref<engine::Canvas> rootCanvas_;
    engine::Ref<engine::Texture2D> drawingTexture_;
    std::vector<engine::Color32> clearPixels_;
    std::optional<PixelPos> lastPointerPixelPos_;
    engine::Ref<engine::Camera> eventCamera_;
    // The size the texture was made with; the settings may change later, the texture does not.
    int width_ = 0;
    int height_ = 0;
    // Decided once per pointer event, so a stroke never asks the mask pixel by pixel.
    bool restrictThisEvent_ = false;
    // The unreadable mask already reported, so it is reported once and not on every stamp.
    engine::Ref<engine::Texture2D> reportedUnreadableMask_;
};

}  // namespace Tukavio::MiniGames::Tracing
