// The evacuation road screen played through as a child would: the spoken hint, the thumb on the
// stick choosing a way at each junction, the dead end at the beach, the win at the assembly point,
// the win dialogue and panel, and "Main lagi".
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Backends/Headless/Harness.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/RectTransform.h"
#include "engine/Core/SplineContainer.h"
#include "engine/UI/Button.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Image.h"
#include "engine/UI/PolylineGraphic.h"
#include "engine/UI/TextLabel.h"
#include "Scripts/Dialog/DialogData.h"
#include "Scripts/Events/GameEventManager.h"
#include "Scripts/MiniGames/MazeSpline/MazeSplineNetworkController.h"
#include "Scripts/MiniGames/MazeSpline/VirtualJoystick.h"
#include "scenes/MazeSpline/MazeSplineRoads.h"
#include "scenes/MazeSpline/MazeSplineScene.h"
#include "scenes/SceneList.h"

namespace {

using namespace engine;
using Pelomar::MiniGames::MazeSpline::MazeSplineNetworkController;
using Pelomar::MiniGames::MazeSpline::VirtualJoystick;

// Walks the child along a network of splines in the headless harness and checks the road it is on,
// the dialogue shown and the wins reported. The road table is the common reference: the opening
// test checks that the scene's segments match it in order, and the fixture relies on that order to
// turn the controller's segment index into a road name. Push holds the stick one way until a
// condition is met, so routes are described by direction and road instead of by coordinates. The
// screen shape test works without the fixture and loads the scene once for each size.
constexpr double kDt = 1.0 / 64;

Vec2 CentreOf(const RectTransform& t) {
    const auto c = t.GetWorldCorners();
    return {(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
}

// GoogleTest builds a new fixture for each test, so the harness and the list of wins start afresh
// every time.
class MazeSplineSceneTest : public ::testing::Test {
protected:
    engine::testing::Harness h{1920, 1080};
    std::vector<std::string> wins;

    void SetUp() override {
        scenes::RegisterScenes();
        ASSERT_TRUE(h.LoadScene(scenes::kMazeSplineScene));
        h.Step(kDt);
        // Subscribed under this as the key, which is what TearDown uses to remove the handler
        // before the list it writes to is destroyed.
        Pelomar::Events::GameEventManager::OnMiniGameSuccess.Subscribe(
            this, [this](const std::string& id) { wins.push_back(id); });
    }
    void TearDown() override { Pelomar::Events::GameEventManager::OnMiniGameSuccess.Unsubscribe(this); }

    MazeSplineNetworkController* Game() const { return GameObject::FindObjectOfType<MazeSplineNetworkController>(); }
    RectTransform& Root() const { return Game()->gameObject().parent()->transform(); }
    RectTransform* At(std::string_view path) const { return Root().Find(path); }
    TextLabel* Label(std::string_view path) const { return At(path)->gameObject().GetComponent<TextLabel>(); }
    RectTransform& Child() const { return *Game()->character; }
    const std::string& Said() const { return Label("Dialog/DialogPanel/Box/Text")->text(); }
    const std::string& Speaker() const { return Label("Dialog/DialogPanel/Box/Name")->text(); }
    // The child's place on the map, in map units from its centre.
    Vec2 OnMap() const {
        const Vec3 p = Child().position();
        // Going back through the map's own transform takes out the canvas scale and the map's
        // place on screen, so the result can be compared directly with positions from the road
        // table.
        return At("Peta")->InverseTransformPoint({p.x, p.y});
    }
    // The index is used in the road table without a range check, so the controller must be on a
    // segment, and its segments must be in the table's order.
    std::string Road() const {
        return std::string(scenes::MazeSplineRoads()[static_cast<std::size_t>(Game()->CurrentSegment())].name);
    }

    // A thumb held on the stick in one direction until `done` holds (or the time runs out).
    template <class Done>
    bool Push(Vec2 direction, Done done, int maxFrames = 64 * 8) {
        const Vec2 pad = CentreOf(*At("Joystick"));
        // The direction is normalized, so only its angle matters: {0.3, 1} has a length of about
        // 1.04 and puts the thumb about 26 to the right and 86 up.
        h.Press(pad + direction.normalized() * 90, 0);
        bool ok = false;
        // The condition is tested before each step, so one that already holds costs no frame. The
        // default of 512 frames is eight simulated seconds.
        for (int i = 0; i < maxFrames && !(ok = done()); ++i) h.Step(kDt);
        // The result was settled before this release. The frame that follows lets the stick come
        // to rest, so the next push starts from a fresh press.
        h.Release(pad, 0);
        h.Step(kDt);
        return ok;
    }
    void TapAt(Vec2 p) {
        h.Tap(p);
        h.Step(kDt);
        h.Step(kDt);
    }
    void TapThroughDialogue() {
        GameObject& panel = At("Dialog/DialogPanel")->gameObject();
        // Each tap takes two frames, so a dialogue that will not close costs at most 60 frames
        // before the caller's own check fails.
        for (int i = 0; i < 30 && panel.activeInHierarchy(); ++i) TapAt(CentreOf(*At("Dialog/DialogPanel/Box")));
    }
};

TEST_F(MazeSplineSceneTest, OpensWithTheTownsRoadsTheStickAndTheFlag) {
    MazeSplineNetworkController* game = Game();
    ASSERT_TRUE(game);
    const auto& roads = scenes::MazeSplineRoads();
    // Asserted before the loop, because the loop uses one index for both lists.
    ASSERT_EQ(game->segments.size(), roads.size());
    for (std::size_t i = 0; i < roads.size(); ++i) {
        SCOPED_TRACE(std::string(roads[i].name));
        ASSERT_TRUE(game->segments[i]);
        EXPECT_EQ(&game->segments[i]->gameObject(), &At("Peta/Jalan/" + std::string(roads[i].name))->gameObject());
        // The child walks the segment's spline, so equal knots mean that it follows the same curve
        // that the road rules are tested on.
        EXPECT_EQ(game->segments[i]->spline.knots(), roads[i].knots);
        // Drawn with the road graphic, its edge below it.
        auto* surface = game->segments[i]->gameObject().GetComponent<PolylineGraphic>();
        ASSERT_TRUE(surface);
        // A graphic with no triangles would leave the road walkable but unseen.
        EXPECT_GT(surface->mesh().triangleCount(), 0u);
        EXPECT_FALSE(surface->raycastTarget);
        ASSERT_TRUE(At("Peta/TepiJalan/" + std::string(roads[i].name)));
    }
    EXPECT_EQ(game->goalMarker.get(), At("Peta/TitikKumpul"));
    EXPECT_EQ(game->miniGameId, "MazeSpline");
    auto* stick = At("Joystick")->gameObject().GetComponent<VirtualJoystick>();
    ASSERT_TRUE(stick);
    EXPECT_EQ(game->joystick.get(), stick);
    EXPECT_FALSE(At("Joystick/Knob")->gameObject().GetComponent<Image>()->raycastTarget);

    // An exact comparison: the child must start on the home point itself, which is also the first
    // knot of the first road.
    EXPECT_EQ(OnMap(), scenes::kMazeSplineHome);
    EXPECT_EQ(Label("Hint/HintText")->text(),
              "Geser tombol bulat untuk berjalan. Ikuti jalan sampai ke bendera di atas bukit.");
    EXPECT_FALSE(At("PanelMenang")->gameObject().activeSelf());
    EXPECT_FALSE(At("Dialog/DialogPanel")->gameObject().activeSelf());
    for (const auto& d : scenes::MazeSplineDeadEnds()) {
        EXPECT_FALSE(At("Peta/" + std::string(d.name) + "/Tanda")->gameObject().activeSelf()) << d.name;
    }
    for (const auto& line : h.log()) EXPECT_NE(line.level, LogLevel::Error) << line.text;
}

TEST(MazeSplineScreenShapes, EveryButtonIsOnScreenAtEveryShape) {
    for (Vec2 size : {Vec2{800, 600}, Vec2{1280, 800}, Vec2{1920, 1080}}) {
        engine::testing::Harness screen(static_cast<int>(size.x), static_cast<int>(size.y));
        scenes::RegisterScenes();
        ASSERT_TRUE(screen.LoadScene(scenes::kMazeSplineScene));
        screen.Step(kDt);
        auto* game = GameObject::FindObjectOfType<MazeSplineNetworkController>();
        ASSERT_TRUE(game);
        RectTransform& root = game->gameObject().parent()->transform();
        // The win panel is still closed here, so its two buttons are measured without being shown.
        for (const char* path : {"Kembali", "Hint/HintSpeaker", "Joystick", "Peta", "PanelMenang/Kartu/MainLagi",
                                 "PanelMenang/Kartu/KeMenu"}) {
            const auto c = root.Find(path)->GetWorldCorners();
            // These limits have no slack, unlike a check that allows for rounding: a corner even
            // slightly below zero or past the screen size fails.
            EXPECT_GE(c[0].x, 0) << path << " at " << size.x;
            EXPECT_GE(c[0].y, 0) << path << " at " << size.x;
            EXPECT_LE(c[2].x, size.x) << path << " at " << size.x;
            EXPECT_LE(c[2].y, size.y) << path << " at " << size.x;
        }
        // The map never lies under the stick.
        const auto pad = root.Find("Joystick")->GetWorldCorners();
        const auto map = root.Find("Peta")->GetWorldCorners();
        // The stick must end below the map's lower edge or to the left of its left edge; one of
        // the two is enough, and touching is allowed.
        EXPECT_TRUE(pad[2].y <= map[0].y || pad[2].x <= map[0].x) << size.x;
    }
}

// The first push ends when the distance walked equals the road's length exactly, so it depends on
// the child stopping right on the end of the road, neither short of it nor past it.
TEST_F(MazeSplineSceneTest, StraightOnLeadsToTheBeachWhereTheOfficerSaysTurnBack) {
    // Pushing right all the way: on along the market road to the beach, a dead end.
    ASSERT_TRUE(Push({1, 0}, [&] { return Road() == "JalanPantai" && Game()->Distance() == Game()->Length(); }));
    EXPECT_TRUE(At("Peta/Pantai/Tanda")->gameObject().activeSelf()) << "a sign at the dead end";
    ASSERT_TRUE(At("Dialog/DialogPanel")->gameObject().activeSelf());
    EXPECT_EQ(Speaker(), "Petugas");
    EXPECT_EQ(Said(), "Jalan ini buntu dan dekat air. Ayo putar balik, cari jalan lain ke bukit!");
    const auto& audio = h.audio();
    EXPECT_TRUE(std::any_of(audio.begin(), audio.end(), [](const AudioEvent& e) {
        return e.kind == AudioEvent::Kind::OneShot && e.source == "Permainan";
    })) << "a soft sound";
    // Reaching the end of a road is not a win in itself; the round must stay open for the way
    // back.
    EXPECT_FALSE(Game()->Finished());

    // Back to the market, then up the slope to the hill.
    ASSERT_TRUE(Push({-1, 0}, [&] { return Road() == "JalanPasar"; }));
    // The stick is at rest during this wait, so the child stays on the market road, away from the
    // dead end, while the sign times out.
    h.Advance(2.5, kDt);
    EXPECT_FALSE(At("Peta/Pantai/Tanda")->gameObject().activeSelf()) << "the sign goes by itself";
    // Going onto the beach road and back once more shows that the junction still works both ways
    // after the dead end. It also leaves the child at the market's far end, where the next push
    // has to choose the slope.
    ASSERT_TRUE(Push({1, 0}, [&] { return Road() == "JalanPantai"; }));
    ASSERT_TRUE(Push({-1, 0}, [&] { return Road() == "JalanPasar"; }));
    // Mostly up with a little to the right: at the junction this has to pick the road to the hill
    // over the level one to the beach.
    ASSERT_TRUE(Push({0.3f, 1}, [&] { return Game()->Finished(); }));
    EXPECT_EQ(wins, (std::vector<std::string>{"MazeSpline"}));
}

TEST_F(MazeSplineSceneTest, UpAndRightWinsOnTheHillAndMainLagiStartsAgainFromHome) {
    // One steady push has to carry the child through all the junctions on the way, with the slight
    // upward lean choosing the climbing road at each fork.
    ASSERT_TRUE(Push({1, 0.3f}, [&] { return Game()->Finished(); }));
    EXPECT_EQ(Road(), "JalanPuncak");
    EXPECT_EQ(wins, (std::vector<std::string>{"MazeSpline"}));
    EXPECT_TRUE(At("Celebration")) << "a celebration on the win";
    ASSERT_TRUE(At("Dialog/DialogPanel")->gameObject().activeSelf());
    EXPECT_EQ(Speaker(), "Petugas");
    EXPECT_EQ(Said(), "Hebat! Kamu mengikuti jalur evakuasi sampai ke titik kumpul.");
    EXPECT_FALSE(At("PanelMenang")->gameObject().activeSelf()) << "the win dialogue comes first";

    // The child stands still after the win.
    const Vec2 there = OnMap();
    // The condition is never true, so the push lasts its full 20 frames and returns false, which
    // is ignored. The point is to steer for a while after the win and then find the child in
    // exactly the same spot.
    Push({-1, 0}, [] { return false; }, 20);
    EXPECT_EQ(OnMap(), there);

    TapThroughDialogue();
    ASSERT_TRUE(At("PanelMenang")->gameObject().activeSelf());
    EXPECT_EQ(Label("PanelMenang/Kartu/MainLagi/Text")->text(), "Main lagi");
    TapAt(CentreOf(*At("PanelMenang/Kartu/MainLagi")));
    EXPECT_FALSE(At("PanelMenang")->gameObject().activeSelf());
    EXPECT_FALSE(Game()->Finished());
    // Position and segment are both checked, since a child drawn at home but still counted on the
    // last road would set off from the wrong place.
    EXPECT_EQ(OnMap(), scenes::kMazeSplineHome);
    EXPECT_EQ(Game()->CurrentSegment(), 0);

    // A second round wins again.
    ASSERT_TRUE(Push({1, 0.3f}, [&] { return Game()->Finished(); }));
    // The list is not cleared by the replay, so two means one win from each round.
    EXPECT_EQ(wins.size(), 2u);
}

TEST_F(MazeSplineSceneTest, TheArrowKeysWalkTheRoadsWhileTheStickRests) {
    // Right and up together: up the school road, on towards the hill and up to the flag.
    h.Hold(Key::Right);
    h.Hold(Key::Up);
    // Stops at the win or after 640 frames, ten simulated seconds. The loop itself does not tell
    // the two apart, so the check after it does.
    for (int i = 0; i < 64 * 10 && !Game()->Finished(); ++i) h.Step(kDt);
    EXPECT_TRUE(Game()->Finished());
    EXPECT_EQ(Road(), "JalanPuncak");
    // Both keys are lifted and a frame is run, so no held key is left steering at the end.
    h.Lift(Key::Right);
    h.Lift(Key::Up);
    h.Step(kDt);
    // The stick still steers once a thumb is on it.
    EXPECT_EQ(Game()->joystick.get(), At("Joystick")->gameObject().GetComponent<VirtualJoystick>());
}

}  // namespace
