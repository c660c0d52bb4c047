/*
 * Turns the frame's mouse and touch state into pointer events on UI objects, and finds the
 * graphics under a screen point. Process feeds one pointer at a time to ProcessPointer, which
 * raycasts once and hands the hit to Press, UpdateHover, Drag and Release in that order. Walk
 * numbers graphics in drawing order, so the last hit is the topmost. What a pointer pressed, drags
 * or hovers is kept between frames in one static State, through Ref handles because the objects
 * may be destroyed meanwhile.
 */
#include "engine/UI/EventSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/Core/Engine.h"
#include "engine/Core/GameObject.h"
#include "engine/Platform/Input.h"
#include "engine/UI/Camera.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/Graphic.h"
#include "engine/UI/PointerHandlers.h"
#include "engine/UI/RectMask.h"
#include "engine/Core/RectTransform.h"
#include "engine/UI/UiTree.h"

namespace engine {

namespace {

// ---------------------------------------------------------------- raycasts

// Walks the UI in drawing order and calls hit(graphic, depth) for every graphic under the
// point. Subtrees that cannot be hit (inactive, not blocking, masked away) are skipped whole.
bool Contains(const Mat& world, const Rect& r, Vec2 p) {
    if (std::fabs(world.Determinant()) < 1e-12f) return false;  // squashed flat: nothing to hit
    return r.Contains(world.Inverse().MultiplyPoint(p));
}

// The matrix and rectangle are derived from the parent's on the way down. An object numbers its
// own graphics before its children do, which gives the children higher depths.
template <class Hit>
void Walk(GameObject& o, const Mat& parent, const Rect& parentRect, Vec2 p, int& depth, Hit& hit) {
    if (!o.activeSelf() || o.pendingDestroy()) return;
    const RectTransform& t = o.transform();
    Mat m = parent * t.LocalMatrixFor(parentRect);
    Rect r = t.RectFor(parentRect);
    bool known = false, inside = false;
    // Worked out at most once per object, and only if a mask or a raycast target asks, since it
    // inverts a matrix.
    auto contains = [&] {
        if (!known) {
            inside = Contains(m, r, p);
            known = true;
        }
        return inside;
    };
    const auto& comps = o.components();
    // The first component is the rectangle itself. Graphics are the common case, so they are
    // asked for first.
    bool masked = false, hasGraphic = false;
    // This pass finishes before any graphic is reported, so a group or mask listed after a graphic
    // on the same object still governs it.
    for (std::size_t i = 1; i < comps.size(); ++i) {
        const Component* comp = comps[i].get();
        if (!comp->enabled()) continue;
        if (dynamic_cast<const Graphic*>(comp)) {
            hasGraphic = true;
        } else if (auto* g = dynamic_cast<const CanvasGroup*>(comp)) {
            if (!g->blocksRaycasts) return;  // nothing in this subtree takes hits
        } else if (dynamic_cast<const RectMask*>(comp)) {
            masked = true;
        }
    }
    if (masked && !contains()) return;
    if (hasGraphic) {
        for (std::size_t i = 1; i < comps.size(); ++i) {
            auto* g = dynamic_cast<Graphic*>(comps[i].get());
            if (!g || !g->enabled() || g->markedForDestroy()) continue;
            // The number is taken before the raycastTarget check, so a graphic that lets hits
            // through still uses up a depth.
            int d = depth++;
            if (!g->raycastTarget) continue;
            if (contains()) hit(*g, d);
        }
    }
    for (std::size_t i = 0; i < o.childCount(); ++i) Walk(*o.GetChild(i), m, r, p, depth, hit);
}

std::vector<Canvas*>& CanvasScratch() {
    static std::vector<Canvas*> v = [] {
        std::vector<Canvas*> x;
        x.reserve(8);
        return x;
    }();
    return v;
}

template <class Hit>
void WalkAll(Vec2 p, Hit& hit) {
    auto& canvases = CanvasScratch();
    UiTree::RootCanvases(canvases);
    // One counter runs across the canvases, so depths stay comparable between them.
    int depth = 0;
    for (Canvas* c : canvases) {
        RectTransform* parent = c->transform().parent();
        Walk(c->gameObject(), parent ? parent->localToWorldMatrix() : Mat::Identity(), parent ? parent->rect() : Rect{},
             p, depth, hit);
    }
}

// ---------------------------------------------------------------- handlers

bool Deliverable(const GameObject* o, bool finishing) {
    if (!o || o->pendingDestroy()) return false;
    return finishing || o->activeInHierarchy();
}

template <class H>
bool HasHandler(const GameObject& o) {
    for (const auto& c : o.components()) {
        if (dynamic_cast<H*>(c.get()) && c->enabled() && !c->pendingDestroy()) return true;
    }
    return false;
}

// The nearest object from o upward with an enabled component implementing H.
template <class H>
GameObject* FindHandler(GameObject* o) {
    for (; o; o = o->parent()) {
        // An inactive or dying object is passed over rather than ending the search, so an ancestor
        // can still take the event.
        if (o->pendingDestroy() || !o->activeInHierarchy()) continue;
        if (HasHandler<H>(*o)) return o;
    }
    return nullptr;
}

// Calls fn on every component of o implementing H. Finishing events (up, exit, end drag) also
// reach an object that was hidden meanwhile, so that what began on it can end.
template <class H, class F>
bool Execute(GameObject* o, bool finishing, F&& fn) {
    if (!Deliverable(o, finishing)) return false;
    bool any = false;
    // Index loop: a handler may add components.
    for (std::size_t i = 0; i < o->components().size(); ++i) {
        Component* c = o->components()[i].get();
        H* h = dynamic_cast<H*>(c);
        if (!h || c->pendingDestroy() || (!finishing && !c->enabled())) continue;
        fn(*h);
        any = true;
    }
    return any;
}

// Yields a camera only when the root canvas is in ScreenSpaceCamera mode: its worldCamera if set,
// otherwise the main one.
Camera* EventCamera(GameObject* o) {
    if (!o) return nullptr;
    Canvas* c = o->GetComponentInParent<Canvas>();
    if (!c) return nullptr;
    c = c->rootCanvas();
    if (c->renderMode != RenderMode::ScreenSpaceCamera) return nullptr;
    if (Camera* cam = c->worldCamera.get()) return cam;
    return Camera::main();
}

// ---------------------------------------------------------------- pointers

struct Pointer {
    int id = 0;
    bool used = false;
    bool pressed = false;
    bool eligibleForClick = false;
    // Kept apart from data.pointerPress, because the press and the click can be taken by different
    // ancestors of the hit.
    Ref<GameObject> clickTarget;
    Vec2 lastDragPosition;
    PointerEventData data;
    std::vector<Ref<GameObject>> hovered;  // deepest first
    bool touchedThisFrame = false;
};

struct State {
    std::vector<Pointer> pointers;
    std::vector<GameObject*> chain;
    std::vector<Ref<GameObject>> nextHovered;
    State() {
        pointers.resize(11);
        for (auto& p : pointers) p.hovered.reserve(16);
        chain.reserve(16);
        nextHovered.reserve(16);
    }
};

State& S() {
    static State s;
    return s;
}

// Returns the slot in use for this id, or else wipes and claims a free one so nothing of an
// earlier pointer carries over. Growing the vector can move its elements, so don't hold a returned
// reference across a later Get.
Pointer& Get(int id) {
    State& s = S();
    for (auto& p : s.pointers) {
        if (p.used && p.id == id) return p;
    }
    for (auto& p : s.pointers) {
        if (!p.used) {
            p = Pointer{};
            p.hovered.reserve(16);
            p.used = true;
            p.id = id;
            return p;
        }
    }
    s.pointers.emplace_back();
    Pointer& p = s.pointers.back();
    p.used = true;
    p.id = id;
    return p;
}

// Compares the old hover list with the new ancestor chain. When the pointer goes from button A to
// its sibling B under panel P, A gets an exit and B an enter, while P, being in both, hears
// nothing.
void UpdateHover(Pointer& p, GameObject* enter) {
    if (enter && (enter->pendingDestroy())) enter = nullptr;
    // A null target with hovered objects left must go on: if the entered object was destroyed both
    // sides are null, yet its ancestors still need their exits.
    if (enter == p.data.pointerEnter.get() && (enter || p.hovered.empty())) return;
    State& s = S();
    s.chain.clear();
    for (GameObject* o = enter; o; o = o->parent()) s.chain.push_back(o);
    auto inChain = [&](GameObject* o) { return std::find(s.chain.begin(), s.chain.end(), o) != s.chain.end(); };
    // Exits first, deepest first, to what the pointer left.
    for (auto& h : p.hovered) {
        GameObject* o = h.get();
        if (!o || inChain(o)) continue;
        Execute<IPointerExitHandler>(o, true, [&](IPointerExitHandler& x) { x.OnPointerExit(p.data); });
    }
    // Then enters, deepest first, to what it reached.
    s.nextHovered.clear();
    for (GameObject* o : s.chain) {
        bool was = false;
        for (auto& h : p.hovered) was = was || h.get() == o;
        if (!was) {
            // Set only now, so the exit handlers above still read the previous pointerEnter and
            // enter handlers read the new one.
            p.data.pointerEnter = enter;
            Execute<IPointerEnterHandler>(o, false, [&](IPointerEnterHandler& x) { x.OnPointerEnter(p.data); });
        }
        s.nextHovered.emplace_back(o);
    }
    p.hovered.swap(s.nextHovered);
    p.data.pointerEnter = enter;
    p.data.enterEventCamera = EventCamera(enter);
}

// With a null hit no target is found, but the pointer still counts as pressed until its release.
void Press(Pointer& p, GameObject* hit) {
    PointerEventData& d = p.data;
    d.delta = {};
    d.pressPosition = d.position;
    d.pointerPressRaycast = d.pointerCurrentRaycast;
    d.dragging = false;
    d.pressEventCamera = EventCamera(hit);
    p.eligibleForClick = true;
    p.lastDragPosition = d.position;
    // Hover moves first, so a touch gets OnPointerEnter before OnPointerDown.
    UpdateHover(p, hit);

    GameObject* down = FindHandler<IPointerDownHandler>(hit);
    GameObject* click = FindHandler<IPointerClickHandler>(hit);
    p.clickTarget = click;
    d.pointerPress = down ? down : click;
    d.pointerDrag = FindHandler<IDragHandler>(hit);
    p.pressed = true;
    if (down) Execute<IPointerDownHandler>(down, false, [&](IPointerDownHandler& h) { h.OnPointerDown(d); });
}

void Drag(Pointer& p) {
    PointerEventData& d = p.data;
    GameObject* target = d.pointerDrag.get();
    if (!target) return;
    // Until a drag begins, lastDragPosition stays at the press, so the first delta covers the
    // whole way from there.
    Vec2 delta = d.position - p.lastDragPosition;
    if (!d.dragging) {
        Vec2 fromPress = d.position - d.pressPosition;
        float t = EventSystem::dragThreshold;
        // Compares squares, which avoids a root. At a threshold of 10, a move of (6, 7) gives 85 <
        // 100 and waits; (6, 8) gives exactly 100 and starts the drag.
        if (fromPress.sqrMagnitude() < t * t) return;
        if (!Deliverable(target, false)) return;
        d.delta = delta;
        d.dragging = true;
        // A drag of something else than what would be clicked cancels the click.
        if (target != p.clickTarget.get()) p.eligibleForClick = false;
        Execute<IBeginDragHandler>(target, false, [&](IBeginDragHandler& h) { h.OnBeginDrag(d); });
        // Read again because the OnBeginDrag handler may have ended the target's life.
        target = d.pointerDrag.get();
        if (target) Execute<IDragHandler>(target, false, [&](IDragHandler& h) { h.OnDrag(d); });
        p.lastDragPosition = d.position;
        return;
    }
    if (delta.x == 0 && delta.y == 0) return;
    d.delta = delta;
    Execute<IDragHandler>(target, false, [&](IDragHandler& h) { h.OnDrag(d); });
    p.lastDragPosition = d.position;
}

// A cancelled release still sends up and end drag, so that pressed and dragged objects can settle,
// but skips click and drop. The targets and the dragging flag are cleared after the last event
// because handlers receive them in d.
void Release(Pointer& p, GameObject* hit, bool cancelled) {
    PointerEventData& d = p.data;
    d.delta = {};
    GameObject* pressed = d.pointerPress.get();
    if (pressed) Execute<IPointerUpHandler>(pressed, true, [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
    GameObject* click = p.clickTarget.get();
    // Compares handlers, not raw hits: a press on a button's label and a release over its icon
    // both resolve to the button and count as a click.
    if (!cancelled && p.eligibleForClick && click && FindHandler<IPointerClickHandler>(hit) == click) {
        Execute<IPointerClickHandler>(click, false, [&](IPointerClickHandler& h) { h.OnPointerClick(d); });
    }
    if (!cancelled && d.dragging) {
        GameObject* drop = FindHandler<IDropHandler>(hit);
        if (drop) Execute<IDropHandler>(drop, false, [&](IDropHandler& h) { h.OnDrop(d); });
    }
    if (d.dragging) {
        if (GameObject* dragged = d.pointerDrag.get()) {
            Execute<IEndDragHandler>(dragged, true, [&](IEndDragHandler& h) { h.OnEndDrag(d); });
        }
    }
    p.pressed = false;
    p.eligibleForClick = false;
    p.clickTarget.reset();
    d.pointerPress.reset();
    d.pointerDrag.reset();
    d.dragging = false;
}

// hovers is true for the mouse, which enters and exits without a press; a touch does so only while
// pressed. Press and release can both run in one call, so a button that goes down and up within a
// frame still clicks.
void ProcessPointer(Pointer& p, Vec2 position, bool pressNow, bool releaseNow, bool cancelled, bool hovers) {
    PointerEventData& d = p.data;
    d.pointerId = p.id;
    d.button = 0;
    d.position = position;
    d.pointerCurrentRaycast = EventSystem::Raycast(position);
    GameObject* hit = d.pointerCurrentRaycast.gameObject.get();
    if (pressNow && !p.pressed) Press(p, hit);
    if (hovers || p.pressed) UpdateHover(p, hit);
    if (p.pressed) Drag(p);
    if (releaseNow && p.pressed) {
        Release(p, hit, cancelled);
        if (!hovers) UpdateHover(p, nullptr);
    }
}

}  // namespace

void EventSystem::RaycastAll(Vec2 screenPoint, std::vector<RaycastResult>& out) {
    out.clear();
    auto hit = [&](Graphic& g, int depth) {
        RaycastResult r;
        r.gameObject = &g.gameObject();
        r.screenPosition = screenPoint;
        r.worldPosition = screenPoint;
        r.depth = depth;
        out.push_back(std::move(r));
    };
    WalkAll(screenPoint, hit);
    std::reverse(out.begin(), out.end());
}

RaycastResult EventSystem::Raycast(Vec2 screenPoint) {
    Graphic* top = nullptr;
    int topDepth = 0;
    auto hit = [&](Graphic& g, int depth) {
        top = &g;
        topDepth = depth;
    };
    WalkAll(screenPoint, hit);
    RaycastResult r;
    if (!top) return r;
    r.gameObject = &top->gameObject();
    r.screenPosition = screenPoint;
    r.worldPosition = screenPoint;
    r.depth = topDepth;
    return r;
}

void EventSystem::Process() {
    State& s = S();
    const Input::MouseState& mouse = Input::realMouse();
    if (mouse.present) {
        Pointer& p = Get(-1);
        ProcessPointer(p, mouse.position, mouse.down[0], mouse.up[0], false, true);
    }
    for (auto& p : s.pointers) p.touchedThisFrame = false;
    int n = Input::touchCount();
    for (int i = 0; i < n; ++i) {
        Touch t = Input::GetTouch(i);
        Pointer& p = Get(t.fingerId);
        p.touchedThisFrame = true;
        bool ended = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
        ProcessPointer(p, t.position, t.phase == TouchPhase::Began, ended, t.phase == TouchPhase::Canceled, false);
        // Frees the slot after its release events, so a finger id used again starts from a blank
        // pointer.
        if (ended) p.used = false;
    }
    // A touch that vanished without ending (a backend that lost it) ends as cancelled.
    for (auto& p : s.pointers) {
        if (!p.used || p.id == -1 || p.touchedThisFrame) continue;
        // Released at its last known position with the cancel flag set: the press target gets its
        // up and a running drag its end, but no click fires.
        ProcessPointer(p, p.data.position, false, true, true, false);
        p.used = false;
    }
}

// Drops the state silently: no up, exit or end drag is sent.
void EventSystem::Reset() {
    State& s = S();
    for (auto& p : s.pointers) p = Pointer{};
    s.chain.clear();
    s.nextHovered.clear();
}

void EventSystem::Install() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    Engine::Hooks h;
    h.pointers = [] { Process(); };
    h.reset = [] { Reset(); };
    Engine::Get().AddHooks(std::move(h));
}

}  // namespace engine
