#pragma once
#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"
#include "engine/Core/Routine.h"
#include "engine/Math/Vec2.h"
#include "engine/Media/AudioClip.h"
#include "engine/UI/PointerHandlers.h"

namespace engine {
class AudioSource;
class Canvas;
class CanvasGroup;
class RectTransform;
}  // namespace engine

// What the jigsaw piece and the answer piece share: the grab sound on a press, the drag that
// fades the piece and lets the hit at release fall through to the slot below, and the glide back
// to where the piece started. The two pieces differ only in what a slot does with them.
class DraggablePuzzlePiece : public engine::Component,
                             public engine::IPointerDownHandler,
                             public engine::IBeginDragHandler,
                             public engine::IDragHandler,
                             public engine::IEndDragHandler {
public:
    // Plays the piece's sounds (optional).
    engine::Ref<engine::AudioSource> audioSource;
    // Sound played when this piece is picked up (optional).
    engine::Ref<engine::AudioClip> grabSound;
    // Placed for good: the piece no longer moves. (Hidden in the editor.)
    bool isLocked = false;

    // Sends the piece gliding home, replacing a glide in progress.
    virtual void ReturnToStart();

    void Awake() override;
    void Start() override;
    void OnPointerDown(engine::PointerEventData& e) override;
    void OnBeginDrag(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;
    void OnEndDrag(engine::PointerEventData& e) override;

protected:
    // The line logged when the piece lies inside no UI root.
    virtual const char* MissingCanvasLine() const = 0;
    // Runs as a drag begins, after a glide is stopped and before the piece fades.
    virtual void OnPickedUp() {}
    // Whether the piece goes home when a drag ends (the piece is not locked then).
    virtual bool ReturnsAfterDrag() const { return true; }

    // Stops the glide in progress and starts a new one.
    void GlideHome();
    // Puts the piece's pivot on the target rectangle's pivot, in world space.
    void MoveOnto(const engine::RectTransform& target);
    // Plays a clip once on the piece's source, when both are set.
    void PlayOnce(const engine::Ref<engine::AudioClip>& clip);

    // Anchored position when the piece started; where every glide ends.
    engine::Vec2 startPosition;

private:
    engine::Routine SmoothReturn();

    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::Canvas> canvas;
    engine::RoutineHandle returnRoutine;
};
