/*
 * Taps footprints along a path and checks how the current one pulses, what scale and tint a
 * footprint has before, during and after its turn, and what becomes of taps that belong to no
 * step. Each test adjusts the scene in the Build callback, then advances frames. The expected
 * pulse is worked out from the engine's own clock, so it has to be read in the same frame as the
 * scale it is compared with.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "IkutiPetugasFixture.h"

using namespace ikutipetugas_test;
using Status = FootprintStep::Status;

namespace {

class FootprintStepTest : public ::testing::Test {
protected:
    engine::testing::Harness h{1920, 1080};
    PathScene s;

    // Swings around the start scale, not around 1: at strength 0.12 a start of 1.5 ranges from
    // 1.32 to 1.68. It reads the clock when called, so a value taken before a step is stale after
    // it.
    static float Pulse(float start, float strength) {
        return start * (1 + strength * static_cast<float>(std::sin(Time::timeAsDouble() * 2.0)));
    }
};

struct PulseCase {
    const char* name;
    float strength;
    // False for a strength of zero or below. At -0.2 the formula would shrink the footprint, so
    // that case shows that a negative strength means standing still.
    bool pulses;
};

class FootprintPulseTest : public FootprintStepTest, public ::testing::WithParamInterface<PulseCase> {};

TEST_P(FootprintPulseTest, TheCurrentFootprintPulsesOnTheSharedClock) {
    const PulseCase& c = GetParam();
    s.Build(h, 3, [&](PathScene& p) {
        p.manager->dialogIntro = {};
        p.manager->dialogBenar = {};
        for (FootprintStep* f : p.steps) {
            f->transform().localScale = {1.5f, 1.5f, 1};
            f->kuatDenyut = c.strength;
        }
    });
    h.Advance(0.7, kDt);  // a point of the pulse well away from its rest
    const float expected = c.pulses ? Pulse(1.5f, c.strength) : 1.5f;
    EXPECT_NEAR(s.steps[0]->transform().localScale.x, expected, 1e-5);
    EXPECT_NEAR(s.steps[0]->transform().localScale.y, expected, 1e-5);

    s.TapStep(0);
    h.Advance(0.3, kDt);
    // The one done is back at its start scale; the next one picks the pulse up where the clock is,
    // not from the rest.
    EXPECT_EQ(s.steps[0]->transform().localScale, (Vec3{1.5f, 1.5f, 1}));
    // Worked out anew, as the clock has moved on. About one second after a start at zero, sin(2) =
    // 0.91 puts a strength of 0.12 at 1.66; a pulse begun afresh at the tap would only be at 1.60
    // after 0.3 s.
    const float next = c.pulses ? Pulse(1.5f, c.strength) : 1.5f;
    EXPECT_NEAR(s.steps[1]->transform().localScale.x, next, 1e-5);
}

INSTANTIATE_TEST_SUITE_P(Cases, FootprintPulseTest,
                         ::testing::Values(PulseCase{"defaultStrength", 0.12f, true},
                                           PulseCase{"stronger", 0.3f, true},
                                           PulseCase{"zeroStill", 0, false},
                                           PulseCase{"negativeStill", -0.2f, false}),
                         [](const ::testing::TestParamInfo<PulseCase>& i) { return std::string(i.param.name); });

TEST_F(FootprintStepTest, LeavingTheTurnRestoresTheStartScaleMidPulse) {
    s.Build(h, 2, [](PathScene& p) { p.manager->dialogIntro = {}; p.manager->dialogBenar = {}; });
    h.Advance(0.75, kDt);
    // Guards the test itself: close to the rest, a scale of 1 afterwards would prove little. 0.75
    // s adds 1.5 radians, near the peak.
    ASSERT_GT(std::abs(s.steps[0]->transform().localScale.x - 1), 0.05f);
    s.manager->tampilkanSatuPerSatu = false;
    s.manager->UlangiDariAwal();  // still current: the refresh keeps its pulse
    EXPECT_NE(s.steps[0]->transform().localScale.x, 1);
    s.TapStep(0);
    EXPECT_EQ(s.steps[0]->transform().localScale, Vec3::one());
}

TEST_F(FootprintStepTest, AFootprintStoredInactiveTakesItsImageAndScaleWhenFirstNeeded) {
    s.Build(h, 3, [](PathScene& p) {
        p.manager->dialogIntro = {};
        p.manager->dialogBenar = {};
        FootprintStep* f = p.steps[1];
        f->transform().localScale = {2, 2, 1};
        f->gameObject().SetActive(false);
    });
    h.Step(kDt);
    FootprintStep* stored = s.steps[1];
    const Image* image = stored->GetComponent<Image>();
    EXPECT_FALSE(stored->gameObject().activeSelf());
    EXPECT_EQ(stored->StatusSekarang(), Status::Belum);
    EXPECT_EQ(image->color(), Color(0.5f, 0.8f, 0.5f, 0.35f)) << "tinted though never created";
    EXPECT_EQ(stored->transform().localScale, (Vec3{2, 2, 1})) << "never a scale of 0";

    s.TapStep(0);
    EXPECT_TRUE(stored->gameObject().activeSelf());
    EXPECT_EQ(image->color(), Color(0.3f, 0.9f, 0.4f, 1));
    EXPECT_TRUE(image->raycastTarget);
    h.Step(kDt);
    // The base is its own start scale of 2, which a footprint assuming 1 would miss.
    EXPECT_NEAR(stored->transform().localScale.x, 2 * (1 + 0.12f * std::sin(Time::timeAsDouble() * 2)), 1e-5);
    s.TapStep(1);
    EXPECT_EQ(s.manager->LangkahSelesai(), 2);
    EXPECT_EQ(stored->transform().localScale, (Vec3{2, 2, 1}));
}

TEST_F(FootprintStepTest, ATapWithoutAManagerOrOffTurnDoesNothing) {
    s.Build(h, 2, [](PathScene& p) { p.manager->dialogIntro = {}; });
    h.Step(kDt);
    // A footprint nobody registered, on top of everything, taking hits.
    GameObject* o = GameObject::Create("Lepas", s.root);
    o->transform().sizeDelta = {120, 120};
    o->transform().anchoredPosition = {0, -300};
    o->AddComponent<Image>();
    FootprintStep* loose = o->AddComponent<FootprintStep>();
    // -1 is the index of a footprint that no manager has numbered.
    EXPECT_EQ(loose->Urutan(), -1);
    h.Tap(o->transform().position());
    h.Step(kDt);
    h.Step(kDt);
    EXPECT_EQ(s.stepsTaken, 0);
    EXPECT_EQ(s.offPath, 0) << "the tap was the loose footprint's, not the street's";
}

// ------------------------------------------------------------------ the off-path area

TEST_F(FootprintStepTest, TheOffPathAreaFindsTheManagerInTheScene) {
    s.Build(h, 2, [](PathScene& p) {
        p.manager->dialogIntro = {};
        // Cleared so that the area has to search for the manager itself.
        p.area->manager = {};
    });
    h.Step(kDt);
    EXPECT_EQ(s.area->manager.get(), s.manager);
    s.TapOffPath();
    EXPECT_EQ(s.offPath, 1);
}

TEST_F(FootprintStepTest, TheOffPathAreaWithoutAManagerWarnsAndIgnoresTaps) {
    s.Build(h, 2, [](PathScene& p) {
        p.manager->dialogIntro = {};
        p.area->manager = {};
        p.manager->gameObject().SetActive(false);  // only active objects are searched
    });
    h.Step(kDt);
    EXPECT_TRUE(h.Logged(LogLevel::Warning, "[AreaKeluarJalur] IkutiPetugasManager tidak ditemukan di scene."));
    s.TapOffPath();
    // After the failed search the area stays without a manager, so the tap is dropped and not
    // counted.
    EXPECT_EQ(s.offPath, 0);
}

}  // namespace
