// The follow-the-officer screen played as a child would: listening first, tapping the footprints
// to the tent, a miss, starting again, the win panel and the way back.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "engine/Backends/Headless/Harness.h"
#include "tests/support/GameHarness.h"
#include "engine/Core/GameObject.h"
#include "engine/Platform/SceneManager.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/Core/RectTransform.h"
#include "engine/UI/TextLabel.h"
#include "Scripts/MiniGames/FootprintStep.h"
#include "Scripts/MiniGames/IkutiPetugasManager.h"
#include "scenes/Celebration.h"
#include "scenes/IkutiPetugas/IkutiPetugasScene.h"
#include "scenes/SceneNames.h"

namespace {

using namespace engine;

// Exact in binary, so the loops below can count seconds in steps: 64 steps make one.
constexpr double kDt = 1.0 / 64;

// An upright rectangle with x0 <= x1 and y0 <= y1, as BoxOf builds it. The comparisons are strict,
// so boxes that only share an edge do not overlap: 0 to 10 and 10 to 20 fail at 10 < 10.
struct Box {
    float x0, y0, x1, y1;
    bool Overlaps(const Box& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
};

// Starts at one corner and grows to take in the others, so the order of the corners does not
// matter and a turned shape gets the upright box around it. Children that stick out are not
// included.
Box BoxOf(const RectTransform& t) {
    const auto c = t.GetWorldCorners();
    Box b{c[0].x, c[0].y, c[0].x, c[0].y};
    for (const Vec3& p : c) {
        b.x0 = std::min(b.x0, p.x);
        b.y0 = std::min(b.y0, p.y);
        b.x1 = std::max(b.x1, p.x);
        b.y1 = std::max(b.y1, p.y);
    }
    return b;
}

Vec2 CentreOf(const RectTransform& t) {
    const Box b = BoxOf(t);
    return {(b.x0 + b.x1) / 2, (b.y0 + b.y1) / 2};
}

// Drives the screen without being a fixture itself, so the scene tests can inherit it at one size
// while the layout test builds a new one each round. An ASSERT in a helper ends only that helper;
// the calling test goes on.
class IkutiPetugasScreen {
public:
    IkutiPetugasScreen(int w, int h) : h_(w, h) {
        // Must come before Open, since the path is laid while the scene loads; a fixed seed makes
        // a failure repeatable.
        h_.Seed(2024);
    }
    engine::testing::Harness& h() { return h_; }

    // Leaves the screen at its very start: the hint is running and the game object is still
    // inactive.
    void Open() {
        ASSERT_TRUE(h_.LoadScene(scenes::kIkutiPetugasScene));
        h_.Step(kDt);
    }

    // Found by name on each call, so the helpers also work on the screen that "Main lagi" loads.
    RectTransform& Root() const {
        return GameObject::Find(std::string(scenes::kIkutiPetugasScene))->transform();
    }
    RectTransform* At(std::string_view path) const { return Root().Find(path); }
    TextLabel* Label(std::string_view path) const { return At(path)->gameObject().GetComponent<TextLabel>(); }
    GameObject& Panel() const { return At("Dialog/DialogPanel")->gameObject(); }
    // Goes by path because Permainan is inactive until the hint has been said, and tests read its
    // path length before that.
    IkutiPetugasManager* Game() const { return At("Permainan")->gameObject().GetComponent<IkutiPetugasManager>(); }
    // Valid for 0 up to TotalLangkah() - 1. The pointer is borrowed and ends with the scene.
    FootprintStep* Step(int i) const { return Game()->jejak[static_cast<std::size_t>(i)].get(); }

