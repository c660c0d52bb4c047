#pragma once
// Roads, a character, a stick and a record of the bus for the path movers' tests. Roads are laid
// on the harness canvas with their origin at its bottom-left corner, so at scale 1 a road's own
// coordinates are screen points.
#include <string>
#include <vector>

#include "JoystickFixture.h"
#include "engine/Math/Spline.h"
#include "engine/Core/SplineContainer.h"
#include "Scripts/Events/GameEventManager.h"

namespace mazespline_test {

// A road from the knots given (straight pieces between them).
inline SplineContainer* MakeRoad(engine::testing::Harness& h, const std::vector<Vec2>& points,
                                 const char* name = "Road") {
    GameObject* o = GameObject::Create(name, &h.canvas()->gameObject());
    RectTransform& t = o->transform();
    t.anchorMin = t.anchorMax = {0, 0};
    t.pivot = {0, 0};
    t.anchoredPosition = {0, 0};
    auto* c = o->AddComponent<SplineContainer>();
    std::vector<BezierKnot> knots;
    for (Vec2 p : points) knots.emplace_back(p);
    c->spline.SetKnots(std::move(knots));
    return c;
}

inline RectTransform* MakeCharacter(engine::testing::Harness& h, Vec2 anchored = {0, 0}) {
    GameObject* o = GameObject::Create("Hero", &h.canvas()->gameObject());
    o->transform().sizeDelta = {80, 80};
    o->transform().anchoredPosition = anchored;
    return &o->transform();
}

inline Vec2 WorldXY(const RectTransform* t) {
    const Vec3 p = t->position();
    return {p.x, p.y};
}

// Holds the stick at `direction` (canvas units of the pad's range 75 away from its centre) from
// the next Step on; a release and a new press move it.
inline void HoldStick(engine::testing::Harness& h, const Pad& pad, Vec2 direction) {
    h.Press(pad.At(direction * 75));
}
inline void LetGo(engine::testing::Harness& h, const Pad& pad) { h.Release(pad.At({0, 0})); }

// Every mini-game success the bus reports while it lives.
struct BusRecord {
    std::vector<std::string> ids;
    BusRecord() {
        Pelomar::Events::GameEventManager::OnMiniGameSuccess.Subscribe(this,
                                                                       [this](const std::string& id) { ids.push_back(id); });
    }
    ~BusRecord() { Pelomar::Events::GameEventManager::OnMiniGameSuccess.Unsubscribe(this); }
    BusRecord(const BusRecord&) = delete;
    BusRecord& operator=(const BusRecord&) = delete;
};

}  // namespace mazespline_test
