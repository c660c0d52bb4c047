/*
 * Decides afresh each frame which name labels on a play field may show, in one greedy pass over
 * the field's children. A name that passes the tests is compared with the rectangles accepted so
 * far, then joins them or is hidden. Child order therefore sets who wins, and nothing but the
 * label's own enabled flag carries over from the last frame, so a name returns as soon as its
 * space is clear.
 */
#include "scenes/FloodCleanup/FloodNameSpacer.h"

#include <algorithm>

#include "Scripts/MiniGames/FloodCleanup/FallingItem.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/RectTransform.h"
#include "engine/UI/TextLabel.h"
#include "scenes/ItemCardFace.h"

namespace scenes {

using namespace engine;
using Pelomar::MiniGames::FloodCleanup::FallingItem;

namespace {

// Takes the smallest and largest x and y over the corners, so a turned object still gets an
// upright box that holds it whole.
Rect WorldRect(const RectTransform& t) {
    const auto c = t.GetWorldCorners();
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (const auto& p : c) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

bool Overlap(const Rect& a, const Rect& b) {
    // Strict comparisons: boxes that only share an edge, such as x 0 to 10 and x 10 to 20, do not
    // overlap.
    return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
}

}  // namespace

void FloodNameSpacer::LateUpdate() {
    shown_.clear();
    GameObject& field = gameObject();
    const Rect inside = WorldRect(field.transform());
    for (std::size_t i = 0; i < field.childCount(); ++i) {
        GameObject* child = field.GetChild(i);
        auto* face = child->GetComponent<ItemCardFace>();
        if (!face || !face->nameLabel) continue;
        TextLabel* name = face->nameLabel.get();
        auto* item = child->GetComponent<FallingItem>();
        // A name shows once its object has come into the field: never a name without its picture.
        bool show = item && item->state() != FallingItem::State::Collected && child->activeInHierarchy() &&
                    WorldRect(child->transform()).yMax() <= inside.yMax();
        // Measured for hidden names too, since a hidden name must be tested again each frame.
        const Rect r = WorldRect(name->transform());
        if (show) {
            for (const Rect& other : shown_) {
                if (Overlap(r, other)) {
                    show = false;
                    break;
                }
            }
        }
        // Only names that show are recorded, so a hidden name never blocks a later one.
        if (name->enabled() != show) name->SetEnabled(show);
        if (show) shown_.push_back(r);
    }
}

}  // namespace scenes
