// The split-screen flood screen at its heaviest: four players, four water surfaces and 100 objects,
// half of them floating on the water and half still falling, and the number of heap allocations
// such a frame makes once every object is in play (should be 0).
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/BenchSupport.h"
#include "engine/Backends/Headless/Harness.h"
#include "tests/support/GameHarness.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Random.h"
#include "engine/Core/RectTransform.h"
#include "Scripts/MiniGames/FloodCleanup/FallingItem.h"
#include "Scripts/MiniGames/FloodCleanup/FloodCleanupController.h"
#include "Scripts/MiniGames/FloodCleanup/MultiplayerFloodManager.h"
#include "scenes/FloodCleanup/FloodMultiplayerScene.h"

namespace {

using namespace engine;
using Pelomar::MiniGames::FloodCleanup::FallingItem;
using Pelomar::MiniGames::FloodCleanup::FloodCleanupController;
using Pelomar::MiniGames::FloodCleanup::MultiplayerFloodManager;

constexpr double kDt = 1.0 / 60;
constexpr int kPlayers = 4;
constexpr int kFloatingPerPlayer = 13;
constexpr int kFallingPerPlayer = 12;

std::vector<FallingItem*> ItemsOf(FloodCleanupController& c) {
    std::vector<FallingItem*> out;
    for (auto* item : c.gameObject().GetComponentsInChildren<FallingItem>()) {
        if (item->state() != FallingItem::State::Collected) out.push_back(item);
    }
    return out;
}

// Spawns `count` (2 or more) more objects in every field, one per frame, at speeds in `speed`.
void SpawnInEveryField(pelomar::testing::GameHarness& h, MultiplayerFloodManager& m, int count, Vec2 speed) {
    for (auto& c : m.pemain) {
        c->fallSpeedRange = speed;
        c->spawnInterval = 0.001f;  // one spawn every frame
        c->StartGame();             // the loop starts again with one spawn at once
    }
    for (int i = 0; i < count - 2; ++i) h.Step(kDt);
    for (auto& c : m.pemain) c->spawnInterval = 1e6f;  // after the wait already begun, nothing more
    h.Step(kDt);
}

// Four rounds without an end: untimed, and missed rubbish does not raise the flood.
void OpenFourPlayers(pelomar::testing::GameHarness& h) {
    h.Seed(3);
    h.LoadScene(scenes::kFloodMultiplayerScene);
    h.Step(kDt);
    auto* m = GameObject::FindObjectOfType<MultiplayerFloodManager>();
    for (auto& c : m->pemain) {
        c->gameDuration = 0;
        c->floodRiseOnMissedTrash = 0;
        c->floodRiseOnWrongTap = 0;
        c->fallSpeedRange = {600, 600};  // the round's own first object floats by the warm-up too
    }
    m->Mulai4Pemain();
    h.Step(kDt);

    // The first ones fall fast and float by the end of the warm-up.
    SpawnInEveryField(h, *m, kFloatingPerPlayer - 1, {600, 600});  // the round's first spawn makes 13
    h.Advance(3, kDt);
    // The rest fall slowly through the upper half of each field; the measurement lifts them back
    // now and then, so none reaches the water (which brings a remark: an event, not a frame's work).
    SpawnInEveryField(h, *m, kFallingPerPlayer, {0.5f, 1.5f});
    for (auto& c : m->pemain) {
        const float height = c->playField->rect().height;
        for (FallingItem* item : ItemsOf(*c)) {
            if (item->state() != FallingItem::State::Falling) continue;
            item->transform().anchoredPosition.y = Random::Range(0.0f, 0.4f * height);
        }
    }
    // Warm-up: the remarks of the misses have come and gone, every graphic has been built.
    h.Advance(3, kDt);
}

void BM_FloodSplitFourPlayersFullLoad(benchmark::State& state) {
    pelomar::testing::GameHarness h(1920, 1080);
    OpenFourPlayers(h);
    auto* m = GameObject::FindObjectOfType<MultiplayerFloodManager>();
    int floating = 0;
    std::vector<FallingItem*> falling;
    std::vector<float> startY;
    for (auto& c : m->pemain) {
        for (FallingItem* item : ItemsOf(*c)) {
            if (item->state() == FallingItem::State::Floating) {
                ++floating;
            } else {
                falling.push_back(item);
                startY.push_back(item->transform().anchoredPosition.y);
            }
        }
    }

    // Counted around each frame only, so the count is the frames' own.
    std::size_t allocations = 0;
    std::size_t frames = 0;
    for (auto _ : state) {
        const std::size_t before = bench::Allocations();
        h.Step(kDt);
        allocations += bench::Allocations() - before;
        if (++frames % 1800 == 0) {
            state.PauseTiming();
            for (std::size_t i = 0; i < falling.size(); ++i) falling[i]->transform().anchoredPosition.y = startY[i];
            state.ResumeTiming();
        }
    }
    bench::ReportAllocationsPerFrame(state, allocations, static_cast<double>(frames));
    state.counters["floating"] = floating;
    state.counters["falling"] = static_cast<double>(falling.size());
}
BENCHMARK(BM_FloodSplitFourPlayersFullLoad)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
