// The flood screen's frame cost in the thick of a round: 25 objects falling and 60 floating on the
// water, the spring water at its defaults (60 segments, 2 passes) and at the editor's heaviest
// (200 segments, 8 passes), and the water surface on its own. After warm-up a frame must not
// allocate.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/BenchSupport.h"
#include "engine/Backends/Headless/Harness.h"
#include "tests/support/GameHarness.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Prefab.h"
#include "engine/UI/Canvas.h"
#include "engine/Core/RectTransform.h"
#include "Scripts/MiniGames/FloodCleanup/FallingItem.h"
#include "Scripts/MiniGames/FloodCleanup/FloodCleanupController.h"
#include "Scripts/MiniGames/FloodCleanup/UIWaterSurface.h"
#include "scenes/FloodCleanup/FloodCleanupScene.h"

namespace {

using namespace engine;
namespace fc = Pelomar::MiniGames::FloodCleanup;

constexpr double kDt = 1.0 / 60;
constexpr int kFalling = 25;
constexpr int kFloating = 60;
// Falling objects are lifted back to the top this often (outside the timing), so they keep
// falling for the whole run instead of joining the floating ones.
constexpr int kLiftEvery = 60;

struct Round {
    fc::FloodCleanupController* game = nullptr;
    std::vector<fc::FallingItem*> falling;
};

fc::FallingItemData* FirstKind(const fc::FloodCleanupController& game, bool trash) {
    for (const auto& kind : game.itemPool) {
        if (kind && kind->isTrash == trash) return kind.get();
    }
    return nullptr;
}

Round Open(pelomar::testing::GameHarness& h, int columns, int passes) {
    h.Seed(1);
    h.LoadScene(scenes::kFloodCleanupScene);
    h.Step(kDt);
    Round r;
    r.game = GameObject::FindObjectOfType<fc::FloodCleanupController>();
    fc::FloodCleanupController& game = *r.game;
    fc::FallingItemData* trash = FirstKind(game, true);
    fc::FallingItemData* other = FirstKind(game, false);
    fc::UIWaterSurface* water = game.FloodWaterUI().get();
    water->columns = columns;
    water->spreadPasses = passes;

    // An untimed round whose spawn loop keeps running on an empty pool: the objects below are all
    // there is, and nothing ends the round.
    game.gameDuration = 0;
    game.itemPool.clear();
    game.StartGame();
    // The round's own first object is gone too: a missed bottle would bring a remark (and its
    // texts) into the measured frames.
    for (auto* item : GameObject::FindObjectsOfType<fc::FallingItem>()) Destroy(&item->gameObject());

    GameObject* field = &game.playField->gameObject();
    const float h2 = game.playField->rect().height / 2;
    for (int i = 0; i < kFalling; ++i) {
        GameObject* go = Instantiate(game.fallingItemPrefab, field);
        go->transform().anchoredPosition = {-880.0f + 70.0f * static_cast<float>(i), h2 + 100};
        auto* item = go->GetComponent<fc::FallingItem>();
        item->Setup(trash, &game, 150.0f + 6.0f * static_cast<float>(i), game.groundOffset - h2);
        r.falling.push_back(item);
    }
    // Things that are not rubbish float freely without changing the flood.
    for (int i = 0; i < kFloating; ++i) {
        GameObject* go = Instantiate(game.fallingItemPrefab, field);
        go->transform().anchoredPosition = {-900.0f + 30.0f * static_cast<float>(i), -h2 + 20};
        go->GetComponent<fc::FallingItem>()->Setup(other, &game, 200, game.groundOffset - h2);
    }
    for (int i = 0; i < 120; ++i) h.Step(kDt);  // every object has started, faces written, floats settled
    return r;
}

void Lift(Round& r) {
    const float top = r.game->playField->rect().height / 2 + 100;
    for (fc::FallingItem* item : r.falling) item->transform().anchoredPosition.y = top;
}

void RunRound(benchmark::State& state, int columns, int passes) {
    pelomar::testing::GameHarness h(1920, 1080);
    Round r = Open(h, columns, passes);
    Lift(r);
    for (int i = 0; i < 10; ++i) h.Step(kDt);
    std::size_t allocations = 0;
    std::size_t frames = 0;
    int sinceLift = 0;
    for (auto _ : state) {
        if (++sinceLift == kLiftEvery) {
            state.PauseTiming();
            Lift(r);
            sinceLift = 0;
            state.ResumeTiming();
        }
        const std::size_t before = bench::Allocations();
        h.Step(kDt);
        allocations += bench::Allocations() - before;
        ++frames;
    }
    int floating = 0, stillFalling = 0;
    for (auto* item : GameObject::FindObjectsOfType<fc::FallingItem>()) {
        floating += item->state() == fc::FallingItem::State::Floating ? 1 : 0;
        stillFalling += item->state() == fc::FallingItem::State::Falling ? 1 : 0;
    }
    bench::ReportAllocationsPerFrame(state, allocations, static_cast<double>(frames));
    state.counters["floating"] = floating;
    state.counters["falling"] = stillFalling;
}

void BM_FloodRoundFrame(benchmark::State& state) { RunRound(state, 60, 2); }
BENCHMARK(BM_FloodRoundFrame)->Unit(benchmark::kMicrosecond);

void BM_FloodRoundFrameHeavyWater(benchmark::State& state) { RunRound(state, 200, 8); }
BENCHMARK(BM_FloodRoundFrameHeavyWater)->Unit(benchmark::kMicrosecond);

// The water alone: one spring step and one mesh rebuild per frame.
void BM_FloodWaterFrame(benchmark::State& state) {
    pelomar::testing::GameHarness h(1920, 1080);
    GameObject* go = GameObject::Create("Water", &h.canvas()->gameObject());
    go->transform().Stretch();
    auto* water = go->AddComponent<fc::UIWaterSurface>();
    water->columns = static_cast<int>(state.range(0));
    water->spreadPasses = static_cast<int>(state.range(1));
    for (int i = 0; i < 10; ++i) {
        water->Splash(i * 5, 90);
        h.Step(kDt);
    }
    bench::MeasureFrames(state, [&] { h.Step(kDt); });
}
BENCHMARK(BM_FloodWaterFrame)->Args({60, 2})->Args({200, 8})->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
