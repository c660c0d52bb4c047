/*
 * Runs a piece through press, drag and release, with a coroutine for the way home. The lock flag
 * gates each stage, and the stored routine handle keeps a single glide alive, so drag and glide
 * never both write the anchored position.
 */
#include "Scripts/MiniGames/Puzzle/DraggablePuzzlePiece.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Log.h"
#include "engine/Core/Time.h"
#include "engine/Math/Mathf.h"
#include "engine/Media/AudioSource.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/Core/RectTransform.h"

using engine::Vec2;

void DraggablePuzzlePiece::Awake() {
    // A piece cannot work without its group: it is what lets the release see the slot below.
    canvasGroup = GetComponent<engine::CanvasGroup>();
    if (!canvasGroup) canvasGroup = gameObject().AddComponent<engine::CanvasGroup>();
    canvas = GetComponentInParent<engine::Canvas>();
    if (!canvas) engine::Log::Error(MissingCanvasLine());
}

void DraggablePuzzlePiece::Start() { startPosition = transform().anchoredPosition; }

void DraggablePuzzlePiece::OnPointerDown(engine::PointerEventData&) {
    if (isLocked) return;
    PlayOnce(grabSound);
}

void DraggablePuzzlePiece::OnBeginDrag(engine::PointerEventData&) {
    if (isLocked) return;
    // A glide left running would keep pulling the piece back towards its start under the finger.
    if (returnRoutine) {
        StopRoutine(returnRoutine);
        returnRoutine = {};
    }
    OnPickedUp();
    if (canvasGroup) {
        canvasGroup->alpha = 0.6f;
        // While this is off, the raycast at release passes through the piece and can hit a slot
        // beneath it.
        canvasGroup->blocksRaycasts = false;
    }
    // Last among its siblings, the piece is drawn over them.
    transform().SetAsLastSibling();
}

void DraggablePuzzlePiece::OnDrag(engine::PointerEventData& e) {
    if (isLocked) return;
    // Outside a UI root the creation line has been logged; the piece still follows the finger,
    // one unit per pixel.
    const float scale = canvas && canvas->scaleFactor > 0 ? canvas->scaleFactor : 1.0f;
    // The delta is in screen pixels: at a scale factor of 2, a 10 pixel move shifts the piece 5
    // units.
    transform().anchoredPosition += e.delta / scale;
}

void DraggablePuzzlePiece::OnEndDrag(engine::PointerEventData&) {
    // Restored even for a locked piece, since a slot may have locked it during this very drag.
    if (canvasGroup) {
        canvasGroup->alpha = 1;
        canvasGroup->blocksRaycasts = true;
    }
    if (!isLocked && ReturnsAfterDrag()) ReturnToStart();
}

void DraggablePuzzlePiece::ReturnToStart() { GlideHome(); }

void DraggablePuzzlePiece::GlideHome() {
    if (returnRoutine) StopRoutine(returnRoutine);
    returnRoutine = StartRoutine(SmoothReturn());
}

engine::Routine DraggablePuzzlePiece::SmoothReturn() {
    const float duration = 0.25f;
    float elapsed = 0;
    engine::RectTransform& self = transform();
    // Starting from the current position lets a replaced glide continue without a jump.
    const Vec2 from = self.anchoredPosition;
    while (elapsed < duration) {
        elapsed += engine::Time::deltaTime();
        self.anchoredPosition = Vec2::Lerp(from, startPosition, engine::Mathf::Clamp01(elapsed / duration));
        co_await engine::NextFrame();
    }
    self.anchoredPosition = startPosition;
    // Clearing the handle tells the next drag that there is no glide to stop.
    returnRoutine = {};
}

void DraggablePuzzlePiece::MoveOnto(const engine::RectTransform& target) { transform().SetPosition(target.position()); }

void DraggablePuzzlePiece::PlayOnce(const engine::Ref<engine::AudioClip>& clip) {
    if (audioSource && clip) audioSource->PlayOneShot(clip);
}