    void TapAt(Vec2 p) {
        h_.Tap(p);
        h_.Step(kDt);
        h_.Step(kDt);
    }
    void TapStep(int i) { TapAt(CentreOf(Step(i)->transform())); }
    // Listens until the officer has finished speaking (his lines go on by themselves).
    void Listen() {
        // Waits at most 64 * 30 = 1920 steps, or 30 seconds, and stops as soon as the panel
        // closes. If the panel is not open yet it returns at once, so call it only after the line
        // has begun.
        for (int i = 0; i < 64 * 30 && Panel().activeInHierarchy(); ++i) h_.Step(kDt);
        ASSERT_FALSE(Panel().activeInHierarchy());
    }
    // The hint is spoken, then the officer introduces himself; the child listens to both.
    void OpenAndListen() {
        Open();
        // Up to 640 steps, or ten seconds, for the hint to end and the game object to wake.
        for (int i = 0; i < 64 * 10 && !Game()->gameObject().activeSelf(); ++i) h_.Step(kDt);
        ASSERT_TRUE(Game()->gameObject().activeSelf());
        // Gives the woken game a step to open the dialogue; otherwise Listen might find the panel
        // still closed and not wait.
        h_.Step(kDt);
        Listen();
    }

private:
    pelomar::testing::GameHarness h_;
};

class IkutiPetugasSceneTest : public ::testing::Test, public IkutiPetugasScreen {
protected:
    IkutiPetugasSceneTest() : IkutiPetugasScreen(1920, 1080) {}
};

// Looks at the screen twice: right after opening, when only the hint is there, and 4.5 seconds
// later, when the officer speaks and the first footprint shows.
TEST_F(IkutiPetugasSceneTest, TheHintIsSpokenFirstThenTheOfficerIntroducesHimself) {
    Open();
    EXPECT_EQ(Label("Hint/HintText")->text(), "Ketuk jejak kaki yang hijau untuk mengikuti Petugas.");
    EXPECT_FALSE(Game()->gameObject().activeSelf()) << "the officer waits until the hint has been said";
    EXPECT_FALSE(Panel().activeInHierarchy());
    const int count = Game()->TotalLangkah();
    // The length differs between rounds, from 6 to 8, so the tests ask for it and do not assume
    // one.
    EXPECT_GE(count, 6);
    EXPECT_LE(count, 8);
    for (int i = 0; i < count; ++i) EXPECT_FALSE(Step(i)->gameObject().activeSelf()) << i;

    h().Advance(4.5, kDt);
    ASSERT_TRUE(Game()->gameObject().activeSelf());
    ASSERT_TRUE(Panel().activeInHierarchy());
    EXPECT_EQ(Label("Dialog/DialogPanel/Box/Name")->text(), "Petugas");
    EXPECT_TRUE(At("Dialog/DialogPanel/Box/Portrait")->gameObject().GetComponent<Image>()->sprite());
    EXPECT_EQ(Label("Dialog/DialogPanel/Box/Text")->text(), "Halo, aku Petugas. Ayo ke tempat aman!");
    // Only the first footprint shows, in green, and the tent is not there yet.
    EXPECT_TRUE(Step(0)->gameObject().activeSelf());
    EXPECT_EQ(Step(0)->GetComponent<Image>()->color(), Color(0.3f, 0.9f, 0.4f, 1));
    for (int i = 1; i < count; ++i) EXPECT_FALSE(Step(i)->gameObject().activeSelf()) << i;
    EXPECT_FALSE(At("TempatAman")->gameObject().activeSelf());

    const auto& audio = h().audio();
    auto played = [&](const std::string& clip) {
        return std::any_of(audio.begin(), audio.end(), [&](const AudioEvent& e) {
            // Looks for the name inside the clip's name, so a longer clip name also matches.
            return e.kind == AudioEvent::Kind::Play && e.clip.find(clip) != std::string::npos;
        });
    };
    EXPECT_TRUE(played("ikutipetugas_hint_1"));
    EXPECT_TRUE(played("ikutipetugas_intro_1"));
    // Only errors fail the test; warnings and plain messages are let through.
    for (const auto& line : h().log()) EXPECT_NE(line.level, LogLevel::Error) << line.text;
}

// Plays a whole round, from the first footprint through praise, arrival and win panel to a replay.
// Each stage waits for the officer's line to end before the next begins.
TEST_F(IkutiPetugasSceneTest, FollowingTheFootprintsReachesTheTentWithPraiseOnTheWay) {
    OpenAndListen();
    const int count = Game()->TotalLangkah();
    int praised = 0;
    for (int i = 0; i < count; ++i) {
        TapStep(i);
        // Stops here if a tap did not count, as the later footprints depend on it.
        ASSERT_EQ(Game()->LangkahSelesai(), i + 1) << "step " << i + 1;
        // The officer walks ahead of the child, never on the footprint to tap next.
        if (i + 1 < count) {
            EXPECT_FALSE(BoxOf(At("SosokPetugas")->transform()).Overlaps(BoxOf(Step(i + 1)->transform())));
        }
        // The panel also opens at the end of the path, so a finished game is left out and only
        // praise on the way is counted.
        if (Panel().activeInHierarchy() && !Game()->SudahSelesai()) {
            ++praised;
            EXPECT_EQ(Label("Dialog/DialogPanel/Box/Text")->text(), "Bagus! Ayo terus ikuti aku.");
            // Lets the praise finish and its panel close before the next footprint is tapped.
            Listen();
        }
    }
    // Fits praise after each second step except the last: 6 steps give 5 / 2 = 2, and both 7 and 8
    // give 3.
    EXPECT_EQ(praised, (count - 1) / 2);
    EXPECT_TRUE(At("TempatAman")->gameObject().activeSelf()) << "the tent appears with the last step";
    // The panel has to wait for the arrival line, which is heard below.
    EXPECT_FALSE(At("PanelMenang")->gameObject().activeSelf());

    h().Advance(0.5, kDt);
    EXPECT_NE(Root().gameObject().GetComponentInChildren<scenes::Celebration>(), nullptr);
    ASSERT_TRUE(Panel().activeInHierarchy());
    EXPECT_EQ(Label("Dialog/DialogPanel/Box/Text")->text(), "Hore, kita sampai di tenda pengungsian!");
    Listen();
    ASSERT_TRUE(At("PanelMenang")->gameObject().activeSelf());
    EXPECT_EQ(Label("PanelMenang/Kartu/Judul")->text(), "Hebat!");

    // "Main lagi": a fresh path.
    std::vector<Vec2> before;
    // Copies the positions, because these footprints are gone once the scene is loaded again.
    for (int i = 0; i < count; ++i) before.push_back(Step(i)->transform().anchoredPosition);
    TapAt(CentreOf(*At("PanelMenang/Kartu/MainLagi")));
    h().Advance(3, kDt);
    ASSERT_EQ(SceneManager::GetActiveScene().name, scenes::kIkutiPetugasScene);
    std::vector<Vec2> after;
    // Asks for the length again, since the new path may have more or fewer steps than count.
    for (int i = 0; i < Game()->TotalLangkah(); ++i) after.push_back(Step(i)->transform().anchoredPosition);
    // The vectors differ if the length changed or a single footprint moved. The scene's name is
    // the same either way, so this is what shows the new round.
    EXPECT_NE(before, after);
    EXPECT_EQ(Game()->LangkahSelesai(), 0);
    EXPECT_FALSE(At("PanelMenang")->gameObject().activeSelf());
}

// Takes one right step first, so that the last check can tell progress kept from progress lost.
TEST_F(IkutiPetugasSceneTest, AMissGetsASoftSoundAndAGentleHint) {
    OpenAndListen();
    TapStep(0);
    // The sandy square, well away from every footprint.
    TapAt({960, 330});
    ASSERT_TRUE(Panel().activeInHierarchy());
    EXPECT_EQ(Label("Dialog/DialogPanel/Box/Name")->text(), "Petugas");
    EXPECT_EQ(Label("Dialog/DialogPanel/Box/Text")->text(), "Pelan-pelan, ya. Ketuk jejak kaki yang hijau.");
    const auto& audio = h().audio();
    EXPECT_TRUE(std::any_of(audio.begin(), audio.end(), [](const AudioEvent& e) {
        return e.kind == AudioEvent::Kind::OneShot && e.clip == "Ups";
    }));
    // The miss neither counts as a step nor takes one back.
    EXPECT_EQ(Game()->LangkahSelesai(), 1);
}

// Walks two steps, starts over, and then taps the first footprint again to show that the path can
// still be played.
TEST_F(IkutiPetugasSceneTest, UlangiStartsThePathAgainWithTheOfficerBackInFront) {
    OpenAndListen();
    const Vec2 officerAtStart = At("SosokPetugas")->anchoredPosition;
    TapStep(0);
    TapStep(1);
    // The second step brings a line of praise, which must end before the restart button is tapped.
    Listen();
    ASSERT_EQ(Game()->LangkahSelesai(), 2);
    // Shows that the officer really left his place; without this, finding him there after the
    // restart would prove nothing.
    EXPECT_NE(At("SosokPetugas")->anchoredPosition, officerAtStart);

    TapAt(CentreOf(*At("Ulangi")));
    EXPECT_EQ(Game()->LangkahSelesai(), 0);
    EXPECT_EQ(At("SosokPetugas")->anchoredPosition, officerAtStart);
    EXPECT_TRUE(Step(0)->gameObject().activeSelf());
    // The second footprint had been reached before, so it has to be hidden again.
    EXPECT_FALSE(Step(1)->gameObject().activeSelf());
    TapStep(0);
    EXPECT_EQ(Game()->LangkahSelesai(), 1);
}

// Leaves while the hint is still being spoken: the way back must not wait for the officer.
TEST_F(IkutiPetugasSceneTest, KembaliGoesToTheMenu) {
    Open();
    TapAt(CentreOf(*At("Kembali")));
    h().Advance(3, kDt);
    EXPECT_EQ(SceneManager::GetActiveScene().name, scenes::kMainMenuScene);
}

// ------------------------------------------------------------------ every screen shape

struct ScreenCase {
    // Becomes part of the test's name, so it must be unique and made of letters and digits,
    // without spaces.
    const char* name;
    int width, height;
};

// Holds no screen of its own, because each round needs a new one with its own seed.
class IkutiPetugasLayoutTest : public ::testing::TestWithParam<ScreenCase> {};

// Runs five rounds at each of three sizes, 15 screens in all. It measures right after Open, when
// the footprints, the tent and the dialogue panel are still hidden; their places are already set.
TEST_P(IkutiPetugasLayoutTest, EverythingToTapIsOnScreenAndClearOfTheDialogueBox) {
    const ScreenCase& c = GetParam();
    // Several rounds, since every round lays a new path.
    for (int round = 0; round < 5; ++round) {
        IkutiPetugasScreen s(c.width, c.height);
        // Replaces the constructor's seed before the path is laid. Rounds use 100 to 104, so a
        // round number in a failure message leads back to the same path.
        s.h().Seed(static_cast<unsigned>(100 + round));
        s.Open();
        const Box screen{0, 0, static_cast<float>(c.width), static_cast<float>(c.height)};
        // Allows half a pixel on each side for rounding.
        auto inside = [&](const Box& b) {
            return b.x0 >= screen.x0 - 0.5f && b.y0 >= screen.y0 - 0.5f && b.x1 <= screen.x1 + 0.5f &&
                   b.y1 <= screen.y1 + 0.5f;
        };
        // Includes inactive buttons, so the one on the closed win panel is measured too.
        for (Button* b : s.Root().gameObject().GetComponentsInChildren<Button>(true)) {
            EXPECT_TRUE(inside(BoxOf(b->transform()))) << b->gameObject().name << " round " << round;
        }
        const Box dialogBox = BoxOf(*s.At("Dialog/DialogPanel/Box"));
        const std::array<Box, 3> controls{BoxOf(*s.At("Kembali")), BoxOf(*s.At("Ulangi")),
                                          BoxOf(*s.At("Hint/HintSpeaker"))};
        // For things that stand on the map: each must be on the screen, off the dialogue box and
        // off the three controls, or a tap meant for one could land on the other.
        auto clear = [&](const RectTransform& t, const std::string& what) {
            const Box b = BoxOf(t);
            EXPECT_TRUE(inside(b)) << what << " round " << round;
            EXPECT_FALSE(b.Overlaps(dialogBox)) << what << " round " << round;
            for (const Box& control : controls) EXPECT_FALSE(b.Overlaps(control)) << what << " round " << round;
        };
        for (int i = 0; i < s.Game()->TotalLangkah(); ++i) clear(s.Step(i)->transform(), "footprint " + std::to_string(i));
        clear(*s.At("TempatAman"), "tent");
        // Checked by itself, because the tent's box covers only the tent's own rectangle and not
        // its children.
        clear(*s.At("TempatAman/Papan"), "the tent's sign");
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, IkutiPetugasLayoutTest,
                         ::testing::Values(ScreenCase{"fourByThree", 800, 600}, ScreenCase{"sixteenByTen", 1280, 800},
                                           ScreenCase{"sixteenByNine", 1920, 1080}),
                         [](const ::testing::TestParamInfo<ScreenCase>& i) { return std::string(i.param.name); });

}  // namespace
