#pragma once
#include <string>
#include <vector>

#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"
#include "engine/Core/Routine.h"
#include "engine/Math/Vec2.h"
#include "engine/UI/PointerHandlers.h"

namespace engine {
class GameObject;
class Prefab;
class RectTransform;
}  // namespace engine

class MazeCollision;
class UIMazeLine;

// The start handle of one route: a drag that begins on it draws a line that follows the finger.
// It only draws, detects and reports; the referee (MazeGameManager) judges.
class MazeDrawer : public engine::Component,
                   public engine::IBeginDragHandler,
                   public engine::IDragHandler,
                   public engine::IEndDragHandler {
public:
    // ---- Drawing Setup
    // The route's ID, compared with a goal's goalId.
    std::string activityId;
    // Template of the line object: a rectangle with a UIMazeLine.
    engine::Ref<engine::Prefab> linePrefab;
    // Parent of the line object; the line is stretched over it.
    engine::Ref<engine::RectTransform> lineContainer;
    // The route is completed; its handle no longer draws (set and cleared by the referee).
    bool isLocked = false;

    // A wall, when the pointer enters it during a drag of this handle.
    void TriggerWallHit();
    // Stops drawing and destroys the route's current line.
    void DestroyLine();

    // The route's current line object (unset once it is destroyed).
    const engine::Ref<engine::GameObject>& currentLineObject() const { return currentLineObj; }
    // The drag in progress (or the last one) ended at a wall.
    bool wallHitThisDrag() const { return wallHit_; }

    void Start() override;
    void OnBeginDrag(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;
    void OnEndDrag(engine::PointerEventData& e) override;

private:
    void AddPointFromEvent(const engine::PointerEventData& e);
    engine::Routine CheckDropSuccess();
    bool LineAlive() const;
    void CollectWalls();
    bool SegmentTouchesWall(engine::Vec2 from, engine::Vec2 to) const;

    engine::Ref<engine::GameObject> currentLineObj;
    engine::Ref<UIMazeLine> currentLine;
    bool isDrawing = false;
    bool wallHit_ = false;
    // The walls of the screen, gathered when a drawing starts, so each new segment can be checked
    // against them without a search.
    std::vector<engine::Ref<MazeCollision>> walls_;
};
