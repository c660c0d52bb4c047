#include "Scripts/UI Maze/MazeDrawer.h"

#include <algorithm>

#include "engine/Core/GameObject.h"
#include "engine/Core/Log.h"
#include "engine/Core/Prefab.h"
#include "engine/Math/Color.h"
#include "engine/Math/Rect.h"
#include "engine/UI/Camera.h"
#include "engine/UI/Canvas.h"
#include "engine/Core/RectTransform.h"
#include "engine/UI/RectTransformUtility.h"
#include "Scripts/UI Maze/MazeCollision.h"
#include "Scripts/UI Maze/MazeGameManager.h"
#include "Scripts/UI Maze/UIMazeLine.h"

namespace {

// Points this close to the last one (or closer) add nothing.
constexpr float kMinPointDistance = 5.0f;

// Whether the segment a-b meets the axis-aligned rectangle r (edges included): the segment is
// clipped against the rectangle's four sides in turn.
bool SegmentMeetsRect(engine::Vec2 a, engine::Vec2 b, const engine::Rect& r) {
    const engine::Vec2 d = b - a;
    float t0 = 0.0f;
    float t1 = 1.0f;
    const float p[4] = {-d.x, d.x, -d.y, d.y};
    const float q[4] = {a.x - r.xMin(), r.xMax() - a.x, a.y - r.yMin(), r.yMax() - a.y};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0.0f) {
            if (q[i] < 0.0f) return false;  // parallel to this side and outside it
            continue;
        }
        const float t = q[i] / p[i];
        if (p[i] < 0.0f) {
            t0 = std::max(t0, t);
        } else {
            t1 = std::min(t1, t);
        }
        if (t0 > t1) return false;
    }
    return true;
}

}  // namespace

void MazeDrawer::Start() {
    if (!GetComponentInParent<engine::Canvas>()) {
        engine::Log::Error("MazeDrawer must be on a UI element inside a Canvas!");
    }
}

void MazeDrawer::OnBeginDrag(engine::PointerEventData& e) {
    if (isLocked) return;
    isDrawing = true;
    wallHit_ = false;
    if (currentLineObj) engine::Destroy(currentLineObj.get());
    if (MazeGameManager::Instance) MazeGameManager::Instance->ClosePopups();
    if (!linePrefab || !lineContainer) return;

    engine::GameObject* line = engine::Instantiate(linePrefab, &lineContainer->gameObject());
    currentLineObj = line;
    currentLine = line ? line->GetComponent<UIMazeLine>() : nullptr;
    if (!currentLine) return;
    currentLine->color = engine::Color(1, 0, 0, 1);
    engine::RectTransform& rt = line->transform();
    rt.anchorMin = {0, 0};
    rt.anchorMax = {1, 1};
    rt.sizeDelta = {0, 0};
    rt.anchoredPosition = {0, 0};

    CollectWalls();
    currentLine->Clear();
    AddPointFromEvent(e);
}

void MazeDrawer::OnDrag(engine::PointerEventData& e) {
    if (isDrawing && currentLine) AddPointFromEvent(e);
}

void MazeDrawer::OnEndDrag(engine::PointerEventData&) {
    isDrawing = false;
    StartRoutine(CheckDropSuccess());
}

void MazeDrawer::AddPointFromEvent(const engine::PointerEventData& e) {
    if (!currentLineObj || !currentLine) return;
    const engine::RectTransform& rt = currentLineObj->transform();
    engine::Vec2 point;
    if (!engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(rt, e.position, e.pressEventCamera.get(),
                                                                          point)) {
        return;
    }
    const std::vector<engine::Vec2>& points = currentLine->points;
    if (!points.empty() && engine::Vec2::Distance(points.back(), point) <= kMinPointDistance) return;
    // A fast swipe moves the finger past a thin wall between two frames without ever being over
    // it; the new segment crossing the wall counts as entering it.
    if (!points.empty() && SegmentTouchesWall(points.back(), point)) {
        engine::Log::Info("Hit Maze Wall!");
        TriggerWallHit();
        return;
    }
    currentLine->AddPoint(point);
}

engine::Routine MazeDrawer::CheckDropSuccess() {
    // A drop on a goal is judged before the end of the frame.
    co_await engine::EndOfFrame();
    if (isLocked || !LineAlive()) co_return;
    if (MazeGameManager::Instance) {
        // A drag that ended at a wall has been judged there already.
        if (!wallHit_) MazeGameManager::Instance->CheckWallHit(this);
    } else {
        DestroyLine();
    }
}

void MazeDrawer::TriggerWallHit() {
    if (!isDrawing) return;
    isDrawing = false;
    wallHit_ = true;
    if (MazeGameManager::Instance && LineAlive()) MazeGameManager::Instance->CheckWallHit(this);
}

void MazeDrawer::DestroyLine() {
    isDrawing = false;
    if (currentLineObj) engine::Destroy(currentLineObj.get());
}

bool MazeDrawer::LineAlive() const { return currentLineObj && !currentLineObj->pendingDestroy(); }

void MazeDrawer::CollectWalls() {
    walls_.clear();
    for (MazeCollision* wall : engine::GameObject::FindObjectsOfType<MazeCollision>()) walls_.emplace_back(wall);
}

bool MazeDrawer::SegmentTouchesWall(engine::Vec2 from, engine::Vec2 to) const {
    if (walls_.empty()) return false;
    const engine::RectTransform& line = currentLineObj->transform();
    const engine::Vec2 worldFrom = line.TransformPoint(from);
    const engine::Vec2 worldTo = line.TransformPoint(to);
    for (const engine::Ref<MazeCollision>& wall : walls_) {
        if (!wall || !wall->isActiveAndEnabled() || wall->pendingDestroy()) continue;
        const engine::RectTransform& rt = wall->transform();
        // In the wall's own space its rectangle is upright, whatever its turn and scale.
        if (SegmentMeetsRect(rt.InverseTransformPoint(worldFrom), rt.InverseTransformPoint(worldTo), rt.rect())) {
            return true;
        }
    }
    return false;
}
