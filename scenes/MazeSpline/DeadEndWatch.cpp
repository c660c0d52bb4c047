/*
 * Each frame Nearest turns the character's place into a spot index, and Update acts when that
 * index changes to a spot: it raises the sign, restarts the one countdown the signs share and
 * fires onArrive.
 */
#include "scenes/MazeSpline/DeadEndWatch.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/RectTransform.h"
#include "engine/Core/Time.h"

namespace scenes {

using engine::Vec2;

void DeadEndWatch::Awake() {
    for (const Spot& s : spots) {
        if (s.sign) s.sign->SetActive(false);
    }
}

int DeadEndWatch::Nearest() const {
    if (!character || !space) return -1;
    const engine::Vec3 c = character->position();
    const Vec2 here = space->InverseTransformPoint({c.x, c.y});
    // The first spot within the radius wins, even if a later one is nearer, so the order matters
    // where circles overlap.
    for (std::size_t i = 0; i < spots.size(); ++i) {
        if (!spots[i].at) continue;
        const engine::Vec3 p = spots[i].at->position();
        if (Vec2::Distance(here, space->InverseTransformPoint({p.x, p.y})) <= radius) return static_cast<int>(i);
    }
    return -1;
}

void DeadEndWatch::Update() {
    if (left_ > 0) {
        left_ -= engine::Time::deltaTime();
        if (left_ <= 0) {
            for (const Spot& s : spots) {
                if (s.sign) s.sign->SetActive(false);
            }
        }
    }
    const int now = Nearest();
    // Staying put keeps the index; leaving makes it -1, which readies the same spot again.
    if (now == inside_) return;
    inside_ = now;
    if (now < 0) return;
    if (const auto& sign = spots[static_cast<std::size_t>(now)].sign) sign->SetActive(true);
    left_ = showSeconds;
    onArrive.Invoke();
}

}  // namespace scenes
