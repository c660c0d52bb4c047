// The drawn-line maze screen played as a child would: lines drawn with the finger from each friend
// through the doors to its place, walls, wrong places, the hearts, the popups and their buttons.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Backends/Headless/Harness.h"
#include "engine/Core/GameObject.h"
#include "engine/Platform/SceneManager.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/Core/RectTransform.h"
#include "engine/UI/TextLabel.h"
#include "Scripts/UI Maze/MazeDrawer.h"
#include "Scripts/UI Maze/MazeGameManager.h"
#include "Scripts/UI Maze/MazeGoal.h"
#include "Scripts/UI Maze/UIMazeLine.h"
#include "scenes/Celebration.h"
#include "scenes/SceneList.h"
#include "scenes/UIMaze/MazeLayout.h"
#include "scenes/UIMaze/UIMazeScene.h"

namespace {

using namespace engine;
using namespace scenes::maze;

constexpr double kDt = 1.0 / 64;

// Counts over the whole record it is given, so a result of 1 also says the clip did not play
// earlier in the test.
std::size_t Count(const std::vector<AudioEvent>& record, AudioEvent::Kind kind, std::string_view clip) {
    return static_cast<std::size_t>(std::count_if(
        record.begin(), record.end(), [&](const AudioEvent& e) { return e.kind == kind && e.clip == clip; }));
}

// Averages two opposite corners, which gives the true middle wherever the object's pivot sits.
Vec2 CentreOf(const GameObject& o) {
    auto c = o.transform().GetWorldCorners();
    return {(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
}

// The id must be one of those in kRoutes, as the search result is dereferenced without a check.
const Route& RouteOf(std::string_view id) {
    return *std::find_if(kRoutes.begin(), kRoutes.end(), [&](const Route& r) { return r.id == id; });
}

class UIMazeSceneTest : public ::testing::Test {
protected:
    engine::testing::Harness h{1920, 1080};

    // Scene names must be registered before a scene can be loaded by name. The frame after the
    // load runs before any test looks at the screen.
    void SetUp() override {
        scenes::RegisterScenes();
        ASSERT_TRUE(h.LoadScene(scenes::kUIMazeScene));
        h.Step(kDt);
    }

    // The canvas is 1920 x 1080 units on this screen, one unit a pixel.
    static Vec2 Screen(Vec2 canvas) { return canvas + Vec2{960, 540}; }

    // Friends are found by object name, the prefix plus the route's id, and the object must exist.
    // The places follow the same pattern with their own prefix.
    MazeDrawer* Handle(std::string_view id) const {
        return GameObject::Find("Mulai_" + std::string(id))->GetComponent<MazeDrawer>();
    }
    GameObject* Goal(std::string_view id) const { return GameObject::Find("Tujuan_" + std::string(id)); }
    GameObject* Popup() const { return GameObject::Find("Popup"); }
    // Gives an empty string when no popup is open, so a missing popup shows as a wrong title
    // instead of a null dereference.
    std::string PopupTitle() const {
        GameObject* p = Popup();
        return p ? p->transform().Find("Judul")->gameObject().GetComponent<TextLabel>()->text() : "";
    }
    // A heart counts as full only while its alpha is exactly 1. The name check leaves out other
    // images under the same parent.
    int FullHearts() const {
        int n = 0;
        for (auto* heart : GameObject::Find("Nyawa")->GetComponentsInChildren<Image>()) {
            if (heart->gameObject().name == "Hati" && heart->color().a == 1) ++n;
        }
        return n;
    }

    // Presses on the friend and moves the finger one frame per point, then lets go at the last.
    void Draw(const std::vector<Vec2>& canvasPoints) {
        // The press has a frame to itself, so the friend is taken hold of before the finger first
        // moves. The release repeats the last point and so adds no new position.
        h.Press(Screen(canvasPoints.front()));
        h.Step(kDt);
        for (std::size_t i = 1; i < canvasPoints.size(); ++i) {
            h.Move(Screen(canvasPoints[i]));
            h.Step(kDt);
        }
        h.Release(Screen(canvasPoints.back()));
        h.Step(kDt);
    }
    // From a friend through every door to the place on row `goalRow`.
    static std::vector<Vec2> Path(int handleRow, int goalRow) { return WayThroughTheDoors(handleRow, goalRow); }
    // Takes both rows from the same route, so the line ends at the friend's own place. Tests of a
    // wrong place mix the rows of two routes instead.
    void DrawHome(std::string_view id) { Draw(Path(RouteOf(id).handleRow, RouteOf(id).goalRow)); }
    // The ASSERT leaves only this helper when the object is missing; the calling test goes on and
    // its next checks run.
    void Tap(std::string_view objectName) {
        GameObject* o = GameObject::Find(objectName);
        ASSERT_NE(o, nullptr) << objectName;
        h.Tap(CentreOf(*o));
        h.Step(kDt);
        h.Step(kDt);
    }
};

TEST_F(UIMazeSceneTest, OpensWithFourFriendsTheirPlacesFullHeartsAndTheSpokenHint) {
    ASSERT_TRUE(MazeGameManager::Instance);
    EXPECT_EQ(MazeGameManager::Instance->totalTargets, 4);
    EXPECT_EQ(MazeGameManager::Instance->GetMaxLives(), 3);
    for (const Route& r : kRoutes) {
        SCOPED_TRACE(std::string(r.id));
        ASSERT_NE(Handle(r.id), nullptr);
        EXPECT_EQ(Handle(r.id)->activityId, r.id);
        ASSERT_NE(Goal(r.id), nullptr);
        EXPECT_EQ(Goal(r.id)->GetComponent<MazeGoal>()->goalId, r.id);
        EXPECT_EQ(Goal(r.id)->transform().Find("Nama")->gameObject().GetComponent<TextLabel>()->text(), r.goalName);
        EXPECT_FALSE(Goal(r.id)->transform().Find("Selesai")->gameObject().activeSelf());
    }
    EXPECT_EQ(FullHearts(), 3);
    EXPECT_EQ(Popup(), nullptr);
    EXPECT_EQ(GameObject::Find("HintText")->GetComponent<TextLabel>()->text(),
              "Tarik garis dari tiap teman ke tempat yang warnanya sama. Jangan kena dinding, ya!");
    // Exactly one, so a hint started twice while the scene opens would fail as well as one that
    // never starts.
    EXPECT_EQ(std::count_if(h.audio().begin(), h.audio().end(),
                            [](const AudioEvent& e) { return e.kind == AudioEvent::Kind::Play && e.source == "Hint"; }),
              1);
    EXPECT_TRUE(GameObject::Find("Kembali"));
}

TEST_F(UIMazeSceneTest, AFriendDrawnToItsPlaceStaysWithItsLineAndAStar) {
    DrawHome("bima");
    EXPECT_TRUE(Handle("bima")->isLocked);
    EXPECT_TRUE(Goal("bima")->transform().Find("Selesai")->gameObject().activeSelf());
    EXPECT_EQ(Count(h.audio(), AudioEvent::Kind::OneShot, "Benar"), 1u);
    EXPECT_EQ(Popup(), nullptr) << "no popup before the last friend";
    // Time passes before the line is looked at, so the check covers a line that stays, not one
    // that is still there only for a moment.
    h.Advance(2.0, kDt);
    const Ref<GameObject>& line = Handle("bima")->currentLineObject();
    ASSERT_TRUE(line);
    // A path of n points sends one press and n - 1 moves, and neither the press nor the release
    // may add a point to the line.
    EXPECT_EQ(line->GetComponent<UIMazeLine>()->points.size(), Path(0, 2).size() - 1)
        << "every point the finger moved to (the press itself is not one)";
    EXPECT_EQ(FullHearts(), 3);
}

TEST_F(UIMazeSceneTest, AWallStopsTheLineAndSaysSoAndCobaLagiClosesThePopup) {
    // Runs straight along the row instead of through a door, so it meets a wall before x = -300.
    // Draw still lets go afterwards, and that release must not replace the wall's popup with the
    // one for stopping short, nor play the sound again.
    Draw({{kHandleX, kRows[0]}, {-560, kRows[0]}, {-300, kRows[0]}});
    EXPECT_EQ(PopupTitle(), "Yah, kena dinding!");
    EXPECT_EQ(Count(h.audio(), AudioEvent::Kind::OneShot, "Ups"), 1u);
    EXPECT_EQ(FullHearts(), 3) << "a wall costs no heart";
    EXPECT_FALSE(Handle("bima")->isLocked);
    Tap("CobaLagi");
    EXPECT_EQ(Popup(), nullptr);
}

TEST_F(UIMazeSceneTest, LettingGoBeforeThePlaceSaysItIsNotThereYet) {
    // Turns in the open strip at x = -560 and lets go there, touching neither a wall nor a place,
    // so the release alone brings up the popup.
    Draw({{kHandleX, kRows[1]}, {-560, kRows[1]}, {-560, 100}});
    EXPECT_EQ(PopupTitle(), "Belum sampai!");
    EXPECT_EQ(FullHearts(), 3);
}

TEST_F(UIMazeSceneTest, AWrongPlaceCostsAHeartAndOkeClosesThePopup) {
    // The path goes properly through the doors, so the only mistake is the place it ends at.
    Draw(Path(RouteOf("bima").handleRow, RouteOf("tara").goalRow));
    EXPECT_EQ(PopupTitle(), "Coba lagi, ya!");
    EXPECT_EQ(FullHearts(), 2);
    EXPECT_FALSE(Handle("bima")->isLocked);
    Tap("Oke");
    EXPECT_EQ(Popup(), nullptr);
}

TEST_F(UIMazeSceneTest, TheLastHeartOffersOnlyStartingAgain) {
    // No popup is tapped between the draws, yet each must still cost a heart: 3, 2, 1, 0.
    for (int i = 0; i < 3; ++i) Draw(Path(RouteOf("kucing").handleRow, RouteOf("bebek").goalRow));
    EXPECT_EQ(FullHearts(), 0);
    EXPECT_EQ(PopupTitle(), "Yah, nyawamu habis!");
    EXPECT_EQ(GameObject::Find("CobaLagi"), nullptr);
    // The screen's own restart button is named alike; the popup's is the one inside it.
    GameObject* restart = &Popup()->transform().Find("MulaiLagi")->gameObject();
    ASSERT_TRUE(restart->activeInHierarchy());
    // Tapped through the pointer found inside the popup, since a lookup by name could return the
    // screen's own button.
    h.Tap(CentreOf(*restart));
    h.Step(kDt);
    h.Step(kDt);
    EXPECT_EQ(Popup(), nullptr);
    EXPECT_EQ(FullHearts(), 3);
    // After a restart a correct line must lock its friend again, which shows that the game is
    // running and not just that the hearts were refilled.
    DrawHome("kucing");
    EXPECT_TRUE(Handle("kucing")->isLocked) << "the places count again";
}

TEST_F(UIMazeSceneTest, AllFourHomeWinsWithACelebrationAndMainLagiStartsOver) {
    for (const Route& r : kRoutes) DrawHome(r.id);
    EXPECT_EQ(PopupTitle(), "Hebat!");
    EXPECT_NE(GameObject::FindObjectOfType<scenes::Celebration>(), nullptr);
    Tap("MainLagi");
    EXPECT_EQ(Popup(), nullptr);
    // Starting over has to undo three separate things for each friend: the lock, the drawn line
    // and the star on its place.
    for (const Route& r : kRoutes) {
        EXPECT_FALSE(Handle(r.id)->isLocked) << r.id;
        EXPECT_FALSE(Handle(r.id)->currentLineObject()) << r.id;
        EXPECT_FALSE(Goal(r.id)->transform().Find("Selesai")->gameObject().activeSelf()) << r.id;
    }
}

TEST_F(UIMazeSceneTest, MulaiLagiClearsTheMazeInTheMiddleOfAGame) {
    DrawHome("tara");
    // With one friend home and one heart lost, the restart has both progress and hearts to reset.
    // The assertion on 2 hearts proves there was something to restore.
    Draw(Path(RouteOf("bima").handleRow, RouteOf("bebek").goalRow));
    ASSERT_EQ(FullHearts(), 2);
    Tap("MulaiLagi");
    EXPECT_EQ(Popup(), nullptr);
    EXPECT_EQ(FullHearts(), 3);
    EXPECT_FALSE(Handle("tara")->isLocked);
    EXPECT_FALSE(Handle("tara")->currentLineObject());
}

TEST_F(UIMazeSceneTest, KembaliGoesBackToTheMenu) {
    Tap("Kembali");
    h.Step(kDt);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "MainMenu");
}

// Every control, friend, place and popup button lies wholly on screen at 4:3, 16:10 and 16:9.
TEST(UIMazeSceneLayout, EverythingATapNeedsIsOnScreenAtEveryShape) {
    for (Vec2 size : {Vec2{800, 600}, Vec2{1280, 800}, Vec2{1920, 1080}}) {
        SCOPED_TRACE(std::to_string(static_cast<int>(size.x)) + "x" + std::to_string(static_cast<int>(size.y)));
        // A new harness for each size, so every layout is made from scratch at that shape and not
        // resized from the one before.
        engine::testing::Harness h(static_cast<int>(size.x), static_cast<int>(size.y));
        scenes::RegisterScenes();
        ASSERT_TRUE(h.LoadScene(scenes::kUIMazeScene));
        h.Step(kDt);
        // Open a popup, so its buttons are checked too.
        MazeGameManager::Instance->CheckWallHit(nullptr);
        // The popup needs a frame before its buttons are collected and measured.
        h.Step(kDt);
        std::vector<GameObject*> targets;
        for (auto* b : GameObject::FindObjectsOfType<Button>()) targets.push_back(&b->gameObject());
        for (auto* d : GameObject::FindObjectsOfType<MazeDrawer>()) targets.push_back(&d->gameObject());
        for (auto* g : GameObject::FindObjectsOfType<MazeGoal>()) targets.push_back(&g->gameObject());
        // Four friends and four places make eight, which leaves at least four buttons. Without
        // this floor, a search that found nothing would pass the loop below unnoticed.
        EXPECT_GE(targets.size(), 12u);
        for (GameObject* o : targets) {
            auto c = o->transform().GetWorldCorners();
            // Corner 0 carries the smallest x and y and corner 2 the largest, so these four checks
            // cover the whole rectangle. No tolerance is given.
            EXPECT_GE(c[0].x, 0) << o->name;
            EXPECT_GE(c[0].y, 0) << o->name;
            EXPECT_LE(c[2].x, size.x) << o->name;
            EXPECT_LE(c[2].y, size.y) << o->name;
        }
    }
}

}  // namespace
