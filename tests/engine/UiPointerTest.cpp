/*
 * Feeds scripted mouse and touch input to a headless UI and checks which objects receive which
 * events, and in what order. Input calls on the harness only queue; a Step then processes them, so
 * the placing of Steps decides which events share a frame. Small handler components append lines
 * such as "Card.down" to a trace shared through a global pointer, and most tests compare that
 * trace as a whole. Others query the raycast, the draw list or polled input directly. The last
 * tests use their own harness to cover a camera canvas and the replacement of a scene.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Backends/Headless/Harness.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Scene.h"
#include "engine/Platform/Input.h"
#include "engine/UI/Camera.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/DrawList.h"
#include "engine/UI/EventSystem.h"
#include "engine/UI/Image.h"
#include "engine/UI/PointerHandlers.h"
#include "engine/UI/RectMask.h"
#include "engine/Core/RectTransform.h"
#include "engine/UI/RectTransformUtility.h"
#include "engine/Core/Engine.h"

using namespace engine;

namespace {

// A power of two, so the step is exact in binary and adding up frames brings no rounding drift.
constexpr double kDt = 1.0 / 64;

// Components are made by AddComponent without arguments, so they reach the running test's trace
// through this pointer. It is set only between SetUp and TearDown, and a Traced component must not
// receive events outside that time.
std::vector<std::string>* g_trace = nullptr;

struct Traced : Component {
    std::string tag;
    // Adds the pointer id to each line, for tests where several fingers act on the same frame.
    bool withId = false;
    // Builds lines like "Card.down", or "Button.up#-1" with the id. Expected traces match these
    // strings exactly, so a change of format breaks them.
    void Note(const char* what, const PointerEventData& e) {
        std::string line = tag + "." + what;
        if (withId) line += "#" + std::to_string(e.pointerId);
        g_trace->push_back(line);
    }
};

struct Clicks : Traced, IPointerClickHandler {
    void OnPointerClick(PointerEventData& e) override { Note("click", e); }
};
struct DownUp : Traced, IPointerDownHandler, IPointerUpHandler {
    void OnPointerDown(PointerEventData& e) override { Note("down", e); }
    void OnPointerUp(PointerEventData& e) override { Note("up", e); }
};
struct Drops : Traced, IDropHandler {
    PointerEventData last;
    void OnDrop(PointerEventData& e) override {
        // A copy, so that the test can inspect the event as it stood at the drop, after the drag
        // is over.
        last = e;
        Note("drop", e);
    }
};
struct Hover : Traced, IPointerEnterHandler, IPointerExitHandler {
    void OnPointerEnter(PointerEventData& e) override { Note("enter", e); }
    void OnPointerExit(PointerEventData& e) override { Note("exit", e); }
};
// Records a drag and can also act on it. The movement is summed from the deltas, so a lost or
// doubled delta shows up as a wrong total.
struct Drags : Traced, IBeginDragHandler, IDragHandler, IEndDragHandler {
    Vec2 moved;
    int drags = 0;
    PointerEventData end;
    // Follows the pointer the way a card does: its movement divided by the canvas scale.
    bool follow = false;
    // Lets hits through while dragged, so that what lies under the finger is found.
    bool passHits = false;
    void OnBeginDrag(PointerEventData& e) override {
        Note("begin", e);
        // Needs a CanvasGroup on the same object, which the test has to add before the drag
        // starts. OnEndDrag turns blocking on again.
        if (passHits) GetComponent<CanvasGroup>()->blocksRaycasts = false;
    }
    void OnDrag(PointerEventData& e) override {
        Note("drag", e);
        ++drags;
        moved += e.delta;
        // Deltas are screen pixels but the anchored position is in canvas units, hence the
        // division. The object has to sit under a Canvas, and the match is one to one only if the
        // parents between are neither turned nor scaled.
        if (follow) transform().anchoredPosition += e.delta / GetComponentInParent<Canvas>()->scaleFactor;
    }
    void OnEndDrag(PointerEventData& e) override {
        end = e;
        Note("end", e);
        if (passHits) GetComponent<CanvasGroup>()->blocksRaycasts = true;
    }
};
// Everything at once, for the order of one object's events.
struct All : Traced,
             IPointerDownHandler,
             IPointerUpHandler,
             IPointerClickHandler,
             IBeginDragHandler,
             IDragHandler,
             IEndDragHandler,
             IDropHandler,
             IPointerEnterHandler,
             IPointerExitHandler {
    void OnPointerDown(PointerEventData& e) override { Note("down", e); }
    void OnPointerUp(PointerEventData& e) override { Note("up", e); }
    void OnPointerClick(PointerEventData& e) override { Note("click", e); }
    void OnBeginDrag(PointerEventData& e) override { Note("begin", e); }
    void OnDrag(PointerEventData& e) override { Note("drag", e); }
    void OnEndDrag(PointerEventData& e) override { Note("end", e); }
    void OnDrop(PointerEventData& e) override { Note("drop", e); }
    void OnPointerEnter(PointerEventData& e) override { Note("enter", e); }
    void OnPointerExit(PointerEventData& e) override { Note("exit", e); }
};

using Trace = std::vector<std::string>;

class UiPointerTest : public ::testing::Test {
protected:
    // Points the global at this fixture's own vector, which starts empty, so no lines carry over
    // from an earlier test.
    void SetUp() override { g_trace = &trace; }
    void TearDown() override { g_trace = nullptr; }

    // A box with an image, centred at a screen point (the canvas is the screen at scale 1).
    GameObject* Box(const char* name, Vec2 centre, Vec2 size, GameObject* parent = nullptr) {
        // The position is set in world space, so centre is a screen point even under a nested
        // parent. The pivot is in the middle, so setting the size afterwards leaves the centre in
        // place. Boxes made later under the same parent lie on top.
        GameObject* o = GameObject::Create(name, parent ? parent : &h.canvas()->gameObject());
        // The image is what raycasts find; handlers on the object or its ancestors then receive
        // the events.
        o->AddComponent<Image>();
        o->transform().SetPosition({centre.x, centre.y, 0});
        o->transform().sizeDelta = size;
        return o;
    }
    template <class T>
    T* Add(GameObject* o, const char* tag) {
        T* t = o->AddComponent<T>();
        t->tag = tag;
        return t;
    }
    // Lets queued input play out. A tap needs two frames, one for the press and one for the
    // release, so callers pass at least 2.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) h.Step(kDt);
    }

    engine::testing::Harness h{800, 600};
    Trace trace;
};

TEST_F(UiPointerTest, ReleaseOrderIsUpClickDropEndDrag) {
    Add<All>(Box("Card", {400, 300}, {400, 400}), "Card");
    h.Step(kDt);
    // One begin and five drags for five moves: the first move already starts the drag and is
    // reported as a drag itself. The card is 400 wide, so the release is still on it, which is why
    // it also gets the click and the drop.
    h.Drag({400, 300}, {450, 300}, 5, kDt);
    Trace expected{"Card.enter", "Card.down", "Card.begin", "Card.drag", "Card.drag", "Card.drag",
                   "Card.drag",  "Card.drag", "Card.up",   "Card.click", "Card.drop", "Card.end"};
    EXPECT_EQ(trace, expected);
}

TEST_F(UiPointerTest, ATouchEntersAtItsPressAndExitsAtItsRelease) {
    Add<All>(Box("Card", {400, 300}, {100, 100}), "Card");
    // A touch has no position before its press, so enter comes with the down, and exit follows the
    // click once the finger is gone. The mouse trace in the previous test has no exit, since the
    // mouse stays where it was released.
    h.Tap({400, 300}, 4);
    Frames(3);
    EXPECT_EQ(trace, (Trace{"Card.enter", "Card.down", "Card.up", "Card.click", "Card.exit"}));
}

TEST_F(UiPointerTest, DragThresholdIsTenPixelsFromThePress) {
    struct Case {
        float distance;
        bool drags;
    } cases[] = {{9.9f, false}, {10.0f, true}};
    for (const auto& c : cases) {
        GameObject* o = Box("Card", {400, 300}, {100, 100});
        auto* all = Add<All>(o, "Card");
        h.Step(kDt);
        // Drops any enter event from the first Step, leaving only what the press and the move
        // cause.
        trace.clear();
        h.Press({400, 300});
        h.Step(kDt);
        // The factors 0.6 and 0.8 make a slanted move of exactly the given length: 10 becomes (6,
        // 8). Neither axis reaches ten alone, so the threshold has to use the true distance, and
        // ten itself counts as a drag.
        h.Move({400 + c.distance * 0.6f, 300 + c.distance * 0.8f});
        h.Step(kDt);
        h.Release({400 + c.distance * 0.6f, 300 + c.distance * 0.8f});
        h.Step(kDt);
        bool dragged = std::find(trace.begin(), trace.end(), "Card.begin") != trace.end();
        bool clicked = std::find(trace.begin(), trace.end(), "Card.click") != trace.end();
        EXPECT_EQ(dragged, c.drags) << c.distance;
        EXPECT_TRUE(clicked) << "a drag of the clicked object itself keeps the click, " << c.distance;
        Destroy(all->gameObject().parent() ? &all->gameObject() : nullptr);
        // Lets the destruction finish before the next case puts a new card in the same place.
        h.Step(kDt);
    }
}

TEST_F(UiPointerTest, ADragOfAnotherObjectCancelsTheClick) {
    GameObject* list = Box("List", {400, 300}, {600, 400});
    auto* drags = Add<Drags>(list, "List");
    GameObject* button = Box("Button", {400, 300}, {100, 50}, list);
    Add<Clicks>(button, "Button");
    Add<DownUp>(button, "Button");
    h.Step(kDt);

    // Out and back: the release is on the button, but the list was dragged meanwhile.
    h.Press({400, 300});
    h.Step(kDt);
    // The button spans y from 275 to 325, so this point is on the list only. The 40 pixels pass
    // the threshold, and since the button has no drag handler, the drag goes to its parent.
    h.Move({400, 340});
    h.Step(kDt);
    h.Move({400, 300});
    h.Step(kDt);
    h.Release({400, 300});
    h.Step(kDt);
    EXPECT_EQ(trace, (Trace{"Button.down", "List.begin", "List.drag", "List.drag", "Button.up", "List.end"}));
    // The deltas are +40 and -40, so out and back adds up to nothing even though a drag took
    // place.
    EXPECT_EQ(drags->moved, (Vec2{0, 0}));

    // A small wobble stays a click.
    trace.clear();
    // Five pixels stay under the threshold of ten, so the list never begins a drag and the click
    // survives.
    h.Drag({400, 300}, {405, 300}, 1, kDt);
    EXPECT_EQ(trace, (Trace{"Button.down", "Button.up", "Button.click"}));
}

TEST_F(UiPointerTest, AClickNeedsTheReleaseOnThePressedObject) {
    Add<Clicks>(Box("A", {200, 300}, {100, 100}), "A");
    Add<Clicks>(Box("B", {600, 300}, {100, 100}), "B");
    h.Step(kDt);
    h.Press({200, 300});
    h.Step(kDt);
    // Pressed on A and released on B. Neither is clicked: A lacks the release and B the press.
    h.Release({600, 300});
    h.Step(kDt);
    EXPECT_TRUE(trace.empty());
}

TEST_F(UiPointerTest, DropBubblesToTheNearestDropHandlerAndComesBeforeTheEndOfTheDrag) {
    GameObject* zone = Box("Zone", {600, 300}, {200, 200});
    auto* drops = Add<Drops>(zone, "Zone");
    GameObject* label = Box("Label", {600, 300}, {150, 50}, zone);
    // The card does not follow the pointer, so it stays at x = 200 and the label is what lies
    // under the release point.
    GameObject* card = Box("Card", {200, 300}, {100, 100});
    auto* drags = Add<Drags>(card, "Card");
    h.Step(kDt);
    h.Drag({200, 300}, {600, 300}, 4, kDt);
    ASSERT_GE(trace.size(), 3u);
    EXPECT_EQ(trace[trace.size() - 2], "Zone.drop");
    EXPECT_EQ(trace.back(), "Card.end");
    // During the drop the event still names the dragged object and counts as dragging. A drop
    // handler relies on this to know what it received.
    EXPECT_EQ(drops->last.pointerDrag.get(), card);
    EXPECT_TRUE(drops->last.dragging);
    // The end of the drag carries the raw hit under the pointer.
    EXPECT_EQ(drags->end.pointerCurrentRaycast.gameObject.get(), label);
    EXPECT_EQ(drags->moved, (Vec2{400, 0}));
}

TEST_F(UiPointerTest, NoDropWithoutADrag) {
    Add<Drops>(Box("Zone", {400, 300}, {200, 200}), "Zone");
    // The zone is pressed and released, but nothing is being dragged, so there is nothing to drop.
    h.Tap({400, 300});
    Frames(3);
    EXPECT_TRUE(trace.empty());
}

TEST_F(UiPointerTest, EnterAndExitFollowThePointerDuringADrag) {
    GameObject* card = Box("Card", {200, 300}, {100, 100});
    // Has to be there before the drag, since the drag handlers fetch it to switch blocking off and
    // on.
    card->AddComponent<CanvasGroup>();
    auto* drags = Add<Drags>(card, "Card");
    drags->follow = true;
    drags->passHits = true;
    Add<Hover>(Box("Target", {400, 300}, {100, 100}), "Target");
    h.Step(kDt);
    h.Press({200, 300}, 1);
    h.Step(kDt);
    // The target spans x from 350 to 450, so the three stops lie before it, on it and past it.
    // Each jump of 100 pixels is well over the drag threshold, so the first one begins the drag.
    for (float x : {300.0f, 400.0f, 500.0f}) {
        h.Move({x, 300}, 1);
        h.Step(kDt);
    }
    h.Release({500, 300}, 1);
    h.Step(kDt);
    // In a frame, the pointer's enter and exit come before its drag.
    EXPECT_EQ(trace, (Trace{"Card.begin", "Card.drag", "Target.enter", "Card.drag", "Target.exit", "Card.drag",
                            "Card.end"}));
    // The card followed the finger.
    EXPECT_NEAR(card->transform().position().x, 500.0f, 1e-3f);
}

TEST_F(UiPointerTest, DragDeltasAddUpToTheMovementAtAnyScale) {
    h.SetScaleFactor(2);
    GameObject* card = Box("Card", {200, 300}, {50, 50});
    auto* drags = Add<Drags>(card, "Card");
    drags->follow = true;
    h.Step(kDt);
    Vec2 before = card->transform().anchoredPosition;
    // A hundred pixels do not divide evenly by seven, so the sums below are compared with a
    // tolerance. The count of seven shows that the move which starts the drag reports its delta
    // too; without it the card would lag behind the finger.
    h.Drag({200, 300}, {300, 300}, 7, kDt, 2);
    EXPECT_EQ(drags->drags, 7);
    EXPECT_NEAR(drags->moved.x, 100.0f, 1e-3f);
    // 100 screen pixels are 50 units at scale factor 2.
    EXPECT_NEAR(card->transform().anchoredPosition.x - before.x, 50.0f, 1e-3f);
}

TEST_F(UiPointerTest, HitFlagOffLetsATapThroughToWhatLiesBehind) {
    Add<Clicks>(Box("Back", {400, 300}, {800, 600}), "Back");
    GameObject* front = Box("Front", {400, 300}, {100, 100});
    Add<Clicks>(front, "Front");
    // Only the hit flag is off. The front box is still active and drawn, but it no longer stands
    // in the way of the back one.
    front->GetComponent<Image>()->raycastTarget = false;
    h.Step(kDt);
    h.Tap({400, 300});
    Frames(2);
    EXPECT_EQ(trace, (Trace{"Back.click"}));
    // Set back without rebuilding anything, so the flag has to be read anew for the next tap.
    front->GetComponent<Image>()->raycastTarget = true;
    trace.clear();
    h.Tap({400, 300});
    Frames(2);
    EXPECT_EQ(trace, (Trace{"Front.click"}));
}

TEST_F(UiPointerTest, AGroupThatDoesNotBlockLetsHitsThrough) {
    Add<Clicks>(Box("Back", {400, 300}, {800, 600}), "Back");
    GameObject* front = Box("Front", {400, 300}, {200, 200});
    Add<Clicks>(front, "Front");
    // The child has an image of its own and no handler. If the group covered only its own object,
    // the child would still catch the tap and pass it up to Front, so Back getting the click
    // proves that the group reaches its descendants.
    Box("Child", {400, 300}, {50, 50}, front);
    auto* group = front->AddComponent<CanvasGroup>();
    group->blocksRaycasts = false;
    h.Step(kDt);
    h.Tap({400, 300});
    Frames(2);
    EXPECT_EQ(trace, (Trace{"Back.click"}));
    group->blocksRaycasts = true;
    trace.clear();
    h.Tap({400, 300});
    Frames(2);
    EXPECT_EQ(trace, (Trace{"Front.click"}));  // bubbled up from the child
}

TEST_F(UiPointerTest, AMaskClipsHitsAndDrawing) {
    Add<Clicks>(Box("Back", {400, 300}, {800, 600}), "Back");
    GameObject* panel = Box("Panel", {400, 300}, {200, 200});
    panel->AddComponent<RectMask>();
    panel->GetComponent<Image>()->raycastTarget = false;
    // The child spans x from 100 to 700, while the mask shows only 300 to 500. That leaves a part
    // at each side that lies inside the child's rectangle but cannot be seen or hit.
    GameObject* wide = Box("Wide", {400, 300}, {600, 100}, panel);
    Add<Clicks>(wide, "Wide");
    h.Step(kDt);
    h.Tap({400, 300});
    Frames(2);
    h.Tap({650, 300});  // on the wide child, but outside the mask
    Frames(2);
    EXPECT_EQ(trace, (Trace{"Wide.click", "Back.click"}));

    const auto& list = DrawList::Current();
    // The list is in drawing order: Back, Panel, Wide. The indices below depend on it.
    ASSERT_EQ(list.size(), 3u);
    EXPECT_FALSE(list[1].clipped);  // the mask's own picture is not clipped
    EXPECT_TRUE(list[2].clipped);
    // The panel's rectangle as its bottom left corner followed by its size: 400 - 100 = 300, 300 -
    // 100 = 200, then 200 by 200.
    EXPECT_EQ(list[2].clipRect, (Rect{300, 200, 200, 200}));
}

TEST_F(UiPointerTest, HitsFollowRotationScaleAndMirroring) {
    GameObject* o = Box("Shape", {400, 300}, {100, 20});
    // Points lie close to an edge so that a small error flips the result. At 45 degrees, (430,
    // 330) is about 42 from the centre along the long axis, within 50, while (430, 270) is as far
    // along the short axis, whose half is 10. A half turn with both axes mirrored cancels out. A
    // zero scale leaves no area, so even the centre misses.
    struct Case {
        float rotation;
        Vec2 scale;
        Vec2 point;
        bool hit;
    } cases[] = {
        {0, {1, 1}, {445, 300}, true},     {0, {1, 1}, {400, 315}, false},
        {90, {1, 1}, {400, 345}, true},    {90, {1, 1}, {445, 300}, false},
        {0, {2, 1}, {495, 300}, true},     {0, {2, 1}, {505, 300}, false},
        {0, {-2, 1}, {305, 300}, true},    {0, {-2, 1}, {295, 300}, false},
        {45, {1, 1}, {430, 330}, true},    {45, {1, 1}, {430, 270}, false},
        {180, {-1, -1}, {445, 305}, true}, {30, {1, 0}, {400, 300}, false},
    };
    for (const auto& c : cases) {
        o->transform().localRotation = c.rotation;
        o->transform().localScale = {c.scale.x, c.scale.y, 1};
        // No Step comes between the changes and the query, so the raycast has to use the current
        // transform.
        bool hit = EventSystem::Raycast(c.point).gameObject.get() == o;
        EXPECT_EQ(hit, c.hit) << c.rotation << " " << c.scale.x << "," << c.scale.y << " at " << c.point.x << ","
                              << c.point.y;
    }
}

TEST_F(UiPointerTest, RaycastAllListsTopmostFirstAndSkipsWhatCannotBeHit) {
    GameObject* a = Box("A", {400, 300}, {300, 300});
    GameObject* b = Box("B", {400, 300}, {200, 200});
    GameObject* c = Box("C", {400, 300}, {100, 100});
    GameObject* hidden = Box("Hidden", {400, 300}, {100, 100});
    // The hidden and the disabled box are made last and would lie on top if they counted.
    hidden->SetActive(false);
    GameObject* off = Box("Off", {400, 300}, {100, 100});
    off->GetComponent<Image>()->SetEnabled(false);
    std::vector<RaycastResult> hits;
    EventSystem::RaycastAll({400, 300}, hits);
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].gameObject.get(), c);
    EXPECT_EQ(hits[1].gameObject.get(), b);
    EXPECT_EQ(hits[2].gameObject.get(), a);
    // Depth grows towards the viewer, so the list runs from high to low.
    EXPECT_GT(hits[0].depth, hits[1].depth);
    EXPECT_EQ(hits[0].screenPosition, (Vec2{400, 300}));
    Destroy(c);
    EXPECT_EQ(EventSystem::Raycast({400, 300}).gameObject.get(), b);  // pending destruction: no hits
    // No box covers this corner, and the canvas has no image to be hit itself, so the result is
    // empty.
    EXPECT_FALSE(EventSystem::Raycast({10, 10}).isValid());
}

TEST_F(UiPointerTest, TwoTouchesDragTwoObjectsAtOnce) {
    GameObject* a = Box("A", {200, 300}, {100, 100});
    GameObject* b = Box("B", {600, 300}, {100, 100});
    auto* da = Add<Drags>(a, "A");
    auto* db = Add<Drags>(b, "B");
    da->withId = db->withId = true;
    da->follow = db->follow = true;
    h.Step(kDt);
    h.Press({200, 300}, 1);
    h.Press({600, 300}, 2);
    h.Step(kDt);
    // Both fingers move in the same frame and in different directions. Four moves of 20 make 80
    // for A, and four of -30 make -120 for B; any mix-up of the pointers would spoil these totals.
    for (int i = 1; i <= 4; ++i) {
        h.Move({200 + 20.0f * i, 300}, 1);
        h.Move({600, 300 - 30.0f * i}, 2);
        h.Step(kDt);
    }
    // The fingers lift in different frames, so the end of one drag has to leave the other running.
    h.Release({280, 300}, 1);
    h.Step(kDt);
    h.Release({600, 180}, 2);
    h.Step(kDt);
    EXPECT_EQ(da->moved, (Vec2{80, 0}));
    EXPECT_EQ(db->moved, (Vec2{0, -120}));
    EXPECT_NEAR(a->transform().position().x, 280.0f, 1e-3f);
    EXPECT_NEAR(b->transform().position().y, 180.0f, 1e-3f);
    for (const auto& line : trace) {
        // A search from position 0 that returns 0 means that the line starts with the tag. A's
        // lines have to carry finger 1 and B's finger 2, whatever order they come in.
        bool ok = (line.rfind("A.", 0) == 0 && line.find("#1") != std::string::npos) ||
                  (line.rfind("B.", 0) == 0 && line.find("#2") != std::string::npos);
        EXPECT_TRUE(ok) << line;
    }
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "A.end#1"), 1);
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "B.end#2"), 1);
}

TEST_F(UiPointerTest, ADestroyedPressTargetGetsNothingMore) {
    GameObject* a = Box("A", {400, 300}, {100, 100});
    Add<All>(a, "A");
    h.Step(kDt);
    h.Press({400, 300});
    h.Step(kDt);
    trace.clear();
    Destroy(a);  // pending now: no events from here on, though the object is still there
    h.Move({450, 300});
    h.Release({450, 300});
    h.Step(kDt);
    h.Step(kDt);
    EXPECT_TRUE(trace.empty());

    // Gone entirely by the release.
    GameObject* b = Box("B", {400, 300}, {100, 100});
    Add<All>(b, "B");
    h.Step(kDt);
    trace.clear();
    h.Press({400, 300});
    h.Step(kDt);
    Destroy(b);
    // This Step completes the destruction, so the release finds a remembered press whose object no
    // longer exists.
    h.Step(kDt);
    h.Release({400, 300});
    h.Step(kDt);
    EXPECT_EQ(trace, (Trace{"B.down"}));  // the mouse was over it already
}

TEST_F(UiPointerTest, AHiddenPressedObjectStillGetsUpAndEndDrag) {
    GameObject* card = Box("Card", {400, 300}, {100, 100});
    Add<All>(card, "Card");
    h.Step(kDt);
    h.Press({400, 300}, 0);
    h.Step(kDt);
    h.Move({430, 300}, 0);
    h.Step(kDt);
    // Hidden in mid-drag, after 30 pixels. Unlike a destroyed object it still exists, so handlers
    // that undo something in OnEndDrag get their chance.
    card->SetActive(false);
    trace.clear();
    h.Release({430, 300}, 0);
    h.Step(kDt);
    // The pointer left it when it was hidden; what it pressed and dragged still ends.
    EXPECT_EQ(trace, (Trace{"Card.exit", "Card.up", "Card.end"}));
}

TEST_F(UiPointerTest, ACancelledTouchStillGetsUpAndEndDragButNoClickOrDrop) {
    GameObject* card = Box("Card", {400, 300}, {200, 200});
    Add<All>(card, "Card");
    h.Step(kDt);
    h.Press({400, 300}, 3);
    h.Step(kDt);
    h.Move({420, 300}, 3);
    h.Step(kDt);
    trace.clear();
    // The finger is still on the card, where a normal release would give a click and a drop too.
    // Cancelling keeps only the events that close what was begun, then the exit.
    h.Cancel({420, 300}, 3);
    h.Step(kDt);
    EXPECT_EQ(trace, (Trace{"Card.up", "Card.end", "Card.exit"}));
}

TEST_F(UiPointerTest, TheMouseHoversWithoutAPress) {
    Add<Hover>(Box("A", {200, 300}, {100, 100}), "A");
    GameObject* parent = Box("Parent", {600, 300}, {200, 200});
    Add<Hover>(parent, "Parent");
    Add<Hover>(Box("Child", {600, 300}, {50, 50}, parent), "Child");
    h.Move({200, 300});
    h.Step(kDt);
    // At x = 550 the pointer is on the parent, which starts at 500, but not yet on the child,
    // which starts at 575.
    h.Move({550, 300});
    h.Step(kDt);
    h.Move({600, 300});
    h.Step(kDt);
    h.Move({10, 10});
    h.Step(kDt);
    h.Step(kDt);
    // Moving onto the child does not leave the parent, since the child is part of it. Leaving both
    // at once goes from the inside out. The last Step adds nothing, as a resting pointer repeats
    // no events.
    EXPECT_EQ(trace, (Trace{"A.enter", "A.exit", "Parent.enter", "Child.enter", "Child.exit", "Parent.exit"}));
}

TEST_F(UiPointerTest, UiNeverConsumesPolledInput) {
    Add<Clicks>(Box("Button", {400, 300}, {200, 100}), "Button");
    h.Step(kDt);
    // The finger also shows up as mouse button 0 in polled input. Both views have to report the
    // press although the button takes it as the start of a click.
    h.Press({400, 300}, 5);
    h.Step(kDt);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    h.Release({400, 300}, 5);
    h.Step(kDt);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(trace, (Trace{"Button.click"}));
}

// A quick double tap can reach the input phase in one go: the second press must wait for a
// frame of its own rather than vanish behind the first release.
TEST_F(UiPointerTest, TwoTapsArrivingTogetherAreTwoClicks) {
    Add<Clicks>(Box("Button", {400, 300}, {200, 100}), "Button");
    h.Step(kDt);
    // Runs once for the mouse, whose id is -1, and once for a finger.
    for (int id : {-1, 4}) {
        trace.clear();
        h.Tap({400, 300}, id);
        h.Tap({400, 300}, id);
        int downs = 0, ups = 0;
        // Two taps take four frames when the second press waits its turn; six leave room to notice
        // anything extra.
        for (int i = 0; i < 6; ++i) {
            h.Step(kDt);
            downs += Input::GetMouseButtonDown(0) ? 1 : 0;
            ups += Input::GetMouseButtonUp(0) ? 1 : 0;
            // Polling code sees one state per frame, so a press and a release in the same frame
            // could not be told apart in order.
            EXPECT_FALSE(Input::GetMouseButtonDown(0) && Input::GetMouseButtonUp(0)) << id << " frame " << i;
        }
        EXPECT_EQ(trace, (Trace{"Button.click", "Button.click"})) << id;
        EXPECT_EQ(downs, 2) << id;
        EXPECT_EQ(ups, 2) << id;
        EXPECT_EQ(Input::touchCount(), 0) << id;
    }
}

// Four children share the screen: in one frame three lift their fingers and tap again and a
// fourth touches down. Each one's own release and press are taken in order, and nobody waits on
// somebody else's quick tap.
TEST_F(UiPointerTest, FourChildrenLiftingAndTouchingInOneFrameEachActInThatFrame) {
    GameObject* box = Box("Button", {400, 300}, {600, 400});
    Add<DownUp>(box, "Button")->withId = true;
    h.Step(kDt);
    // The box covers x from 100 to 700 and y from 100 to 500, so the four points are on the same
    // button and only the ids tell the fingers apart.
    const std::vector<Vec2> at = {{200, 200}, {400, 300}, {600, 400}, {300, 400}};
    for (int id = 0; id < 3; ++id) h.Press(at[static_cast<std::size_t>(id)], id);
    h.Step(kDt);
    trace.clear();

    for (int id = 0; id < 3; ++id) {
        // Both are queued before the next Step, so each of these fingers has two changes waiting
        // for one frame.
        h.Release(at[static_cast<std::size_t>(id)], id);
        h.Press(at[static_cast<std::size_t>(id)], id);
    }
    h.Press(at[3], 3);
    h.Step(kDt);
    // The new finger is down at once; the three lifted ones are up in this frame too.
    EXPECT_EQ(trace, (Trace{"Button.up#0", "Button.up#1", "Button.up#2", "Button.down#3"}));
    trace.clear();
    h.Step(kDt);
    // Their new touches start in the next frame, after their release, as a quick second tap does.
    EXPECT_EQ(trace, (Trace{"Button.down#0", "Button.down#1", "Button.down#2"}));
}

// Taps queued together for several pointers all press in the same frame.
TEST_F(UiPointerTest, TapsOfSeveralPointersQueuedTogetherPressTogether) {
    GameObject* box = Box("Button", {400, 300}, {600, 400});
    Add<DownUp>(box, "Button")->withId = true;
    h.Step(kDt);
    // Each tap queues a press and a release. The first Step takes the four presses and the second
    // the four releases, in the order in which they were queued. A pointer waits only for its own
    // earlier input.
    for (int id : {-1, 0, 1, 2}) h.Tap({400, 300}, id);
    h.Step(kDt);
    EXPECT_EQ(trace, (Trace{"Button.down#-1", "Button.down#0", "Button.down#1", "Button.down#2"}));
    trace.clear();
    h.Step(kDt);
    EXPECT_EQ(trace, (Trace{"Button.up#-1", "Button.up#0", "Button.up#1", "Button.up#2"}));
}

TEST_F(UiPointerTest, CanvasesDrawAndTakeHitsBySortOrder) {
    // A persistent canvas with a higher order covers the scene's, though it was made first.
    auto* top = GameObject::Create("Loading")->AddComponent<Canvas>();
    top->sortingOrder = 100;
    DontDestroyOnLoad(&top->gameObject());
    GameObject* cover = Box("Cover", {400, 300}, {800, 600}, &top->gameObject());
    Add<Clicks>(cover, "Cover");
    Add<Clicks>(Box("Scene", {400, 300}, {100, 100}), "Scene");
    h.Step(kDt);
    h.Tap({400, 300});
    Frames(2);
    EXPECT_EQ(trace, (Trace{"Cover.click"}));
    const auto& list = DrawList::Current();
    ASSERT_EQ(list.size(), 2u);
    // The last entry is drawn on top, so the object that takes the hit is also the one that covers
    // the others on screen.
    EXPECT_EQ(&list.back().graphic->gameObject(), cover);
}

}  // namespace

namespace {

// Derives from Component directly, not from Traced: the test that uses it has no fixture, so the
// trace pointer is null there. The results are kept in fields and checked after the Step.
struct CameraSeen : Component, IPointerDownHandler {
    Ref<Camera> camera;
    Vec2 local;
    bool converted = false;
    void OnPointerDown(PointerEventData& e) override {
        // Taken from the event itself, so the conversion below uses the camera that the event
        // system chose for this press.
        camera = e.pressEventCamera;
        converted = RectTransformUtility::ScreenPointToLocalPointInRectangle(transform(), e.position,
                                                                            e.pressEventCamera.get(), local);
    }
};

TEST(UiCameraCanvas, PressesNameTheCanvasCameraAndConvertLikeAnOverlay) {
    engine::testing::Harness h(800, 600);
    GameObject* camObject = GameObject::Create("Main Camera");
    auto* cam = camObject->AddComponent<Camera>();
    auto* canvas = GameObject::Create("World Ui")->AddComponent<Canvas>();
    canvas->renderMode = RenderMode::ScreenSpaceCamera;
    canvas->worldCamera = cam;
    GameObject* pad = GameObject::Create("Pad", &canvas->gameObject());
    pad->AddComponent<Image>();
    auto* seen = pad->AddComponent<CameraSeen>();
    h.Step(kDt);
    // The canvas centre is (400, 300), so this press should come out as (50, 20) in the pad's
    // local space, just as it would without a camera.
    h.Press({450, 320}, 1);
    h.Step(kDt);
    EXPECT_EQ(seen->camera.get(), cam);
    ASSERT_TRUE(seen->converted);
    EXPECT_EQ(seen->local, (Vec2{50, 20}));
    // Without its own camera, the canvas uses the main one.
    canvas->worldCamera = nullptr;
    // The finger has to lift before it can press again. The second press runs OnPointerDown once
    // more under the changed setting.
    h.Release({450, 320}, 1);
    h.Step(kDt);
    h.Press({450, 320}, 1);
    h.Step(kDt);
    EXPECT_EQ(seen->camera.get(), cam);
}

TEST(UiHarness, TheCanvasIsMadeAgainForANewScene) {
    engine::testing::Harness h(640, 480);
    Canvas* first = h.canvas();
    EXPECT_EQ(h.canvas(), first);
    EXPECT_EQ(first->transform().rect().size(), (Vec2{640, 480}));
    // The empty callback puts nothing into the new scene, so the canvas found afterwards has to
    // come from the harness. The pointer to the first canvas is not used from here on.
    Engine::Get().ReplaceScenes("Other", -1, [](Scene&) {});
    Canvas* second = h.canvas();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->gameObject().scene(), Engine::Get().activeScene());
    // Applies to the new canvas: half the scale doubles its size in units, 640 / 0.5 = 1280 and
    // 480 / 0.5 = 960.
    h.SetScaleFactor(0.5f);
    EXPECT_EQ(second->transform().rect().size(), (Vec2{1280, 960}));
}

}  // namespace
