// A frame of a screen with 200 text labels whose text does not change: it must cost almost
// nothing and allocate nothing. Also the cost of setting an unchanged text, and of a changed one.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/BenchSupport.h"
#include "engine/Backends/Headless/Harness.h"
#include "engine/Core/Format.h"
#include "engine/Core/GameObject.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/LayoutGroup.h"
#include "engine/Core/RectTransform.h"
#include "engine/UI/TextLabel.h"

namespace {

using namespace engine;

std::vector<TextLabel*> BuildLabels(engine::testing::Harness& h) {
    std::vector<TextLabel*> labels;
    GameObject* grid = GameObject::Create("Grid", &h.canvas()->gameObject());
    grid->transform().Stretch();
    auto* layout = grid->AddComponent<GridLayoutGroup>();
    layout->cellSize = {90, 40};
    for (int i = 0; i < 200; ++i) {
        auto* label = GameObject::Create("Label", grid)->AddComponent<TextLabel>();
        label->SetText("<b>Skor</b> " + FormatInt(i));
        label->raycastTarget = false;
        labels.push_back(label);
    }
    return labels;
}

void BM_FrameWith200UnchangedLabels(benchmark::State& state) {
    engine::testing::Harness h(1920, 1080);
    std::vector<TextLabel*> labels = BuildLabels(h);
    std::vector<std::string> texts;
    for (auto* l : labels) texts.push_back(l->text());
    for (int i = 0; i < 10; ++i) h.Step(1.0 / 60);
    bench::MeasureFrames(state, [&] {
        // A score display sets its text every frame; the same text costs nothing.
        for (std::size_t i = 0; i < labels.size(); ++i) labels[i]->SetText(texts[i]);
        h.Step(1.0 / 60);
    });
}
BENCHMARK(BM_FrameWith200UnchangedLabels)->Unit(benchmark::kMicrosecond);

void BM_ChangedRichTextParse(benchmark::State& state) {
    engine::testing::Harness h(1920, 1080);
    auto* label = GameObject::Create("Label", &h.canvas()->gameObject())->AddComponent<TextLabel>();
    std::string a = "<color=#FF0000><b>Awas!</b></color> Air naik, ayo buang <i>sampah</i> ke tempatnya.";
    std::string b = a + " ";
    bool flip = false;
    for (auto _ : state) {
        label->SetText((flip = !flip) ? a : b);
        benchmark::DoNotOptimize(label->characterCount());
    }
}
BENCHMARK(BM_ChangedRichTextParse)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
