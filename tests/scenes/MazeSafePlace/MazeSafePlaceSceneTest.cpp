// The safe-place screen played through as a child would: the spoken hint and the officer's guide,
// the thumb on the stick (or the arrow keys), a warning at each wrong place, the win on the hill,
// the win panel and its replay.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Backends/Headless/Harness.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/RectTransform.h"
#include "engine/Media/AudioClip.h"
#include "engine/Media/AudioSource.h"
#include "engine/Platform/SceneManager.h"
#include "engine/UI/Button.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Image.h"
#include "engine/UI/TextLabel.h"
#include "Scripts/Dialog/DialogData.h"
#include "Scripts/Dialog/DialogManager.h"
#include "Scripts/Events/GameEventManager.h"
#include "Scripts/MiniGames/MazeSpline/MazeGameController.h"
#include "Scripts/MiniGames/MazeSpline/VirtualJoystick.h"
#include "scenes/MazeSafePlace/MazeSafePlaceScene.h"
#include "scenes/SceneList.h"
#include "scenes/SceneNames.h"
#include "scenes/content/DialogContent.h"

namespace {

using namespace engine;
using Pelomar::MiniGames::MazeSpline::MazeGameController;
using Pelomar::MiniGames::MazeSpline::VirtualJoystick;

// Loads the scene in a headless harness, feeds it simulated touches and keys, steps time in fixed
// frames and checks what the player would then see and hear. The fixture finds the controller and,
// from its parent, reaches the rest of the screen by path, so the tests read live objects. Input
// goes in through the harness and the helpers step frames after it, because the checks look at the
// state those frames leave behind. Wins arrive separately, through a static event that the fixture
// collects into a list. The layout test stands apart and builds its own harness for each screen
// size.
constexpr double kDt = 1.0 / 64;

// Corners 0 and 2 lie diagonally opposite, so their average is the middle wherever the pivot is:
// (100, 50) and (300, 150) give (200, 100). The result is used directly as a touch position.
Vec2 CentreOf(const RectTransform& t) {
    const auto c = t.GetWorldCorners();
    return {(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
}

class MazeSafePlaceSceneTest : public ::testing::Test {
protected:
    engine::testing::Harness h{1920, 1080};
    // Ids of the games won since SetUp, in order. Nothing clears the list during a test, so after
    // a replay it holds the wins of both rounds.
    std::vector<std::string> wins;

    // Registration comes first because LoadScene is given just a name. If the load fails, the
    // assertion leaves SetUp early and GoogleTest skips the test body.
    void SetUp() override {
        scenes::RegisterScenes();
        ASSERT_TRUE(h.LoadScene(scenes::kMazeSafePlaceScene));
        h.Step(kDt);
        Pelomar::Events::GameEventManager::OnMiniGameSuccess.Subscribe(
            this, [this](const std::string& id) { wins.push_back(id); });
    }
    // The event is static and outlives the fixture, while the handler captures this. Left
    // subscribed, it would write a later win into a destroyed list.
    void TearDown() override { Pelomar::Events::GameEventManager::OnMiniGameSuccess.Unsubscribe(this); }

    MazeGameController* Game() const { return GameObject::FindObjectOfType<MazeGameController>(); }
    // The controller sits directly under the canvas object, so its parent is the root from which
    // the paths in these tests start.
    RectTransform& Root() const { return Game()->gameObject().parent()->transform(); }
    // The celebration check reads this pointer as present or absent. Label and the checks that
    // dereference it need a path that exists.
    RectTransform* At(std::string_view path) const { return Root().Find(path); }
    TextLabel* Label(std::string_view path) const { return At(path)->gameObject().GetComponent<TextLabel>(); }
    RectTransform& Child() const { return *Game()->character; }
    const std::string& Said() const { return Label("Dialog/DialogPanel/Box/Text")->text(); }
    const std::string& Speaker() const { return Label("Dialog/DialogPanel/Box/Name")->text(); }
    float Scale() const { return Root().gameObject().GetComponent<Canvas>()->scaleFactor; }

    // The reference points into the controller's own list, so it holds as long as that list is not
    // changed.
    const MazeGameController::MazeTarget& Place(std::string_view label) const {
        for (const auto& t : Game()->targets) {
            if (t.label == label) return t;
        }
        // A reference cannot be empty, so an unknown label throws, and GoogleTest reports the
        // exception as a failure of the running test.
        throw std::runtime_error("no such place");
    }
    // World positions grow with the canvas scale, while a place's radius is in canvas units, so
    // the distance is divided by the scale before the two are compared. At a scale of 0.5, 60
    // apart in the world is 120 here.
    float DistanceTo(const MazeGameController::MazeTarget& t) const {
        const Vec3 a = Child().position();
        const Vec3 b = t.zone->position();
        return Vec2::Distance({a.x, a.y}, {b.x, b.y}) / Scale();
    }

    // A thumb on the stick, pushed toward the place each frame, until the child reaches it (or
    // the time runs out). Released at the end.
    bool WalkTo(const MazeGameController::MazeTarget& t, int maxFrames = 64 * 6) {
        const Vec2 pad = CentreOf(*At("Joystick"));
        // The press gets a frame of its own in the middle of the stick, so the thumb is already
        // down when the dragging starts.
        h.Press(pad, 0);
        h.Step(kDt);
        bool there = false;
        for (int i = 0; i < maxFrames && !there; ++i) {
            const Vec3 a = Child().position();
            const Vec3 b = t.zone->position();
            // Worked out again each frame from where the child is now, so the walk keeps aiming at
            // the place even if the child strays from the straight line.
            const Vec2 way = Vec2{b.x - a.x, b.y - a.y}.normalized();
            // Normalizing keeps the push equally strong however near the place is. The 90 is in
            // canvas units and the scale turns it into screen pixels: 45 at a scale of 0.5.
            h.Move(pad + way * 90 * Scale(), 0);
            h.Step(kDt);
            // Measured after the step, so it includes this frame's movement. The default of 384
            // frames gives up after six simulated seconds and returns false.
            there = DistanceTo(t) <= t.radius;
        }

        // The release and one more frame leave the stick at rest for the next walk, and give the
        // callers a frame after arrival before they check the dialogue and the wins.
        h.Release(CentreOf(*At("Joystick")), 0);
        h.Step(kDt);
        return there;
    }
    void TapAt(Vec2 p) {
        h.Tap(p);
        h.Step(kDt);
        h.Step(kDt);
    }
    // Taps on the dialogue box until the dialogue is over.
    void TapThroughDialogue() {
        GameObject& panel = At("Dialog/DialogPanel")->gameObject();
        // The cap of 30 taps ends the loop if the box stays open. Reaching it is not reported
        // here; the caller's check for the win panel fails instead.
        for (int i = 0; i < 30 && panel.activeInHierarchy(); ++i) TapAt(CentreOf(*At("Dialog/DialogPanel/Box")));
    }
};

TEST_F(MazeSafePlaceSceneTest, OpensWithTheTownTheStickAndOneSafePlace) {
    MazeGameController* game = Game();
    ASSERT_TRUE(game);
    EXPECT_TRUE(game->character && game->bounds && game->dialogManager && game->guideDialog);
    EXPECT_EQ(game->bounds.get(), At("Peta"));
    EXPECT_FALSE(game->dialogManager->playOnStart);
    EXPECT_TRUE(game->playGuideOnStart);
    EXPECT_EQ(game->miniGameId, "MazeSafePlace");

    auto* stick = At("Joystick")->gameObject().GetComponent<VirtualJoystick>();
    ASSERT_TRUE(stick);
    EXPECT_EQ(game->joystick.get(), stick);
    // The pad has to take the hit itself: the helpers press its middle, and the controller reads
    // the stick component that sits on it.
    EXPECT_TRUE(At("Joystick")->gameObject().GetComponent<Image>()->raycastTarget);
    EXPECT_FALSE(At("Joystick/Knob")->gameObject().GetComponent<Image>()->raycastTarget) << "the knob takes no hits";
    EXPECT_EQ(stick->handle.get(), At("Joystick/Knob"));

    ASSERT_EQ(game->targets.size(), 4u);
    int safe = 0;
    for (const auto& t : game->targets) {
        SCOPED_TRACE(t.label);
        safe += t.isSafe ? 1 : 0;
        ASSERT_TRUE(t.zone && t.dialog);
        // With a radius of 80 the child must start more than 180 units away. The extra 100 is a
        // quarter second's walk at the speed measured with the arrow keys, so no place is set off
        // before the player moves.
        EXPECT_GT(DistanceTo(t), t.radius + 100) << "the child starts away from every place";
        EXPECT_TRUE(At("Peta")->ContainsWorldPoint({t.zone->position().x, t.zone->position().y}));
        // The officer says why: every warning and the win are his, voiced.
        EXPECT_EQ(t.dialog->lines.front().SpeakerName(), "Petugas");
        for (const auto& line : t.dialog->lines) EXPECT_TRUE(line.voiceOver) << line.text;
    }
    EXPECT_EQ(safe, 1);
    EXPECT_TRUE(Place("Titik Kumpul").isSafe);
    EXPECT_FALSE(At("PanelMenang")->gameObject().activeSelf());
    EXPECT_FALSE(At("Dialog/DialogPanel")->gameObject().activeSelf());
    EXPECT_EQ(Label("Hint/HintText")->text(), "Geser tombol bulat untuk berjalan ke tempat yang aman dari banjir.");
    for (const auto& line : h.log()) EXPECT_NE(line.level, LogLevel::Error) << line.text;
}

TEST_F(MazeSafePlaceSceneTest, TheOfficerGivesTheGuideOnceTheHintHasBeenSaid) {
    auto* hintVoice = At("Hint")->gameObject().GetComponent<AudioSource>();
    ASSERT_TRUE(hintVoice && hintVoice->clip);
    // Together with the half second below, this sets a window: the guide must open between about
    // 0.25 and 0.75 seconds after the length of the clip has passed. A change to its delay has to
    // stay inside that.
    h.Advance(hintVoice->clip->length() + 0.25, kDt);
    EXPECT_FALSE(At("Dialog/DialogPanel")->gameObject().activeSelf()) << "not over the hint's voice";
    h.Advance(0.5, kDt);
    ASSERT_TRUE(At("Dialog/DialogPanel")->gameObject().activeSelf());
    EXPECT_EQ(Speaker(), "Petugas");
    EXPECT_EQ(Said(), Game()->guideDialog->lines.front().text);
    // The child can walk while the officer speaks.
    const Vec2 before = Child().anchoredPosition;
    h.Hold(Key::Right);
    h.Advance(0.25, kDt);
    h.Lift(Key::Right);
    // A quarter second is 16 frames of 1/64, so 100 units means 6.25 a frame or 400 a second.
    // Since 1/64 is exact in binary, the tolerance is there for rounding in the position.
    EXPECT_NEAR(Child().anchoredPosition.x - before.x, 100, 1e-2f);
}

TEST_F(MazeSafePlaceSceneTest, EveryWrongPlaceWarnsWhyAndTheChildWalksOn) {
    const Vec2 home = Child().anchoredPosition;
    const char* const wrongPlaces[] = {"Tepi Sungai", "Pohon Besar", "Pantai"};
    for (const char* name : wrongPlaces) {
        SCOPED_TRACE(name);
        // From home each time, once the last warning's cooldown is over.
        Child().anchoredPosition = home;
        h.Advance(1.6, kDt);
        const auto& place = Place(name);
        ASSERT_TRUE(WalkTo(place));
        EXPECT_EQ(Speaker(), "Petugas");
        EXPECT_EQ(Said(), place.dialog->lines.front().text);
        EXPECT_TRUE(At("Peta/Peringatan/Tanda")->gameObject().activeSelf()) << "a sign over the child";
        const auto& audio = h.audio();
        EXPECT_TRUE(std::any_of(audio.begin(), audio.end(), [](const AudioEvent& e) {
            return e.kind == AudioEvent::Kind::OneShot && e.source == "Permainan";
        })) << "a soft sound";
        // A warning must neither end the round nor report a win, or the walk to the next place
        // would test a finished game.
        EXPECT_FALSE(Game()->finished());
        EXPECT_TRUE(wins.empty());
    }
    // The child leaves the beach before the wait, so that standing there cannot bring a new
    // warning while the sign is expected to go.
    Child().anchoredPosition = home;
    h.Advance(2, kDt);
    EXPECT_FALSE(At("Peta/Peringatan/Tanda")->gameObject().activeSelf()) << "the sign goes by itself";
}

TEST_F(MazeSafePlaceSceneTest, TheHillWinsAndMainLagiStartsAgainFromHome) {
    const Vec2 home = Child().anchoredPosition;
    ASSERT_TRUE(WalkTo(Place("Titik Kumpul")));
    EXPECT_TRUE(Game()->finished());
    // Comparing the whole list catches a doubled event as well as a missing one.
    EXPECT_EQ(wins, (std::vector<std::string>{"MazeSafePlace"}));
    EXPECT_TRUE(At("Celebration")) << "a celebration on the win";
    EXPECT_EQ(Said(), Place("Titik Kumpul").dialog->lines.front().text);
    EXPECT_FALSE(At("PanelMenang")->gameObject().activeSelf()) << "the win dialogue comes first";

    // A late guide never cuts the win dialogue off.
    h.Advance(5, kDt);
    EXPECT_EQ(Said(), Place("Titik Kumpul").dialog->lines.front().text);

    TapThroughDialogue();
    ASSERT_TRUE(At("PanelMenang")->gameObject().activeSelf());
    TapAt(CentreOf(*At("PanelMenang/Kartu/MainLagi")));
    EXPECT_FALSE(At("PanelMenang")->gameObject().activeSelf());
    EXPECT_EQ(Child().anchoredPosition, home) << "back home before the reset";
    EXPECT_FALSE(Game()->finished());
    h.Advance(1, kDt);
    // No input is given during that second. A child still standing on the hill when the round
    // reopens would win at once and make the count 2.
    EXPECT_EQ(wins.size(), 1u) << "no second win from where the first one ended";
    EXPECT_EQ(SceneManager::GetActiveScene().name, scenes::kMazeSafePlaceScene);
    ASSERT_TRUE(WalkTo(Place("Titik Kumpul")));
    EXPECT_EQ(wins.size(), 2u);
}

TEST_F(MazeSafePlaceSceneTest, ArrowKeysSteerWhileTheStickRestsAndTheStickWinsWhenBothAre) {
    const Vec2 start = Child().anchoredPosition;
    h.Hold(Key::Up);
    h.Advance(0.25, kDt);
    EXPECT_NEAR(Child().anchoredPosition.y - start.y, 100, 1e-2f);
    // A thumb on the stick pushing left, the key still held: the stick steers.
    const Vec2 pad = CentreOf(*At("Joystick"));
    // The thumb lands already off the middle, so the press alone is a push to the left, with no
    // drag.
    h.Press(pad + Vec2{-90, 0} * Scale(), 0);
    h.Step(kDt);
    // The baseline is read a frame after the press, which leaves out the frame where steering
    // passes from the key to the stick. A last upward step there would upset the zero expected
    // below.
    const Vec2 then = Child().anchoredPosition;
    h.Advance(0.25, kDt);
    EXPECT_NEAR(Child().anchoredPosition.x - then.x, -100, 1e-2f);
    // No rise while moving 100 to the left shows that the stick replaces the key; adding the two
    // would also carry the child up.
    EXPECT_NEAR(Child().anchoredPosition.y - then.y, 0, 1e-2f);
    EXPECT_LT(Child().localScale.x, 0) << "faces the way it walks";
    h.Release(pad, 0);
    h.Lift(Key::Up);
    h.Step(kDt);
}

TEST_F(MazeSafePlaceSceneTest, BackButtonGoesToTheMenu) {
    TapAt(CentreOf(*At("Kembali")));
    // Three seconds, or 192 frames, leave time for the scene change to finish before the active
    // scene is read.
    h.Advance(3, kDt);
    EXPECT_EQ(SceneManager::GetActiveScene().name, scenes::kMainMenuScene);
}

// Every control fully on screen, and the dialogue box and the map clear of the stick, on a 4:3
// tablet, a 16:10 laptop and a 16:9 phone.
TEST(MazeSafePlaceLayoutTest, ControlsStayOnScreenAndUncoveredAtEveryShape) {
    struct Size {
        int w, h;
    };
    for (Size s : {Size{800, 600}, Size{1280, 800}, Size{1920, 1080}}) {
        SCOPED_TRACE(std::to_string(s.w) + "x" + std::to_string(s.h));
        // Declared inside the loop, so each size has its own harness and the last one is destroyed
        // before the next is built.
        engine::testing::Harness h{s.w, s.h};
        scenes::RegisterScenes();
        ASSERT_TRUE(h.LoadScene(scenes::kMazeSafePlaceScene));
        h.Step(kDt);
        RectTransform& root = GameObject::FindObjectOfType<MazeGameController>()->gameObject().parent()->transform();
        // Both panels are closed when the scene opens. They are shown by hand and given a frame,
        // so that their buttons and box are laid out before the corners are read.
        root.Find("PanelMenang")->gameObject().SetActive(true);
        root.Find("Dialog/DialogPanel")->gameObject().SetActive(true);
        h.Step(kDt);
        // Half a pixel of slack absorbs rounding from scaling: on an 800 wide screen a right edge
        // at 800.4 passes and one at 800.6 fails.
        auto onScreen = [&](const RectTransform& t, const std::string& what) {
            const auto c = t.GetWorldCorners();
            EXPECT_GE(c[0].x, -0.5f) << what;
            EXPECT_GE(c[0].y, -0.5f) << what;
            EXPECT_LE(c[2].x, s.w + 0.5f) << what;
            EXPECT_LE(c[2].y, s.h + 0.5f) << what;
        };
        for (auto* b : root.gameObject().GetComponentsInChildren<Button>()) onScreen(b->transform(), b->gameObject().name);
        for (const char* part : {"Joystick", "Peta", "Dialog/DialogPanel/Box", "Hint"}) onScreen(*root.Find(part), part);
        // Two rectangles are apart when one ends before the other begins on either axis. Touching
        // counts as apart: spans of 0 to 100 and 100 to 200 pass, while 0 to 100 and 90 to 200
        // pass only if the heights are clear of each other.
        auto apart = [](const RectTransform& a, const RectTransform& b) {
            const auto p = a.GetWorldCorners();
            const auto q = b.GetWorldCorners();
            return p[2].x <= q[0].x || q[2].x <= p[0].x || p[2].y <= q[0].y || q[2].y <= p[0].y;
        };
        const RectTransform& pad = *root.Find("Joystick");
        EXPECT_TRUE(apart(pad, *root.Find("Dialog/DialogPanel/Box")));
        EXPECT_TRUE(apart(pad, *root.Find("Peta")));
        EXPECT_TRUE(apart(*root.Find("Kembali"), *root.Find("Peta")));
        EXPECT_TRUE(apart(*root.Find("Kembali"), *root.Find("Hint")));
        EXPECT_TRUE(apart(*root.Find("Hint"), *root.Find("Peta")));
    }
}

}  // namespace
