// The flood screen as a young child plays it: slowly, now and then looking away or tapping the
// wrong thing. The screen's numbers are tuned so that such a child wins most rounds, while a
// round left alone still floods.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "Scripts/MiniGames/FloodCleanup/FallingItem.h"
#include "Scripts/MiniGames/FloodCleanup/FloodCleanupController.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/RectTransform.h"
#include "scenes/FloodCleanup/FloodCleanupScene.h"
#include "tests/support/GameHarness.h"

namespace {

namespace fc = Pelomar::MiniGames::FloodCleanup;
using engine::GameObject;
using engine::Vec2;

constexpr double kDt = 1.0 / 64;

// A slow, small hand: one look every 2 to 2.5 seconds; one look in five the child looks away, one
// in ten it taps something that is not rubbish; otherwise it taps a piece of rubbish it can see,
// falling or floating. Its own generator, so the game's random draws stay the game's.
class SlowChild {
public:
    explicit SlowChild(unsigned seed) : rng_(seed) { nextLook_ = Look(); }

    // Called once a frame at game time `now`; taps through the harness like a finger.
    void Frame(pelomar::testing::GameHarness& h, const fc::FloodCleanupController& game, double now) {
        if (now < nextLook_) return;
        nextLook_ = now + Look();
        const std::uint32_t roll = rng_() % 10;
        if (roll < 2) return;           // looking away
        const bool wrong = roll == 2;   // one look in ten
        std::vector<fc::FallingItem*> seen;
        for (fc::FallingItem* item : GameObject::FindObjectsOfType<fc::FallingItem>()) {
            if (item->state() == fc::FallingItem::State::Collected || !item->Data()) continue;
            if (item->Data()->isTrash != wrong && Visible(*item, game)) seen.push_back(item);
        }
        if (seen.empty()) return;
        fc::FallingItem* target = seen[rng_() % seen.size()];
        h.Tap(target->transform().position().xy());
        ++taps;

    }

    int taps = 0;

private:
    double Look() { return 2.0 + 0.5 * static_cast<double>(rng_() % 1001) / 1000.0; }

    // Wholly inside the play field: the part of the screen a child sees the objects in.
    static bool Visible(const fc::FallingItem& item, const fc::FloodCleanupController& game) {
        const auto c = item.transform().GetWorldCorners();
        const auto f = game.playField->GetWorldCorners();
        return c[0].x >= f[0].x && c[2].x <= f[2].x && c[0].y >= f[0].y && c[2].y <= f[2].y;
    }

    std::mt19937 rng_;
    double nextLook_ = 0;
};

struct Round {
    bool won = false;
    int score = 0;
    float flood = 0;
};

Round PlayRound(unsigned seed, bool child) {
    pelomar::testing::GameHarness h{1920, 1080};
    h.Seed(seed);
    bool won = false;
    EXPECT_TRUE(h.LoadScene(scenes::kFloodCleanupScene));
    h.Step(kDt);
    auto* game = GameObject::FindObjectOfType<fc::FloodCleanupController>();
    if (!game) return {};
    game->onWin.AddListener([&won] { won = true; });
    SlowChild kid(seed * 7919u + 1);
    double now = 0;
    for (int i = 0; i < 64 * 70 && game->IsPlaying(); ++i) {
        if (child) kid.Frame(h, *game, now);
        h.Step(kDt);
        now += kDt;
    }
    EXPECT_FALSE(game->IsPlaying());
    return {won, game->Score(), game->FloodLevel()};
}

}  // namespace

TEST(FloodSlowChild, ASlowChildWhoMissesNowAndThenWinsARound) {
    const Round r = PlayRound(3, true);
    EXPECT_TRUE(r.won) << "score " << r.score << ", flood " << r.flood;
    EXPECT_GT(r.score, 5);
}

TEST(FloodSlowChild, ASlowChildWinsMostRounds) {
    int wins = 0;
    for (unsigned seed = 1; seed <= 10; ++seed) {
        const Round r = PlayRound(seed, true);
        wins += r.won ? 1 : 0;
        RecordProperty("seed" + std::to_string(seed), (r.won ? "won " : "lost ") + std::to_string(r.score));
    }
    EXPECT_GE(wins, 8);
}

TEST(FloodSlowChild, ARoundLeftAloneStillFloods) {
    for (unsigned seed : {1u, 2u, 3u}) {
        const Round r = PlayRound(seed, false);
        EXPECT_FALSE(r.won) << "seed " << seed;
        EXPECT_FLOAT_EQ(r.flood, 1) << "seed " << seed;
    }
}
